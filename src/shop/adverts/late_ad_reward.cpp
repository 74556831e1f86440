/*
 * Waits for the watched reply, then removes itself, runs the stored reward and asks for the next
 * video.
 */
#include "shop/adverts/late_ad_reward.h"

#include "shop/adverts/rewarded_video.h"

void LateAdReward::onAdReply(const rt::AdReply& reply) {
  if (reply.kind != rt::AdReplyKind::videoWatched) return;
  destroy();
  if (reward) reward();
  scr_videoLoad();
}
