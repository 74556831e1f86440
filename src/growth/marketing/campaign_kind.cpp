/*
 * Holds the table of campaign kinds and runs the one-second countdown in the Controller's minutes
 * and seconds. Lookups pass through campaignIndex, so a damaged type cannot read outside the
 * table. Ending a campaign and repairing a saved one both leave the idle state of bonus 1 and a
 * full timer.
 */
#include "growth/marketing/campaign_kind.h"

#include <algorithm>
#include <cmath>

#include "presentation/sprite_table.h"
#include "shop/payment/gem_price.h"
#include "state/controller.h"

namespace {

constexpr CampaignKind kinds[campaignKinds] = {
    {"Press", spr_newsIcon, 120, 1.4, 30},
    {"Radio", spr_radioIcon, 273, 1.6, 45},
    {"TV", spr_tvIcon, 426, 1.8, 60},
    {"Internet", spr_phoneIcon, 579, 2.0, 75},
};

void resetCampaignTimer(Controller& c) {
  c.PremiumAdMins = campaignMinutes;
  c.PremiumAdSecs = campaignSeconds;
}

double heldTo(double v, double top) { return std::isfinite(v) ? std::clamp(std::floor(v), 0.0, top) : 0; }

}  // namespace

// The range is tested before the cast, so 2.7 gives 2, while 0, 4.5 and NaN give 1.
int campaignIndex(double type) { return type >= 1 && type <= campaignKinds ? int(type) : 1; }

const CampaignKind& campaignKind(double type) { return kinds[campaignIndex(type) - 1]; }

double campaignPercent(double type) { return 20 + 20 * campaignIndex(type); }

double campaignPrice(double type) { return goldCardGemPrice(campaignKind(type).gemPrice); }

// From 4:59 the 299th call reaches 0:00 and the 300th takes the minutes below zero, which ends the
// campaign.
bool stepPremiumCampaign() {
  Controller& c = Co();
  c.PremiumAdSecs -= 1;
  if (c.PremiumAdSecs < 0) {
    c.PremiumAdSecs = 59;
    c.PremiumAdMins -= 1;
  }
  if (c.PremiumAdMins >= 0) return true;
  c.PremiumCampaignBonus = 1;
  c.PremiumCampaignOn = 0;
  resetCampaignTimer(c);
  return false;
}

void holdPremiumCampaignSound() {
  Controller& c = Co();
  if (c.PremiumCampaignOn != 1) {
    c.PremiumCampaignOn = 0;
    c.PremiumCampaignBonus = 1;
    resetCampaignTimer(c);
    return;
  }
  c.PremiumCampaignBonus = campaignKind(c.PremiumCampaignType).bonus;
  c.PremiumAdMins = heldTo(c.PremiumAdMins, campaignMinutes);
  c.PremiumAdSecs = heldTo(c.PremiumAdSecs, campaignSeconds);
}
