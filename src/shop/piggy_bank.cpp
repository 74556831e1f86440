#include "shop/piggy_bank.h"

#include "presentation/focus_panel.h"
#include "state/controller.h"

void piggyBank::onCreate() {
  sprite_index = spr_piggyBankIcon;
  x = 70;
  y = 960;
  depth = -29;
  visible = Co().DrawMode != 1;
}

void PiggyBankTem::onCreate() {
  setMainScreenState(Focus::Busy);
  arm(slideOut, 1);
}

void PiggyBankTem::onTimer(int slot) {
  if (slot != slideOut) return;
  resumeMainScreenIn(15);
  destroy();
}
