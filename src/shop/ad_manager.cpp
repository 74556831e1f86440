#include "shop/ad_manager.h"

#include "growth/marketing/campaign_kind.h"
#include "runtime/core/world.h"
#include "shop/campaign_ad_draw.h"
#include "state/controller.h"
#include "tower/common/second_countdown.h"

void AdManager::onCreate() {
  holdPremiumCampaignSound();
  if (Co().PremiumCampaignOn != 1) return;
  if (!rt::world().first<CampaignAdDraw>()) rt::world().create<CampaignAdDraw>(0, 0, 0);
  arm(tickPremiumCampaign, 2);
}

void AdManager::onTimer(int slot) {
  if (slot != tickPremiumCampaign) return;
  if (stepPremiumCampaign()) {
    arm(tickPremiumCampaign, secondFrames);
    return;
  }
  rt::world().forEach<CampaignAdDraw>([](CampaignAdDraw& icon) { icon.destroy(); });
}

void AdManager::catchUpAdMultiplier() {
  Controller& c = Co();
  const double away = TotalSecsGone;
  TotalSecsGone = 0;
  if (tower::takeSecondsAway(
          {c.CurrentAdMultiplierHours, c.CurrentAdMultiplierMins, c.CurrentAdMultiplierSecs}, away))
    c.CurrentAdMultiplier = 1;
  else
    c.Saving();
}
