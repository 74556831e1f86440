/*
 * Runs three small animations on two-frame timers: an endless pulse of SignSize and one bump each
 * for the money and gem boxes. The bumps share one routine, which moves an offset held here and
 * swaps the box picture held by Vegas, and they stop re-arming once at rest.
 */
#include "tower/gold_draw.h"

#include <algorithm>

#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "tower/vegas.h"

namespace {
constexpr double pulseStep = 0.007, pulseHigh = 1.07, pulseLow = 0.93;
constexpr double bumpStep = 2, bumpTop = -6;
}  // namespace

GoldDraw::GoldDraw() { std::fill(std::begin(UpgradeButtonID), std::end(UpgradeButtonID), rt::noInstance); }

void GoldDraw::onCreate() {
  depth = -400;
  arm(pulse, 2);
}

void GoldDraw::onTimer(int slot) {
  switch (slot) {
    case pulse:
      stepPulse();
      arm(pulse, 2);
      break;
    case bumpCoinBox:
      stepBump(CoinBaseBonusY, CoinBaseMotionPhase, bumpCoinBox, true);
      break;
    case bumpGemBox:
      stepBump(GemBaseBonusY, GemBaseMotionPhase, bumpGemBox, false);
      break;
  }
}

// The run that reaches the top falls through and takes the first step down as well.
void GoldDraw::stepPulse() {
  if (SignPhase == 1) {
    SignSize += pulseStep;
    if (SignSize < pulseHigh) return;
    SignPhase = 2;
  }
  SignSize -= pulseStep;
  if (SignSize <= pulseLow) SignPhase = 1;
}

void GoldDraw::restartCoinBump() {
  CoinBaseBonusY = 0;
  CoinBaseMotionPhase = 1;
  arm(bumpCoinBox, 2);
}

// The box rises by 2, 4, 4 and 2 points over four runs and settles on the fifth.
void GoldDraw::stepBump(double& offset, int& phase, int slot, bool money) {
  // Without a Vegas the offset still runs its course; only the picture changes are skipped.
  Vegas* v = rt::world().first<Vegas>();
  if (phase == 1) {
    if (v) (money ? v->MoneyBackSpr : v->GemBackSpr) = money ? spr_moneyBoxLit : spr_gemBoxLit;
    offset -= bumpStep;
    if (offset <= bumpTop) phase = 2;
  }
  // Deliberately no else: the run that reaches -6 goes straight back to -4.
  if (phase == 2) {
    offset += bumpStep;
    if (offset >= 0) {
      offset = 0;
      phase = 3;
    }
  }
  if (phase == 1 || phase == 2) {
    arm(slot, 2);
  } else if (v) {
    (money ? v->MoneyBackSpr : v->GemBackSpr) = money ? spr_moneyBox : spr_gemBox;
  }
}
