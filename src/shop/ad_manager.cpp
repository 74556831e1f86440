/*
 * Runs three timer slots: a poll that keeps a rewarded video coming, a one-second tick for the
 * premium campaign, and a one-shot that restarts the multiplier's tick after creation. Time spent
 * away comes in through TotalSecsGone, which must be filled before catchUpAdMultiplier takes it
 * off the time left.
 */
#include "shop/ad_manager.h"

#include "growth/marketing/campaign_kind.h"
#include "runtime/core/world.h"
#include "shop/ad_multiplier/three_times_ad.h"
#include "shop/ad_tem_parent.h"
#include "shop/mini_boosts/campaign_ad_draw.h"
#include "shop/mini_boosts/mini_boosts_controll.h"
#include "shop/rewarded_video.h"
#include "state/controller.h"
#include "tower/common/second_countdown.h"

void AdManager::onCreate() {
  holdPremiumCampaignSound();
  arm(pollRewardedVideo, firstPoll);
  arm(resumeAdMultiplierTick, resumeTickFrames);
  if (Co().PremiumCampaignOn != 1) return;
  if (!rt::world().first<CampaignAdDraw>()) rt::world().create<CampaignAdDraw>(0, 0, 0);
  arm(tickPremiumCampaign, 2);
}

void AdManager::onTimer(int slot) {
  switch (slot) {
    case tickPremiumCampaign:
      if (stepPremiumCampaign()) {
        arm(tickPremiumCampaign, secondFrames);
        return;
      }
      // The campaign is over, so the slot is not armed again and its icons go.
      rt::world().forEach<CampaignAdDraw>([](CampaignAdDraw& icon) { icon.destroy(); });
      break;
    case pollRewardedVideo: pollVideo(); break;
    case resumeAdMultiplierTick: resumeMultiplierTick(); break;
    default: break;
  }
}

void AdManager::pollVideo() {
  const bool panelOpen = rt::world().count<AdTemParent>() > 0;
  // Checked on every poll, even under an open panel; the panel only changes the delay.
  const bool ready = scr_checkVideo();
  arm(pollRewardedVideo, ready && !panelOpen ? readyPoll : pollSoon);
}

void AdManager::resumeMultiplierTick() {
  if (Co().CurrentAdMultiplier <= 1) return;
  if (auto* m = rt::world().first<miniBoostsControll>())
    m->arm(miniBoostsControll::tickAdMultiplier, firstMinuteFrames);
}

// Ended or not, the multiplier's time is saved: an end left unsaved would turn it on
// again at the next start, the time away already stamped as counted.
void AdManager::catchUpAdMultiplier() {
  Controller& c = Co();
  const double away = TotalSecsGone;
  // Zeroed before the subtraction, so a second call cannot take the same time twice.
  TotalSecsGone = 0;
  if (tower::takeSecondsAway(
          {c.CurrentAdMultiplierHours, c.CurrentAdMultiplierMins, c.CurrentAdMultiplierSecs}, away)) {
    // 1 is the off value: icons light only above it, and the next step leads from 1 to 2.
    c.CurrentAdMultiplier = 1;
    rt::world().forEach<threeTimesAd>([](threeTimesAd& icon) { icon.refreshAdMultiplierIcon(); });
  }
  c.Saving();
}
