/*
 * Keeps a button's picture in step with the video's status through a timer that re-arms itself,
 * and passes on an advert reply only while this button awaits one.
 */
#include "shop/ad_button_parent.h"

#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "shop/rewarded_video.h"
#include "state/controller.h"

void AdButtonParent::onCreate() {
  sprite_index = loadingSprite_;
  arm(refreshReady, firstRefresh);
}

void AdButtonParent::onTimer(int slot) {
  if (slot != refreshReady) return;
  refreshAdButtonReady();
  arm(refreshReady, refreshEvery);
}

void AdButtonParent::onAdReply(const rt::AdReply& reply) {
  if (!awaitingVideo_) return;
  // Cleared first, so one showing passes on at most one reply.
  awaitingVideo_ = false;
  scr_gotRewardFromVideo(*this, reply);
}

void AdButtonParent::showVideoForReward() {
  awaitingVideo_ = true;
  scr_showVideo();
}

void AdButtonParent::refreshAdButtonReady() {
  const bool ready = rt::world().platform().video->status() == "Ready" || Co().VideoTesting == 1;
  sprite_index = ready ? readySprite_ : loadingSprite_;
}
