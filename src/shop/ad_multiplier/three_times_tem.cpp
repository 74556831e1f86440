/*
 * Carries the multiplier panel from its landing, when its buttons are made, to its exit, when they
 * are removed ahead of it. The buttons are kept as ids, so moving or closing the panel copes with
 * one that has already gone. Cups and texts are drawn from the Controller each frame, but the
 * green bar shows GreenBarPoints and needs refreshAdMultiplierBar after a step. Once the panel is
 * gone, the play screen gets its taps back and a full combo is paid.
 */
#include "shop/ad_multiplier/three_times_tem.h"

#include <iterator>

#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/ad_multiplier/ad_multiplier_buttons.h"
#include "shop/ad_multiplier/ad_multiplier_step.h"
#include "shop/adverts/ad_combo_bonus.h"
#include "shop/adverts/ad_combo_draw.h"
#include "shop/offers/offer_banner_host.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {
constexpr double barPointWidth = 153.5, barPoints = 4, barHigh = 34, barLeft = 53, barAbove = 145;
constexpr double comboBelow = 215;
constexpr double cupsAbove = 225, cupsApart = 115, textAbove = 182, textInset = 55, cupFactorBelow = 10;
// The factor on a cup not reached yet: grey, as its dimmed cup, and still read on the outline.
constexpr rt::Colour notReachedFactor = rt::Colour::bgr(185, 185, 195);
constexpr double closeDx = 290, closeDy = -300;
constexpr AdComboChestLook comboChest{.labelAbove = 70, .chestScale = 0.8, .raysScale = 0.45};
constexpr double shineReach = 50;
constexpr int cupSprites[] = {spr_goldCupX2, spr_goldCupX3, spr_goldCupX4, spr_goldCupX5, spr_goldCupX6};

template <class T>
void destroyById(rt::InstanceId id) {
  // An id whose button has gone finds nothing, so callers need no check of their own.
  if (T* t = rt::world().find<T>(id)) t->destroy();
}
template <class T>
void liftById(rt::InstanceId id, double dy) {
  // y grows downwards: a positive dy raises the button, a negative one lowers it.
  if (T* t = rt::world().find<T>(id)) t->y -= dy;
}
}  // namespace

void threeTimesTem::onCreate() {
  AdTemParent::onCreate();
  sprite_index = spr_3xAdTem;
  depth = homeDepth;
  // 555 normally, 555 - 80 = 475 once the offers are on, the same height riseForOffers gives a
  // panel already open.
  TargetY = Co().CanShow3xAdOffers == 1 ? restY - offersRise : restY;
  refreshAdMultiplierBar();
  arm(chestFlash, tower::framesBetween(100, 150));
  arm(chestShine, tower::framesBetween(5, 30));
}

void threeTimesTem::onTimer(int slot) {
  switch (slot) {
    case chestFlash:
      emitParticles(Art().SnameM45, chestX(), chestY(), Art().ComboChestFlashP);
      arm(chestFlash, tower::framesBetween(100, 150));
      break;
    case chestShine:
      emitParticles(Art().SnameM45, chestX() + tower::uniform(-shineReach, shineReach),
                    chestY() + tower::uniform(-shineReach, shineReach), Art().ChestShinesP);
      arm(chestShine, tower::framesBetween(5, 30));
      break;
    // The parent's own slots have to reach it, or its timers would fire without effect.
    default: AdTemParent::onTimer(slot);
  }
}

void threeTimesTem::showAdMultiplierButtons() {
  rt::World& w = rt::world();
  makeCloseButton(x + closeDx, y + closeDy)->depth = buttonDepth;
  // Must come before the video button, which looks for this one as it is created; the other way
  // round it would stay at 365 instead of moving to 500.
  if (Co().Total3xAdsWatched >= 1) myGemButton = w.create<goldAdMultiplierButton>(0, 0, buttonDepth)->id;
  auto* video = w.create<watchAdButton>(0, 0, buttonDepth);
  // Added after creation, because the button's onCreate sets y from the panel.
  video->y += watchBelowPlace;
  myVideoButton = video->id;
  showAdMultiplierOffer();
}

void threeTimesTem::showAdMultiplierOffer() {
  if (Co().CanShow3xAdOffers == 1) showOfferBanner(offerPlace, x, infernoY, infernoDepth);
}

