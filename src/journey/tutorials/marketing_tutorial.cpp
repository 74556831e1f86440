#include "journey/tutorials/marketing_tutorial.h"

#include "growth/marketing/brand_lv_button.h"
#include "presentation/focus_panel.h"
#include "presentation/pointer_arrows.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/play/tower_geometry.h"

void MarketingTutorial::onCreate() {
  TutorialParent::onCreate();
  depth = boxDepth;
  scr_fireStoreSend("MarketingTutorialDONE", "");
  startTextBox(text);
}

// Only the play screen is held: the panel's controls stay live under the box.
void MarketingTutorial::takeFocus() { setMainScreenState(Focus::Busy); }

void MarketingTutorial::handOff() {
  if (MarketingTem* p = panel()) p->State = Focus::Wait;
  Controller& c = Co();
  constexpr int h = tower::liveHotel;
  c.scr_addMoney(c.BrandLvPrice[h], c.BrandLvPriceMonada[h]);
  c.Saving();  // the tutorial does not come again, so its grant must not be lost
  rt::world().forEach<brandLvButton>(
      [](brandLvButton& b) { pointTutorialArrowAt(b, arrowBelow, arrowDepth); });
}
