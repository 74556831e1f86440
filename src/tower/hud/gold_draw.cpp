/*
 * Holds display state for the play screen and moves it by timers, one slot to each job, without
 * drawing anything itself. The pulse re-arms for as long as the holder lives, a box bump only
 * until the box is at rest, and the raids panel until the main screen is free. Landing coins and
 * gems restart their bump from outside.
 */
#include "tower/hud/gold_draw.h"

#include <algorithm>

#include "attack/raids/got_attacked_tem.h"
#include "attack/shields/shield_buy_button.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"
#include "tower/play/vegas.h"

namespace {
constexpr double pulseStep = 0.007, pulseHigh = 1.07, pulseLow = 0.93;
constexpr double bumpStep = 2, bumpTop = -6;
constexpr int raidsRecheck = 120;
}  // namespace

GoldDraw::GoldDraw() { std::fill(std::begin(UpgradeButtonID), std::end(UpgradeButtonID), rt::noInstance); }

void GoldDraw::onCreate() {
  depth = -400;
  arm(pulse, 2);
  applyGoldCardState();
  startSuperSale();
  refreshShieldTimerText();
  // A start takes nothing off: the first season minute passes a minute into the scene.
  if (Co().SeasonPassOn == 1) arm(tickSeasonPass, minuteFrames);
  // Raids not yet dismissed are shown at every start until the panel's OK.
  if (Co().RaidsToShow >= 1) armRaidsPanel();
}

void GoldDraw::onTimer(int slot) {
  switch (slot) {
    case pulse:
      stepPulse();
      arm(pulse, 2);
      break;
    case bumpCoinBox: stepBump(CoinBaseBonusY, CoinBaseMotionPhase, bumpCoinBox, true); break;
    case bumpGemBox: stepBump(GemBaseBonusY, GemBaseMotionPhase, bumpGemBox, false); break;
    case tickSuperSale: countSuperSale(); break;
    case tickGoldCard: countGoldCard(); break;
    case tickSeasonPass: countSeasonPass(); break;
    case launchGotAttackedPopup: openRaidsPanel(); break;
  }
}

void GoldDraw::stepPulse() {
  if (SignPhase == 1) {
    SignSize += pulseStep;
    // The run that reaches the top falls through and takes its first step down at once.
    if (SignSize < pulseHigh) return;
    SignPhase = 2;
  }
  SignSize -= pulseStep;
  if (SignSize <= pulseLow) SignPhase = 1;
}

void GoldDraw::restartCoinBump() {
  // Starting again from zero keeps quick landings from stacking their offsets and pushing the box
  // ever higher.
  CoinBaseBonusY = 0;
  CoinBaseMotionPhase = 1;
  arm(bumpCoinBox, 2);
}

void GoldDraw::restartGemBump() {
  GemBaseBonusY = 0;
  GemBaseMotionPhase = 1;
  arm(bumpGemBox, 2);
}

// The box rises by 2, 4, 4 and 2 points over four runs and settles on the fifth.
void GoldDraw::stepBump(double& offset, int& phase, Timer slot, bool money) {
  Vegas* v = rt::world().first<Vegas>();
  if (phase == 1) {
    if (v) (money ? v->MoneyBackSpr : v->GemBackSpr) = money ? spr_moneyBoxLit : spr_gemBoxLit;
    offset -= bumpStep;
    // The third run reaches -6 and falls into phase 2 at once, so it ends at -4. The offsets after
    // each run are -2, -4, -4, -2, 0.
    if (offset <= bumpTop) phase = 2;
  }
  if (phase == 2) {
    offset += bumpStep;
    if (offset >= 0) {
      offset = 0;
      phase = 3;
    }
  }
  // Phase 3 means rest: the timer is not armed again and the box gets its unlit picture back.
  // Without a Vegas the offsets still run, but no picture changes.
  if (phase == 1 || phase == 2) {
    arm(slot, 2);
  } else if (v) {
    (money ? v->MoneyBackSpr : v->GemBackSpr) = money ? spr_moneyBox : spr_gemBox;
  }
}

void GoldDraw::armRaidsPanel() {
  GotAttackedTemLaunch = 1;
  arm(launchGotAttackedPopup, 2);
}

// The raids panel never opens over another window: it waits for the main screen.
void GoldDraw::openRaidsPanel() {
  const Vegas* v = rt::world().first<Vegas>();
  if (!v || v->State != Focus::Wait) {
    arm(launchGotAttackedPopup, raidsRecheck);
    return;
  }
  if (GotAttackedTemLaunch != 1) return;
  // Clearing the flag first means a further run of the timer opens no second panel for the same
  // request.
  GotAttackedTemLaunch = 0;
  auto* panel = rt::world().create<GotAttackedTem>(x, y, 0);
  panel->GotAttacked_TotalAttackers = GotAttacked_TotalAttackers;
  // The count has been handed to the panel, so a later panel does not show it again.
  GotAttacked_TotalAttackers = 0;
}

void GoldDraw::refreshShieldTimerText() {
  const Controller& c = Co();
  // The connection is checked first, so an active shield also reads "offline" while the device has
  // no network.
  if (!rt::world().platform().device->isOnline()) {
    ShieldTimerTxt = "offline";
    return;
  }
  if (c.ActiveShield == 0) {
    ShieldTimerTxt = "none";
    return;
  }
  ShieldTimerTxt = shieldTimeText(c.DrawShield_Days, c.DrawShield_Hours, c.DrawShield_Mins);
}
