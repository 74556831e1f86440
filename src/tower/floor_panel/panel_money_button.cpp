/*
 * Runs a money button from its delayed appearance to the purchase and the save. A tap brings the
 * price up to date, tests it and buys through the child's virtual methods; a long press builds up
 * a hold, after which a timer buys again and re-arms itself at shrinking intervals. Lifting the
 * finger stops the repeats, saves what they bought and hands the child its release step. The
 * children supply price and purchase, and must keep the order refreshPrice, price, buy in mind.
 */
#include "tower/floor_panel/panel_money_button.h"

#include <cmath>

#include "presentation/art_suk.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "state/tiered_routines.h"
#include "tower/common/chance.h"
#include "tower/common/press_bump.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/guests/play_controll.h"

namespace {
constexpr int enableFrames = 15, firstAffordability = 5, placeFrames = 2;
constexpr double fadeStep = 0.085;
constexpr double tapArrowOdds = 1, repeatArrowOdds = 6;  // roundedRandom(n) == 0
}  // namespace

// At 0.052 a frame the power passes 1 on the 20th frame (1.04). Holding then stays 1, so the start
// is reported once per hold.
bool HoldRepeat::build(bool canPress) {
  if (HoldPower < powerTop && canPress) HoldPower += powerStep;
  if (HoldPower >= 1 && Holding == 0) {
    Holding = 1;
    return true;
  }
  return false;
}

// From a speed of 5 the delays run 5, 4, 5, 4: the second is due at 4.75, so it waits 4 frames and
// carries 0.75 into the third, due at 4.5 + 0.75 = 5.25. The result is at least 1, so a repeat
// cannot be armed for the same frame.
int HoldRepeat::nextDelay(double fastest) {
  const double due = HoldSpeed + carry;
  const int frames = std::max(1, int(std::floor(due)));
  carry = due - frames;
  if (HoldSpeed > fastest) HoldSpeed = std::max(fastest, HoldSpeed - 0.25);
  return frames;
}

bool HoldRepeat::end() {
  const bool ran = Holding == 1;
  if (ran) {
    HoldPower = 0;
    Holding = 0;
    HoldSpeed = 5;
    carry = 0;
  }
  return ran;
}

void PanelMoneyButton::onCreate() {
  sprite_index = rules_.buySprite;
  depth = rules_.depth;
  arm(enablePress, enableFrames);
  // The first test comes after the 2-frame placement, so a button that fades in is placed before
  // its price is tested.
  arm(affordability, firstAffordability);
  if (!rules_.appears) {
    placeButton();
    return;
  }
  image_alpha = 0;
  visible = false;
  arm(place, placeFrames);
}

void PanelMoneyButton::onStep() {
  if (image_alpha < 1) image_alpha = std::min(1.0, image_alpha + fadeStep);
}

void PanelMoneyButton::onTimer(int slot) {
  switch (slot) {
    case place: placeButton(); break;
    case affordability:
      testAffordability();
      arm(affordability, rules_.affordEvery);
      break;
    case holdRepeat: repeatBuy(); break;
    case enablePress: canPress = 1; break;
    case regrow:
      if (tower::PressShrink::regrowStep(*this)) arm(regrow, tower::PressShrink::regrowEvery);
      break;
  }
}

void PanelMoneyButton::reloadPrice() {
  const TieredAmount p = storedPrice();
  myPrice = p.value;
  myPriceMonada = p.tier;
  refreshPriceTexts();
}

void PanelMoneyButton::testAffordability() {
  const Controller& c = Co();
  const TieredAmount p = price();
  canBuy = scr_canBuyLoop(c.Money, c.MoneyMonada, p.value, p.tier) ? 1 : 0;
  if (Maxed == 0) sprite_index = canBuy == 1 ? rules_.buySprite : rules_.lockedSprite;
}

