/*
 * Ties a watched video to the button that showed it. A tap sets awaitingVideo_ and starts the
 * video, and the watched reply clears the flag and pays the reward. A button destroyed in between
 * passes its reward to a LateAdReward instead.
 */
#include "shop/adverts/ad_button_parent.h"

#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "shop/adverts/late_ad_reward.h"
#include "shop/adverts/rewarded_video.h"
#include "state/achievement_progress.h"
#include "state/controller.h"
#include "state/telemetry.h"

void AdButtonParent::onCreate() {
  sprite_index = loadingSprite_;
  arm(refreshReady, firstRefresh);
}

void AdButtonParent::onTimer(int slot) {
  if (slot != refreshReady) return;
  refreshAdButtonReady();
  arm(refreshReady, refreshEvery);
}

void AdButtonParent::onTap() {
  if (!takesTap()) return;
  if (Co().AnalTesting == 1)
    grantReward();
  else if (scr_checkVideo())
    showVideoForReward();
}

// The network may say other things (opened, closed) before or after the watched reply:
// only that one ends the wait.
void AdButtonParent::onAdReply(const rt::AdReply& reply) {
  if (!awaitingVideo_ || reply.kind != rt::AdReplyKind::videoWatched) return;
  // Cleared before paying: a repeated reply then finds nothing to pay, and a reward that destroys
  // this button leaves no second one behind in onDestroy.
  awaitingVideo_ = false;
  scr_gotRewardFromVideo(*this, reply);
}

void AdButtonParent::onDestroy() {
  if (!awaitingVideo_) return;
  awaitingVideo_ = false;
  // Asked for in this hook and not in the destructor, where a virtual call would no longer reach
  // the subclass.
  rt::world().create<LateAdReward>(0, 0, 0)->reward = rewardOnceGone();
}

// One video plays at a time: a button whose video was closed early waits no longer.
void AdButtonParent::showVideoForReward() {
  rt::World& w = rt::world();
  w.forEach<AdButtonParent>([](AdButtonParent& b) { b.awaitingVideo_ = false; });
  // A late reward still waiting belongs to an earlier video and must not be paid by this one.
  w.destroyAll<LateAdReward>();
  // Follows the loop, which clears this button's flag too, and precedes the video, so that even an
  // immediate reply finds it set.
  awaitingVideo_ = true;
  scr_showVideo();
}

void AdButtonParent::refreshAdButtonReady() {
  const bool ready = rt::world().platform().video->status() == "Ready" || Co().VideoTesting == 1;
  sprite_index = ready ? readySprite_ : loadingSprite_;
}

void AdButtonParent::reportWatchedVideo() {
  scr_fireStoreSend("Total ADs Watched", Co().TotalAdsWatched);
  fb_send("I Watched A Video");
  rt::TelemetrySink& t = *rt::world().platform().telemetry;
  t.appEventNumbered(103, 1);
  t.appEventNumbered(112, 1);
  scr_fireBaseSend("Ad Watch");
}

void AdButtonParent::countWatchedVideo() {
  Controller& c = Co();
  c.TotalAdsIHaveWatched += 1;
  scr_walkPath("Total Vids I watched:" + telemetryText(c.TotalAdsIHaveWatched));
  // Counted before reportWatchedVideo, which sends the total as it stands.
  countTowardAchievement(c.TotalAdsWatched, 1, AchievementRecompute::later);
  reportWatchedVideo();
  announceAchievementProgress();
}
