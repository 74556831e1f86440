/*
 * Runs the main screen's attack button: its look, its hint arrows and the way into the lobby.
 * After a delay a timer compares the electricity with its limit; when full, the button glows and,
 * if unlocked, a second timer may later bring an idle hint. A tap opens the lobby from a free
 * screen or out of the attack tutorial. Arrows are kept as instance ids and looked up again at
 * each use, since one may have gone in the meantime.
 */
#include "attack/lobby/attack_mode_button.h"

#include <algorithm>
#include <string>

#include "attack/leaderboard/leaderboard_ranking.h"
#include "attack/lobby/attack_mode_tem.h"
#include "journey/daily_rewards/daily_master.h"
#include "journey/tutorials/attack_tutorial_darkness.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/services/platform.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/hud/gold_draw.h"
#include "tower/play/tower_geometry.h"

namespace {
// The hammer stands above the word written across the button's middle.
constexpr double hammerDy = -42, hammerScale = 0.42;
constexpr double fullBoxX = 69, fullBoxY = 53;

// The skins' sprites must follow spr_Hammer1 without gaps: skin 3 shows spr_Hammer1 + 2. A saved
// skin outside 1..5 takes the nearest end.
int hammerPicture() { return spr_Hammer1 + std::clamp(wholeField(Co().HammerSkin), 1, 5) - 1; }
}  // namespace

void AttackModeButton::onCreate() {
  x = homeX;
  y = homeY;
  depth = homeDepth;
  refreshAttackButton();
  arm(showReady, readyDelayFrames);
}

void AttackModeButton::refreshAttackButton() {
  const Controller& c = Co();
  sprite_index = c.AttackLocked == 1 ? spr_attackMainButtonLocked : spr_attackMainButton;
  if (c.AttackIsUnlocked != 1 && c.AttackIsUnlocked != 2) return;
  // Only a missing arrow is created, so calling this again restacks the present one and adds no
  // second.
  rt::Instance* arrow = rt::world().find(tutorialArrow);
  if (!arrow) {
    auto* made = rt::world().create<GeneralArrow>(x, y, 0);
    made->ButtonID = id;
    tutorialArrow = made->id;
    arrow = made;
  }
  // The attack tutorial's darkness comes after the arrow: both are lifted above it then.
  depth = TutotrialArrowStrongDepth ? strongDepth : homeDepth;
  arrow->depth = TutotrialArrowStrongDepth ? strongArrowDepth : arrowDepth;
}

void AttackModeButton::showAttackReady() {
  const Controller& c = Co();
  // While this field is 0 nothing changes, not even ready.
  if (c.ElectricityFeelShow == 0) return;
  // Written as a negation so that a NaN count reads as not full.
  if (!(c.ElectricPower >= c.ElectricLimit)) {
    ready = false;
    return;
  }
  ready = true;
  arm(pulseAttackGlow, 1);
  playEffectSound("snd_electricEnable");
  emitParticles(Art().SnameM26, fullBoxX, fullBoxY, Art().ElectricFeelFullP);
  if (c.AttackLocked == 0) {
    idleHintAllowed = true;
    arm(showIdleAttackHint, idleHintFrames);
  }
}

void AttackModeButton::onTimer(int slot) {
  rt::World& w = rt::world();
  switch (slot) {
    case showReady: showAttackReady(); break;
    case pulseAttackGlow:
      emitParticles(Art().SnameM29, x, y, Art().AttackButtonEnableP);
      // Arming the slot from its own handler keeps the glow repeating.
      arm(pulseAttackGlow, glowFrames);
      break;
    case showIdleAttackHint:
      // The idle hint gives way to a tutorial arrow and needs a connection. Clearing the flag
      // below limits it to one arrow until showAttackReady allows another.
      if (!w.find(tutorialArrow) && idleHintAllowed && !w.find(idleHintArrow) &&
          w.platform().device->isOnline()) {
        auto* arrow = w.create<GeneralArrow>(x, y, arrowDepth);
        arrow->ButtonID = id;
        idleHintArrow = arrow->id;
        idleHintAllowed = false;
      }
      break;
  }
}

// With a tutorial arrow present an unlocked button works even though the main screen is held;
// without one a held screen refuses the tap.
void AttackModeButton::onTap() {
  rt::World& w = rt::world();
  const bool arrowShown = w.find(tutorialArrow) != nullptr;
  bool open = false;
  if (mainScreenWaits() && Co().AttackLocked == 0) {
    open = true;
  } else if (!mainScreenWaits() && arrowShown && Co().AttackLocked == 0) {
    // The attack tutorial holds the screen: its darkness goes and the lobby opens.
    depth = homeDepth;
    // Button and arrow drop back to their normal depths, as the darkness they were lifted above
    // goes next.
    if (rt::Instance* arrow = w.find(tutorialArrow)) arrow->depth = arrowDepth;
    w.destroyAll<AttackTutorialDarkness>();
    open = true;
  }
  // An open lobby is kept, so repeated taps cannot stack a second.
  if (open && !w.first<AttackModeTem>())
    w.create<AttackModeTem>(AttackModeTem::homeX, 0, AttackModeTem::homeDepth);
  // Runs for every tap, including one that opens nothing.
  removeIdleHint();
}

void AttackModeButton::removeIdleHint() {
  // Clearing the flag also stops a hint whose timer is still running.
  idleHintAllowed = false;
  if (rt::Instance* arrow = rt::world().find(idleHintArrow)) arrow->destroy();
  idleHintArrow = rt::noInstance;
}

// A locked button says what opens attack mode: a second floor, then levels bought there.
void AttackModeButton::onDraw(rt::Draw& d) {
  const Controller& c = Co();
  if (c.AttackLocked == 1) {
    d.sprite(spr_attackMainButtonLocked, 0, {x, y});
    d.setFont(Font::font18);
    d.setHalign(rt::HAlign::center);
    draw_outline(d, x, y - 97, "Requires:");
    draw_outline(d, x, y - 75,
                 c.curFloors[tower::liveHotel] < 1
                     ? std::string("2 floors")
                     : realText(std::max(c.AttackTutorialButtonPresses, 1.0)) + " levels");
    return;
  }
  if (ready) {
    // The scale comes from the gold display's sign, so both pulse in step; without that display
    // the button stays at full size.
    const GoldDraw* hud = rt::world().first<GoldDraw>();
    const double pulse = hud ? hud->SignSize : 1;
    d.sprite(spr_attackMainButtonEnabled, 0, {x, y}, {.scale = rt::uniform(pulse)});
    d.sprite(hammerPicture(), 0, {x, y + hammerDy}, {.scale = rt::uniform(hammerScale * pulse)});
    return;
  }
  d.sprite(spr_attackMainButton, 0, {x, y});
  if (c.GoldCreditCardOn == 1) d.sprite(spr_attackIconGold, 0, {x, y});
  d.sprite(hammerPicture(), 0, {x, y + hammerDy}, {.scale = rt::uniform(hammerScale)});
}

void AttackModeButton::rerankPvPLeaderboard() {
  const DailyMaster* clock = rt::world().first<DailyMaster>();
  // Without a DailyMaster the old stamp is passed back in, so the places are worked out anew while
  // the date stays as it was.
  rankPvPLeaderboard(Co(), clock ? clock->CurDateTime : Co().ScalePvPLeaderboardLastDate);
}
