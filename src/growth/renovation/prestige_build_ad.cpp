/*
 * Gives the advert button its two pictures and depth; AdButtonParent does the rest.
 */
#include "growth/renovation/prestige_build_ad.h"

#include "presentation/sprite_table.h"

PrestigeBuildAd::PrestigeBuildAd() : AdButtonParent(spr_prestigeAdButton, spr_prestigeAdButtonLoading) {}

void PrestigeBuildAd::onCreate() {
  depth = homeDepth;
  AdButtonParent::onCreate();
}
