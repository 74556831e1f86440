/*
 * Shows a panel of a veil, a header and a close button over the shop or the main screen, which it
 * marks Busy. It becomes visible two frames after creation, once its button exists; closing
 * destroys the buttons and returns focus after a delay.
 */
#include "journey/daily_rewards_draw.h"

#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/window/shop_tem.h"

void DailyRewardsDraw::onCreate() {
  depth = panelDepth;
  visible = false;
  State = Focus::Wait;
  if (shopTem* shop = rt::world().first<shopTem>())
    shop->State = Focus::Busy;
  else
    setMainScreenState(Focus::Busy);
  arm(showPanel, 2);
}

void DailyRewardsDraw::onTimer(int slot) {
  if (slot != showPanel) return FocusPanel::onTimer(slot);
  X_Button2* close = rt::world().create<X_Button2>(closeX, closeY, 0);
  close->specialID = id;
  myXButton = close->id;
  visible = true;
}

void DailyRewardsDraw::onDraw(rt::Draw& d) {
  PopupVeil(d, 1, veil::dailyRewards);
  d.sprite(spr_dailyRewardTop, 0, {310, 220});
}

void DailyRewardsDraw::closePanel() {
  rt::World& w = rt::world();
  w.forEach<DailyRewardClaimButton>([](DailyRewardClaimButton& b) { b.destroy(); });
  if (rt::Instance* close = w.find(myXButton)) close->destroy();
  // The shop counts the delay on its own timer, so the hand-back still comes after this panel is
  // destroyed.
  if (shopTem* shop = w.first<shopTem>())
    shop->arm(shopTem::regainFocus, handBackFrames);
  else
    resumeMainScreenIn(handBackFrames);
  destroy();
}
