/*
 * Stands in one floor slot and offers the action that fits its state: opening the build window
 * while the slot is not built, or opening the floor once it is built. The state is asked of
 * floorBuildState on each step, draw and tap, so the tab follows the Controller without being
 * told. During construction it draws nothing and leaves the slot to BuildingDraw. Opening a floor
 * raises the counts, creates the next tab and destroys this one, so tabs replace each other up the
 * tower.
 */
#include "growth/building/green_build_tab.h"

#include "growth/building/build_window.h"
#include "growth/building/building_draw.h"
#include "growth/building/floor_build_state.h"
#include "presentation/art_suk.h"
#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/pointer_arrows.h"
#include "presentation/screen_shake.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "state/tiered_amount.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/guests/play_controll.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {
constexpr int h = tower::liveHotel;
// One small picture per business, floor 0 to 7.
constexpr int smallIcons[tower::trueMaxFloors + 1] = {
    spr_businessCoffee,      spr_businessFood,    spr_businessClothing, spr_businessGym,
    spr_businessElectronics, spr_businessJewelry, spr_businessClub,     spr_businessCasino};
constexpr double smallIconSize = 0.5, waitingIconSize = smallIconSize * 1.8;
// On the price tab the icon stands at its left end and the price in the rest; on the wider
// yellow tab the icon stands left of its word.
constexpr double smallIconX = 255, priceX = 385, waitingIconX = 205;
constexpr int burstCoins = 7;
constexpr double openShake = 4;
}  // namespace

void greenBuildTab::onCreate() {
  sprite_index = spr_greenBuildTab;
  image_speed = 0;
  x = homeX;
  depth = homeDepth;
  // Hidden until setup, because the creator sets idd after onCreate and the place and icon depend
  // on it.
  visible = false;
  refreshFloorPriceText();
  arm(affordability, 1);
  arm(setup, setupFrames);
}

void greenBuildTab::onTimer(int slot) {
  if (slot == affordability) {
    refreshAffordability();
    arm(affordability, affordabilityEvery);
  } else if (slot == setup) {
    setUpSlot();
  }
}

void greenBuildTab::refreshFloorPriceText() {
  const Controller& c = Co();
  rewardText = tieredText(c.BuyFloorPrice[h], c.BuyFloorPriceMonada[h]);
}

void greenBuildTab::refreshAffordability() {
  const Controller& c = Co();
  canBuy = tieredCanBuy(c.Money, c.MoneyMonada, c.BuyFloorPrice[h], c.BuyFloorPriceMonada[h]) ? 1 : 0;
  if (canBuy == 1) {
    sprite_index = spr_greenBuildTab;
    // The poll comes back here again and again, so the check for a living arrow keeps it from
    // stacking up pointers.
    if (c.FirstFloorBuildTutorial == 1 && !rt::world().exists(TutorialArrowHold)) {
      auto* arrow = rt::world().create<GeneralArrow>(x, y, GeneralArrow::defaultDepth);
      arrow->ButtonID = id;
      TutorialArrowHold = arrow->id;
    }
  } else {
    sprite_index = spr_greenBuildTabLocked;
    // The pointer goes away while the floor is too dear and comes back on a later poll if the
    // tutorial is still on.
    removeArrow();
  }
}

void greenBuildTab::setUpSlot() {
  const bool building = floorBuildState(idd) == FloorBuildState::underConstruction;
  bool counting = false;
  rt::world().forEach<BuildingDraw>([&](BuildingDraw& b) { counting |= b.idd == idd; });
  // Restores the countdown of a construction that has none, as when the Controller still holds one
  // but its BuildingDraw is gone. The test for an existing one matters: two would both take
  // seconds from the same fields.
  if (building && !counting) rt::world().create<BuildingDraw>(homeX, y, BuildingDraw::homeDepth)->idd = idd;
  refreshFloorPriceText();
  SmallIconSpr = idd >= 0 && idd <= tower::trueMaxFloors ? smallIcons[idd] : rt::noSprite;
  visible = true;
  placed_ = true;
  // Run at once so that the place and tap mask are right in the frame the tab appears; placed_
  // must be set first or onStep returns early.
  onStep();
}

void greenBuildTab::onStep() {
  if (!placed_) return;
  y = tower::floorBaseLine(idd) + aboveBaseLine;
  // The yellow tab is wider than the price tab: taps follow the picture drawn.
  mask_index = floorBuildState(idd) == FloorBuildState::builtWaiting ? spr_buildButtonYellow : rt::noSprite;
}

