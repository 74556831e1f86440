/*
 * Draws the inferno banner with its backing and turns a tap into a purchase. The banner does not
 * know which panel it stands in; a tap counts as soon as one of the four possible hosts is open
 * and waiting.
 */
#include "shop/offers/inferno_offer_3x_ad.h"

#include "attack/battle/ending_screen_result.h"
#include "growth/marketing/marketing_tem.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "shop/chests/vip_customer_tem.h"
#include "shop/packs/buy_pack.h"

namespace {

template <class Host>
bool waits() {
  // False when no such panel exists, so a closed host never lets a tap through.
  const Host* host = rt::world().first<Host>();
  return host && host->State == Focus::Wait;
}

// Any of the panels that show the banner, waiting for taps.
bool aHostWaits() {
  return waits<threeTimesTem>() || waits<MarketingTem>() || waits<VipCustomerTem>() ||
         waits<EndingScreenResult>();
}

}  // namespace

void InfernoOffer_3xAD::onCreate() {
  sprite_index = spr_infernoOffer;
  depth = -35;
  ShownLater::onCreate();
}

void InfernoOffer_3xAD::onShow() {
  x = placeX;  // y stays where the panel was created
  image_xscale = image_yscale = size;
}

void InfernoOffer_3xAD::onTap() {
  if (!visible || !aHostWaits()) return;
  buyPack(PackId::InfernoOffer);
}

void InfernoOffer_3xAD::onDraw(rt::Draw& d) {
  // The backing goes first, so the banner lies over it; it is centred on the screen and 115 above
  // the banner's y.
  d.sprite(spr_infernoOfferBack, 0, {backX, y - backAbove});
  drawSelf(d);
}
