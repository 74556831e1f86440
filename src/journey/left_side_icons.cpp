/*
 * Places each offer icon by the number of icons present when its timer fires, and takes the row
 * down as a whole: when one goes, the rest are destroyed and Vegas is armed to bring in the next.
 */
#include "journey/left_side_icons.h"

#include "journey/daily_rewards_draw.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/controller.h"
#include "tower/play/vegas.h"

void LeftSideIconsParent::onCreate() {
  visible = false;
  depth = -29;
  arm(takePlace, 2);
}

void LeftSideIconsParent::onTimer(int slot) {
  if (slot != takePlace) return;
  LeftSideID = rt::world().count<LeftSideIconsParent>();
  // The new icon is in the count, so the first stands at x 70 and the second at 185.
  x = 70 + 115 * (LeftSideID - 1);
  y = 1080;
  visible = true;
}

void LeftSideIconsParent::onDestroy() {
  rt::world().forEach<LeftSideIconsParent>([](LeftSideIconsParent& i) { i.destroy(); });
  if (Vegas* v = rt::world().first<Vegas>()) v->arm(Vegas::popNextLeftSideIcon, 3);
}

void MasterDailysIcon::onTap() {
  const Vegas* screen = rt::world().first<Vegas>();
  // Any flick speed left on the play screen blocks the tap, as does a missing screen.
  if (!visible || !screen || !mainScreenWaits() || screen->flickVelY != 0) return;
  rt::world().create<DailyRewardsDraw>(0, 0, DailyRewardsDraw::panelDepth);
}

void GoldCreditCardMiniAd::refreshGoldCardMiniAd() { captionFrame = Co().GoldCreditCardOn == 1 ? 1 : 0; }

void GoldCreditCardMiniAd::onDraw(rt::Draw& d) {
  rt::Instance::onDraw(d);
  if (visible) d.sprite(spr_goldCardMiniCaption, captionFrame, {x, y + captionBelow});
}
