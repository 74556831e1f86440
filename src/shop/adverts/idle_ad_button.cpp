#include "shop/adverts/idle_ad_button.h"

#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "shop/adverts/rewarded_video.h"
#include "state/achievement_progress.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/offline/idle_manager.h"
#include "tower/play/vegas.h"

namespace {
constexpr double videoShare = 2;  // with the one already reported, three times the earnings
}  // namespace

IdleAdButton::IdleAdButton() : AdButtonParent(spr_idleAdButton, spr_idleAdButtonLoading) {}

// While the report waits, each refresh asks for a video until one is loaded; from then on
// the button stays ready.
void IdleAdButton::onTimer(int slot) {
  if (slot != refreshReady) return AdButtonParent::onTimer(slot);
  scr_checkVideo();
  refreshAdButtonReady();
  if (!showsReady()) arm(refreshReady, refreshEvery);
}

bool IdleAdButton::takesTap() { return windowWaits<IdleManager>(); }

void IdleAdButton::grantReward() {
  IdleManager* report = rt::world().first<IdleManager>();
  if (!report) return;
  Controller& c = Co();
  countIdleVideo();
  report->addReportEarnings(videoShare);  // the next video is asked for by the video flow
  c.Saving();
  report->IncomeBoosted = 1;
  report->collectIdleMoney();
}

// The report has paid its earnings once: the video's share goes straight to the cash.
std::function<void()> IdleAdButton::rewardOnceGone() {
  const IdleManager* report = rt::world().first<IdleManager>();
  const TieredAmount earnings =
      report ? TieredAmount{report->myPrice, report->myPriceMonada} : TieredAmount{};
  return [earnings] {
    Controller& c = Co();
    countIdleVideo();
    c.scr_addMoney(earnings.value * videoShare, earnings.tier);
    c.Saving();
    rt::world().forEach<TowerControll>([](TowerControll& t) { t.refreshMoneyText(); });
  };
}

void IdleAdButton::countIdleVideo() {
  Controller& c = Co();
  c.AdCombo += 1;
  c.TotalAdsIHaveWatched += 1;
  scr_ADPath(c.TotalAdsIHaveWatched);
  countTowardAchievement(c.TotalAdsWatched, 1, AchievementRecompute::later);
  reportWatchedVideo();
  scr_Anal("AD Watched(Idle 3x Profit)", "");
  announceAchievementProgress();
}