void greenBuildTab::onDraw(rt::Draw& d) {
  if (!visible) return;
  switch (floorBuildState(idd)) {
    case FloorBuildState::notBuilt:
      // The next floor's business at the tab's left end, then the price with its coin.
      d.sprite(sprite_index, 0, {homeX, y});
      d.sprite(SmallIconSpr, 0, {smallIconX, y}, {.scale = rt::uniform(smallIconSize)});
      d.setFont(Font::font23);
      d.setHalign(rt::HAlign::center);
      draw_outline(d, drawCountIcon(d, Counts::cash, priceX, y - 14, rewardText), y - 14, rewardText);
      break;
    case FloorBuildState::builtWaiting:
      d.sprite(spr_buildButtonYellow, 0, {homeX, y});
      d.sprite(SmallIconSpr, 0, {waitingIconX, y - 4}, {.scale = rt::uniform(waitingIconSize)});
      break;
    default: break;
  }
}

void greenBuildTab::onTap() {
  rt::World& w = rt::world();
  // The fingerY test keeps taps on the top bar from reaching a tab scrolled beneath it.
  if (!visible || !mainScreenStandsStill() || w.fingerY() < topBarBottom) return;
  switch (floorBuildState(idd)) {
    case FloorBuildState::notBuilt: {
      w.create<buildWindow>(homeX, y, buildWindow::windowDepth)->idd = idd;
      Controller& c = Co();
      // The tutorial ends when the window opens, whether or not the floor is then bought, and this
      // is saved at once.
      if (c.FirstFloorBuildTutorial == 1) {
        c.FirstFloorBuildTutorial = 0;
        c.Saving();
        removeArrow();
      }
      break;
    }
    case FloorBuildState::builtWaiting: openBuiltFloor(); break;
    default: break;
  }
}

void greenBuildTab::openBuiltFloor() {
  Controller& c = Co();
  rt::World& w = rt::world();
  Vegas* v = w.first<Vegas>();
  // totalFloors rises before the next tab is chosen: going from 3 to 4 creates the tab for slot 5.
  // At the top floor no further tab is made.
  c.totalFloors[h] += 1;
  if (c.totalFloors[h] < tower::trueMaxFloors)
    w.create<greenBuildTab>(homeX, y, homeDepth)->idd = int(c.totalFloors[h]) + 1;
  if (v) v->refreshScrollLimit();
  addScreenShake(openShake);
  playEffectSound("snd_Building");
  const ArtSUK& a = Art();
  emitParticles(a.SnameM33, x, y, a.UpgradeCashDrawP, burstCoins);
  emitParticles(a.SnameM33, x, y, a.UpgradeCoinDrawP, burstCoins);
  emitParticles(a.SnameM33, x, y, a.upgradeButtonGreenGlowFXP);
  // From here on floorBuildState reports this slot as open. The prices, the upgrade button and the
  // art refresh below all depend on the new count.
  c.curFloors[h] += 1;
  const int n = int(c.curFloors[h]);
  // The reports count the ground floor as well, hence n + 1.
  scr_fireStoreSend("Total Floors", n + 1);
  scr_walkPath("Actual Floor " + telemetryText(n + 1) + " Build!");
  // The prices are set before the upgrade button of floor n is created, so they are in place from
  // its first frame.
  setStartingFloorPrices(n);
  unlockByFloorCount();
  // Without a Vegas instance the button is created at 0, 0.
  w.create<upgradeButton>(v ? v->x : 0, v ? v->y : 0, -26)->idd = n;
  if (playControll* pc = w.first<playControll>()) pc->refreshEpicMarks();
  if (v) {
    v->refreshFloorArt();
    v->refreshTierArt();
  }
  w.forEach<greenBuildTab>([](greenBuildTab& t) { t.repeatSetup(); });
  // Saved after the counts and prices have changed, so that the save holds the opened floor as a
  // whole.
  c.Saving();
  destroy();
}

void greenBuildTab::removeArrow() {
  if (rt::Instance* arrow = rt::world().find(TutorialArrowHold)) arrow->destroy();
  // Forgetting the id lets refreshAffordability create a new pointer later.
  TutorialArrowHold = rt::noInstance;
}

// Without this the pointer would outlive the tab it points at.
void greenBuildTab::onDestroy() { removeArrow(); }
