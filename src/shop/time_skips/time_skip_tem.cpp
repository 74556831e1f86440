/*
 * Runs the skip offer from its creation to its result. onCreate marks the window underneath Busy,
 * and onPanelLanded adds the buttons and works out the skip to show. When the panel has gone,
 * onPanelGone either copies the stored Hours, Mins and Secs into a DurationAdResult or sets the
 * window underneath back to Wait. RewardReceived, which rewardWith sets to 1, decides between the
 * two.
 */
#include "shop/time_skips/time_skip_tem.h"

#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/adverts/ad_combo_draw.h"
#include "shop/time_skips/time_skip.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {
constexpr double closeDx = 285, closeDy = -255;
constexpr double headlineDy = -229, skipRowDy = -160, levelX = 110, bonusX = 610;
constexpr double chestDy = -50, comboDy = 120;
constexpr AdComboChestLook comboChest{.labelAbove = 55, .chestScale = 0.6, .raysScale = 0.35};
constexpr double shineReach = 50;
}  // namespace

void TimeSkipAdTem::onCreate() {
  AdTemParent::onCreate();
  sprite_index = spr_timeSkipAdTem;
  x = panelX;
  // offer_ is a reference, so the Offer given to the constructor must outlive the panel; a static
  // constexpr one does.
  depth = offer_.depth;
  TargetY = restY;
  RewardReceived = 0;
  setOpenerState(Focus::Busy);
  arm(chestFlash, tower::framesBetween(100, 150));
  arm(chestShine, tower::framesBetween(5, 10));
}

void TimeSkipAdTem::onTimer(int slot) {
  switch (slot) {
    case chestFlash:
      emitParticles(Art().SnameM45, x, y + chestDy, Art().ComboChestFlashP);
      // Each effect arms its own slot again after firing, so it repeats at random intervals for as
      // long as the panel lives.
      arm(chestFlash, tower::framesBetween(100, 150));
      break;
    case chestShine:
      emitParticles(Art().SnameM45, x + tower::uniform(-shineReach, shineReach),
                    y + chestDy + tower::uniform(-shineReach, shineReach), Art().ChestShinesP);
      arm(chestShine, tower::framesBetween(5, 30));
      break;
    default: AdTemParent::onTimer(slot);
  }
}

void TimeSkipAdTem::onPanelLanded() {
  makeCloseButton(x + closeDx, y + closeDy);
  myVideoButton = makeVideoButton()->id;
  showSkip(timeSkipSeconds());
}

void TimeSkipAdTem::showSkip(double seconds) {
  const SkipSpan s = splitSkip(seconds);
  Hours = s.Hours;
  Mins = s.Mins;
  Secs = s.Secs;
  SkipText = skipText(s);
}

void TimeSkipAdTem::rewardWith(double seconds) {
  // By now the level-up has added a minute to timeSkipSeconds(), so the amount really taken is
  // passed in and replaces the text worked out at landing.
  showSkip(seconds);
  RewardReceived = 1;
  closePanel();
}

void TimeSkipAdTem::closePanel() {
  if (Phase >= exitRequested) return;
  // Found by id, since a panel closed before it landed has no video button yet. Removing it here
  // keeps it from being tapped during the slide-out.
  if (rt::Instance* b = rt::world().find(myVideoButton)) b->destroy();
  myVideoButton = rt::noInstance;
  AdTemParent::closePanel();
}

void TimeSkipAdTem::onPanelGone() {
  if (RewardReceived == 1) {
    auto* result = rt::world().create<DurationAdResult>(DurationAdResult::resultX, DurationAdResult::resultY,
                                                        DurationAdResult::resultDepth);
    result->AdID = offer_.result;
    result->Hours = Hours;
    result->Mins = Mins;
    result->Secs = Secs;
  } else {
    // Only an unpaid close frees the window underneath here; after a reward it is left Busy while
    // the result opens.
    setOpenerState(Focus::Wait);
  }
  destroy();
}

void TimeSkipAdTem::onDraw(rt::Draw& d) {
  const Controller& c = Co();
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font18);
  draw_outline(d, x, y + headlineDy, offer_.headline);
  d.setFont(Font::font23);
  if (!SkipText.empty()) draw_outline(d, x, y + skipRowDy, "-" + SkipText);
  d.setHalign(rt::HAlign::left);
  draw_outline(d, levelX, y + skipRowDy, "Lv." + realText(c.BuildTimerAdsLv));
  d.setHalign(rt::HAlign::right);
  d.setFont(Font::font18);
  // Bonus hours disappear at 0 but the minutes are written even then, so the row is not blank
  // before the first skip video.
  const std::string hours = timePartText(c.BuildTimerAdsBonusHours, "h ");
  draw_outline2(d, bonusX, y + skipRowDy, "-" + hours + realText(c.BuildTimerAdsBonusMin) + " m",
                rt::Colour::yellow);
  drawCombo(d);
}

// The chest a full combo brings, and the count toward it.
void TimeSkipAdTem::drawCombo(rt::Draw& d) {
  drawAdComboChest(d, {x, y + chestDy}, comboChest, Alpha);
  drawAdComboBar(d, x, y + comboDy);
}
