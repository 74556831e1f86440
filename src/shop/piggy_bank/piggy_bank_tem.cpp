/*
 * Runs the bank's window from its opening to the hand-back of the play screen. onCreate takes the
 * focus, onPanelLanded adds the buttons, closePanel removes them before the base class starts the
 * exit, and onPanelGone returns the focus. The keys are separate instances tied by ids both ways:
 * the window finds them to destroy them, and they find it for their place and to learn whether
 * taps count.
 */
#include "shop/piggy_bank/piggy_bank_tem.h"

#include <cmath>

#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/packs/buy_pack.h"
#include "shop/piggy_bank/piggy_bank_result.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {

constexpr double barWidth = 565, barHeight = 44, barDy = 40, barBackInset = 5;
constexpr double piggyDx = -200, piggyDy = -110, piggyScale = 1.1, levelDy = -40;
constexpr double gemsDx = 90, gemsDy = -10, gemDx = -95, gemScale = 0.6;
constexpr double bonusDy = 140, bonusGap = 8, payoutAbove = 96, goldKeyTextDy = -16;

// The bonus the level adds to the bank's gems, as the window writes it.
double levelBonus() { return std::trunc(Co().PiggyBankLv * 0.1 * Co().PiggyBankDiamonds); }

}  // namespace

void PiggyBankTem::onCreate() {
  temParent::onCreate();
  setMainScreenState(Focus::Busy);
  // The key buttons ask for a purchase only while this State is Wait.
  State = Focus::Wait;
  TargetY = restY;
  depth = homeDepth;
  OpeningPiggyBank = 0;
}

void PiggyBankTem::showPiggyBankButtons() {
  makeCloseButton(x + closeDx, y + closeDy);
  rt::World& w = rt::world();
  auto* normal = w.create<PiggyBankBuyButton>(PiggyKeyButton::buttonX, y, PiggyKeyButton::buttonDepth);
  normal->window = id;
  normalKey = normal->id;
  // Below level 2 goldKey stays noInstance and only the normal key is offered.
  if (Co().PiggyBankLv < 2) return;
  auto* gold = w.create<DiamondPiggyBankTem>(PiggyKeyButton::buttonX, y, PiggyKeyButton::buttonDepth);
  gold->window = id;
  goldKey = gold->id;
}

void PiggyBankTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  const rt::Look look{.scale = rt::uniform(Size), .alpha = Alpha};
  d.sprite(spr_piggyBankTem, 0, {x, y}, look);
  const Controller& c = Co();
  const double barLeft = x - barWidth / 2;
  // The back measures 575 by 54, 5 pixels beyond the bar on each side.
  d.spriteStretched(spr_piggyBankBarBack, 0,
                    {barLeft - barBackInset, y + barDy - barBackInset, barWidth + 2 * barBackInset,
                     barHeight + 2 * barBackInset});
  // A half-full bank fills 282.5 of the 565 pixels.
  d.spriteStretched(spr_piggyBankGreenBar, 0,
                    {barLeft, y + barDy, barWidth / c.PiggyBankCapacity * c.PiggyBankDiamonds, barHeight});
  d.sprite(spr_piggyBankIcon, 0, {x + piggyDx, y + piggyDy}, {.scale = rt::uniform(piggyScale * Size)});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  const std::string level = "Level " + realText(c.PiggyBankLv);
  draw_outline(d, x + piggyDx, y + levelDy, level);
  d.sprite(spr_Diamond, 0, {x + gemsDx + gemDx, y + gemsDy}, {.scale = rt::uniform(gemScale)});
  draw_outline(d, x + gemsDx, y + gemsDy - 12,
               realText(c.PiggyBankDiamonds) + "/" + realText(c.PiggyBankCapacity));
  d.setHalign(rt::HAlign::right);
  draw_outline(d, x - bonusGap, y + bonusDy, level + " Bonus:");
  d.setHalign(rt::HAlign::left);
  draw_outline(d, x + bonusGap, y + bonusDy, "+" + realText(levelBonus()));
}

void PiggyBankTem::closePanel() {
  // Once an exit is requested further calls do nothing, so the exit starts only once.
  if (Phase >= exitRequested) return;
  rt::World& w = rt::world();
  // The keys are instances of their own, so closing the panel would not take them along. One that
  // is already gone is skipped.
  for (rt::InstanceId key : {normalKey, goldKey})
    if (rt::Instance* button = w.find(key)) button->destroy();
  normalKey = goldKey = rt::noInstance;
  temParent::closePanel();
}

// Whether or not a key was used, the play screen gets the focus back (or its next unlock).
void PiggyBankTem::onPanelGone() {
  resumeMainScreenIn(handBackFrames);
  destroy();
}

void PiggyKeyButton::onShow() {
  const rt::Instance* w = rt::world().find(window);
  if (!w) return;
  sprite_index = sprite_;
  x = buttonX;
  // With the window at its rest height of 550, the normal key stands at 875 and the gold key at
  // 1080.
  y = w->y + below_;
}

void PiggyKeyButton::onTap() {
  const auto* w = rt::world().find<PiggyBankTem>(window);
  // No purchase is asked for while the bank is empty, the button is hidden, or the window is gone
  // or not in Wait.
  if (!visible || !w || w->State != Focus::Wait || Co().PiggyBankDiamonds <= 0) return;
  buyPack(key_);
}

PiggyBankBuyButton::PiggyBankBuyButton()
    : PiggyKeyButton(PackId::PiggyNormalKey, spr_piggyBankKey, belowWindow) {}

DiamondPiggyBankTem::DiamondPiggyBankTem()
    : PiggyKeyButton(PackId::PiggyGoldKey, spr_piggyBankGoldKey, belowWindow) {}

// A bare number on a key button reads as its price: the caption says it is what the key pays.
void PiggyKeyButton::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, y - payoutAbove,
               "You get " + groupedWholeText(piggyBankPayout(key_ == PackId::PiggyGoldKey)) + " gems");
}

void DiamondPiggyBankTem::onDraw(rt::Draw& d) {
  // Drawn first because it also sets the centre alignment the caption below relies on.
  PiggyKeyButton::onDraw(d);
  d.setFont(Font::font27);
  draw_outline(d, x, y + goldKeyTextDy, "OPEN x2");
}
