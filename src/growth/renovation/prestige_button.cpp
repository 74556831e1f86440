/*
 * Takes the renovation button through a stage kept in PrestigeButtonTutorial: locked and hidden,
 * unlocked with a pointing arrow, then opened by its first tap. One timer polls for the unlock,
 * one keeps the red badge, and one ticks a running renovation. specialID holds either the arrow or
 * the badge, so the badge logic waits until the stage is opened. Drawing reads PrestigeBuilding to
 * show the time left (1) or the done picture (2).
 */
#include "growth/renovation/prestige_button.h"

#include "growth/renovation/prestige_tem.h"
#include "growth/renovation/renovation_rules.h"
#include "journey/tutorials/prestige_tutorial.h"
#include "presentation/fonts.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/controller.h"
#include "state/tiered_amount.h"
#include "tower/hud/red_update_tick.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {

constexpr double arrowSize = 0.7, badgeDx = 35, badgeDy = -45;
constexpr double bubbleWidth = 1.05, bubbleNoHours = 0.95, bubbleHeight = 0.85, bubbleAlpha = 0.9;
constexpr double doneSize = 0.87;

// RenovationButtonStage: kept in a saved number, so its stages are numbers too.
constexpr double locked = 0, unlocked = 1, opened = 2;

int icon() { return Co().GoldCreditCardOn == 1 ? spr_prestigeIconGold : spr_prestigeIcon; }

// Rich enough: at least 1 at tier 4, or any amount at tier 5 and above (from 10^15 on).
bool richEnough(const Controller& c) { return (c.MoneyMonada == 4 && c.Money >= 1) || c.MoneyMonada >= 5; }

bool achievementsMet(const Controller& c) {
  return c.AchievementsUnlocked >= c.PrestigeAchievements[tower::liveHotel];
}

}  // namespace

void PrestigeButton::onCreate() {
  RankCurBar = RankTotalBarMax = 0;
  SafeSave = ticksPerSave;
  TotalSecsGone = 0;
  sprite_index = spr_prestigeIcon;
  initIconPopIn(BottomIcon::renovation);
  Locked = 1;
  visible = false;
  specialID = rt::noInstance;
  const Controller& c = Co();
  if (c.PrestigeButtonTutorial == unlocked || c.PrestigeButtonTutorial == opened) {
    Locked = 0;
    visible = true;
    sprite_index = icon();
  }
  // The arrow is an instance of its own, so a button recreated at this stage has to make it again.
  if (c.PrestigeButtonTutorial == unlocked) revealRenovationButton();
  if (Locked == 1) arm(unlockTestSlot, unlockFirstFrames);
  arm(badgeTestSlot, badgeFirstFrames);
  // A renovation already running when the button is created gets its tick going again here.
  if (c.PrestigeBuilding[tower::liveHotel] == 1) arm(renovationTickSlot, tickFrames);
}

void PrestigeButton::onTimer(int slot) {
  switch (slot) {
    case unlockTestSlot:
      checkRenovationUnlock();
      // Tested after the check, so polling ends with the unlock.
      if (Locked == 1) arm(unlockTestSlot, unlockEveryFrames);
      break;
    case badgeTestSlot:
      // Before this stage specialID is the pointing arrow. The refresh would take it for a badge
      // and destroy it when cash is short.
      if (Co().PrestigeButtonTutorial == opened) {
        refreshRenovationBadge();
        arm(badgeTestSlot, badgeEveryFrames);
      } else {
        arm(badgeTestSlot, badgeIdleFrames);
      }
      break;
    case renovationTickSlot: renovationTick(); break;
    default: BottomIcons::onTimer(slot);
  }
}

// The new stage is left to the next full save, as every unlock flag of the bar is.
void PrestigeButton::checkRenovationUnlock() {
  Controller& c = Co();
  if (!richEnough(c) || c.PrestigeButtonTutorial != locked || !achievementsMet(c)) return;
  c.PrestigeButtonTutorial = unlocked;
  revealRenovationButton();
}

void PrestigeButton::revealRenovationButton() {
  visible = true;
  Locked = 0;
  sprite_index = icon();
  // Whatever specialID still names goes first, or it would be left on screen with no owner.
  dropOwned();
  auto* arrow = rt::world().create<GeneralArrow>(x, y, GeneralArrow::defaultDepth);
  arrow->ButtonID = id;
  arrow->image_xscale = arrow->image_yscale = arrowSize;
  specialID = arrow->id;
}

void PrestigeButton::refreshRenovationBadge() {
  Controller& c = Co();
  const int h = tower::liveHotel;
  canBuy = tieredCanBuy(c.Money, c.MoneyMonada, c.prestigeMoney[h], c.prestigeMoneyMonada[h]) ? 1 : 0;
  rt::World& w = rt::world();
  const bool badgeShown = w.exists(specialID);
  if (!badgeShown && canBuy == 1 && c.PrestigeBuilding[h] == 0 && achievementsMet(c)) {
    specialID = w.create<redUpdateTick>(x + badgeDx, y + badgeDy, 0)->id;
  } else if (badgeShown && (canBuy == 0 || c.PrestigeBuilding[h] != 0)) {
    dropOwned();
  }
}

void PrestigeButton::onTap() {
  rt::World& w = rt::world();
  const Vegas* screen = w.first<Vegas>();
  if (Locked != 0 || !screen || screen->State != Focus::Wait) return;
  playEffectSound("snd_bottomButtons");
  openRenovationPanel();
  Controller& c = Co();
  if (c.PrestigeButtonTutorial == unlocked) {
    // The arrow goes before the stage becomes opened, so the badge test finds specialID empty.
    dropOwned();
    c.PrestigeButtonTutorial = opened;
    w.create<PrestigeTutorial>(PrestigeTem::panelX, PrestigeTem::panelY, 0);
    // Saved after the stage is set, so the save is made at opened and the tutorial belongs to the
    // first tap alone.
    c.Saving();
  }
}

void PrestigeButton::finishRenovationNow() { completeRenovation(); }

// The arrow or badge is a separate instance and would otherwise outlive the button.
void PrestigeButton::onDestroy() { dropOwned(); }

void PrestigeButton::dropOwned() {
  if (rt::Instance* owned = rt::world().find(specialID)) owned->destroy();
  specialID = rt::noInstance;
}

void PrestigeButton::onDraw(rt::Draw& d) {
  if (!visible) return;
  drawBottomIcon(d);
  // Reached only while the button is visible, so a hidden button does not refresh the bar values
  // here.
  RankTotalBarMax = renovationTimeFull().seconds();
  RankCurBar = renovationTimeLeft().seconds();
  drawTimeLeft(d);
}

void PrestigeButton::drawTimeLeft(rt::Draw& d) {
  const double state = Co().PrestigeBuilding[tower::liveHotel];
  if (state == 1) {
    const RenovationSpan left = renovationTimeLeft();
    // Under an hour the bubble narrows from 1.05 to 0.9975.
    const double w = bubbleWidth * (left.hours == 0 ? bubbleNoHours : 1);
    d.sprite(spr_prestigeTimeBubble, 0, {x, y - bubbleAbove},
             {.scale = {w, bubbleHeight}, .alpha = bubbleAlpha});
    d.setFont(Font::font14);
    d.setHalign(rt::HAlign::center);
    draw_outline(d, x, y - bubbleAbove, renovationSpanText(left));
  } else if (state == 2) {
    d.sprite(spr_prestigeDone, 0, {x, y - bubbleAbove}, {.scale = rt::uniform(doneSize)});
  }
}
