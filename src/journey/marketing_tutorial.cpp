/*
 * Marks the main screen Busy and, two frames later, sets the marketing panel to Wait, grants
 * money, puts an arrow at each brand-level button, saves and destroys itself.
 */
#include "journey/marketing_tutorial.h"

#include "growth/marketing/brand_lv_button.h"
#include "growth/marketing/marketing_tem.h"
#include "presentation/focus_panel.h"
#include "presentation/pointer_arrows.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/play/tower_geometry.h"

void MarketingTutorial::onCreate() {
  setMainScreenState(Focus::Busy);
  scr_fireStoreSend("MarketingTutorialDONE", "");
  arm(finish, 2);
}

void MarketingTutorial::onTimer(int slot) {
  if (slot != finish) return;
  rt::World& w = rt::world();
  if (MarketingTem* panel = w.first<MarketingTem>()) panel->State = Focus::Wait;
  Controller& c = Co();
  constexpr int h = tower::liveHotel;
  // Both arguments use the same hotel index, so the grant equals that hotel's current brand-level
  // price and not a fixed sum.
  c.scr_addMoney(c.BrandLvPrice[h], c.BrandLvPriceMonada[h]);
  c.Saving();  // the tutorial does not come again, so its grant must not be lost
  w.forEach<brandLvButton>([&w](brandLvButton& b) {
    auto* arrow = w.create<TutorialSArrow>(b.x, b.y + arrowBelow, arrowDepth);
    arrow->depth = arrowDepth;
    arrow->specialID = b.id;
    // Arrow and button each store the other's id.
    b.ArrowID = arrow->id;
  });
  destroy();
}