// The price tested is the price charged, in the same frame.
void PanelMoneyButton::onTapRelease() {
  // refreshPrice stands last so that prices are reworked only for a tap that passed the other
  // tests; testAffordability below then reads the fresh price.
  if (canPress != 1 || !panelWaits() || !takesTaps() || !refreshPrice()) return;
  testAffordability();
  if (soldOut()) canBuy = 0;
  if (canBuy != 1) {
    cannotPay();
    return;
  }
  // onGlobalRelease passes this flag to released() and clears it, which is how a child learns that
  // a tap bought something.
  SingleButtonPress = 1;
  buy(price());
  Co().Saving();
  if (rules_.refreshesIncome) raiseRefreshGoldPerMinute();
  burstMoney(rules_.tapBurst);
}

void PanelMoneyButton::onPressHold() {
  if (rules_.fastestRepeat <= 0 || !panelWaits() || !takesHolds()) return;
  if (hold.build(canPress == 1)) arm(holdRepeat, int(HoldRepeat::firstDelay));
}

// A repeat that cannot buy arms no next one: the hold stays on until the finger leaves.
// Repeats save nothing; the release saves them all.
void PanelMoneyButton::repeatBuy() {
  if (hold.Holding != 1 || !panelWaits()) return;
  // Set around the price refresh as well as the purchase, because a child may price and buy
  // differently when repeating() is true.
  repeating_ = true;
  if (refreshPrice()) {
    testAffordability();
    if (canBuy == 1 && !soldOut() && takesTaps()) {
      buy(price());
      arm(holdRepeat, hold.nextDelay(rules_.fastestRepeat));
    }
  }
  repeating_ = false;
}

void PanelMoneyButton::onGlobalRelease() {
  // The pending repeat is disarmed before the save, so no further purchase follows the one just
  // saved.
  if (hold.end()) {
    disarm(holdRepeat);
    Co().Saving();
    if (rules_.refreshesIncome) raiseRefreshGoldPerMinute();
  }
  const bool tapped = SingleButtonPress == 1;
  SingleButtonPress = 0;
  released(tapped);
}

void PanelMoneyButton::onDestroy() { dropTutorialPointer(); }

bool PanelMoneyButton::panelWaits() const { return floorPanelWaits(); }

void PanelMoneyButton::cannotPay() { showToast<NotEnoughCashUI>(); }

// A press during the regrow starts it again from 5 frames later.
void PanelMoneyButton::pressBump() {
  tower::PressShrink::shrink(*this);
  arm(regrow, tower::PressShrink::regrowAfter);
}

void PanelMoneyButton::pressEffect(bool arrow) {
  pressBump();
  const ArtSUK& a = Art();
  emitParticles(a.SnameM33, x, y, a.upgradeButtonGreenGlowFXP);
  emitParticles(a.SnameM33, x, y, a.MainButtonFlashesP);
  if (arrow && tower::roundedRandom(repeating_ ? repeatArrowOdds : tapArrowOdds) == 0)
    emitParticles(a.SnameM33, x + tower::uniform(-100, 100), y + tower::uniform(-45, 85), a.UpgradeArrowUpP);
  for (int i = 0; i < 3; ++i)
    emitParticles(a.SnameM33, x + tower::uniform(-100, 100), y + tower::uniform(-50, 50), a.UpgradeShineP);
}

void PanelMoneyButton::burstMoney(int count) {
  const ArtSUK& a = Art();
  emitParticles(a.SnameM33, x, y, a.UpgradeCashDrawP, count);
  emitParticles(a.SnameM33, x, y, a.UpgradeCoinDrawP, count);
}

bool PanelMoneyButton::dropTutorialPointer() {
  // The id is cleared whether or not the arrow still exists, so a second call returns false and a
  // caller can act on the first removal alone.
  rt::Instance* arrow = rt::world().find(ArrowID);
  ArrowID = rt::noInstance;
  if (!arrow) return false;
  arrow->destroy();
  return true;
}

UpgradeTem* PanelMoneyButton::panel() const { return floorPanel(); }

int PanelMoneyButton::floor() const {
  const UpgradeTem* p = panel();
  return p ? p->idd : 0;
}
