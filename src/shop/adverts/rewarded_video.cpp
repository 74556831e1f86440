/*
 * Passes the advert buttons' requests to the platform's video service and turns its watched reply
 * into a grant. A load is asked for when a check finds nothing ready and again after a grant,
 * which keeps the next video coming.
 */
#include "shop/adverts/rewarded_video.h"

#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "shop/adverts/ad_button_parent.h"

namespace {
rt::Platform& platform() { return rt::world().platform(); }
}  // namespace

bool scr_checkVideo() {
  // Any status other than Ready leads to a load request, so repeated checks repeat it.
  if (platform().video->status() == "Ready") return true;
  scr_videoLoad();
  return false;
}

void scr_showVideo() { platform().video->show(); }

void scr_videoLoad() {
  const rt::Platform& p = platform();
  if (p.osKind == rt::osAndroid) p.video->load(p.settings.androidAdUnit);
  if (p.osKind == rt::osIOS) p.video->load(p.settings.iosAdUnit);
}

void scr_gotRewardFromVideo(AdButtonParent& button, const rt::AdReply& reply) {
  if (reply.kind != rt::AdReplyKind::videoWatched) return;
  button.grantReward();
  scr_videoLoad();
}