void threeTimesTem::refreshAdMultiplierBar() {
  const int points = adMultiplierStep(Co().CurrentAdMultiplier).barPoints;
  // A new panel at 1 or 2 keeps its 0 and shows no green; 5 fills one of the four parts.
  if (points != keepBar) GreenBarPoints = points;
}

void threeTimesTem::riseForOffers() {
  // Target and place move together, so the panel jumps the 80 px; with y alone changed, its target
  // would still lie 80 px lower. The buttons are lifted by the same amount to keep their places on
  // it.
  TargetY -= offersRise;
  y -= offersRise;
  liftById<watchAdButton>(myVideoButton, offersRise);
  liftById<goldAdMultiplierButton>(myGemButton, offersRise);
  liftById<X_Button2>(myXButton, offersRise);
}

void threeTimesTem::makeRoomAfterInfernoOffer() {
  TargetY += offersRise;
  y += offersRise;
  liftById<watchAdButton>(myVideoButton, -offersRise);
  liftById<X_Button2>(myXButton, -offersRise);
}

void threeTimesTem::closePanel() {
  // Phases are compared by order, so once the exit has been asked for, another close does nothing.
  if (Phase >= exitRequested) return;
  destroyById<goldAdMultiplierButton>(myGemButton);
  destroyById<watchAdButton>(myVideoButton);
  myGemButton = myVideoButton = rt::noInstance;
  removeOfferBanners(offerPlace);
  AdTemParent::closePanel();
}

void threeTimesTem::onPanelGone() {
  // Set before the combo test, so that it cannot overwrite a state set by the popup a full combo
  // opens.
  setMainScreenState(Focus::Wait);
  AdComboBonus();
  destroy();
}

void threeTimesTem::onDraw(rt::Draw& d) {
  // Drawn first, so that the veil darkens the screen behind the panel and not the panel.
  PopupVeil(d, DarkAlpha, veil::threeTimes);
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  drawLadder(d);
  drawCombo(d);
}

// The cups of the steps reached (the others as dim places), the bar, the step and its time.
void threeTimesTem::drawLadder(rt::Draw& d) {
  const Controller& c = Co();
  const int cups = adMultiplierStep(c.CurrentAdMultiplier).cups;
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::center);
  // Cup i stands for rung i + 1, as rung 0 is off, so the ladder needs one rung more than there
  // are cups. At a multiplier of 10 three cups are lit: x2, x5 and x10.
  for (int i = 0; i < int(std::size(cupSprites)); ++i) {
    // The middle cup, i = 2, stands on the panel's centre; the outer ones lie 2 * 115 = 230 px to
    // each side.
    const rt::Point at{x + (i - 2) * cupsApart, y - cupsAbove};
    const bool reached = i < cups;
    if (reached)
      d.sprite(cupSprites[i], 0, at, {.alpha = Alpha});
    else
      d.sprite(cupSprites[i], 0, at, {.blend = rt::Colour::black, .alpha = 0.3 * Alpha});
    // The cup's factor is written over its stem, where a dimmed cup keeps it readable.
    draw_outline2(d, at.x, at.y + cupFactorBelow, "x" + realText(adMultiplierSteps[i + 1].multiplier),
                  reached ? rt::Colour::white : notReachedFactor);
  }
  // The empty bar is 153.5 * 4 = 614 px wide, from 53 to 667. The green part is cut from the same
  // left edge and laid over it: two points cover 307 px.
  d.spritePart(spr_adMultiplierBar, 0, {0, 0, barPointWidth * barPoints, barHigh}, {barLeft, y - barAbove});
  if (GreenBarPoints > 0)
    d.spritePart(spr_adMultiplierBar, 1, {0, 0, barPointWidth * GreenBarPoints, barHigh},
                 {barLeft, y - barAbove});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::left);
  draw_outline(d, textInset, y - textAbove, "x" + realText(c.CurrentAdMultiplier));
  d.setHalign(rt::HAlign::right);
  // Ends at 665, as far from the right edge of the 720 px width as the factor starts from the
  // left.
  draw_outline(d, 720 - textInset, y - textAbove, adMultiplierPanelTime());
}

// The chest a full combo brings, and the count toward it.
void threeTimesTem::drawCombo(rt::Draw& d) {
  // The same point feeds the flashes and shines in onTimer, so the effects stay on the chest
  // wherever the panel moves.
  drawAdComboChest(d, {chestX(), chestY()}, comboChest, Alpha);
  drawAdComboBar(d, x, y + comboBelow);
}
