/*
 * Handles one opponent floor, chosen by idd: its tap target, its hit-point bar and the strike on
 * it. A tap is checked and then delayed; the strike spends electricity from the controller, lowers
 * the hit points held by EnemyVegas, pays out a fallen floor, lets the battle test for its end and
 * saves. Bars and sparks then run on by timers. The hotel supplies the floor's position and its
 * share of the treasure.
 */
#include "attack/battle/invis_enemy_floor_button.h"

#include <algorithm>

#include "attack/battle/electric_strike.h"
#include "attack/battle/end_attack_button.h"
#include "attack/battle/enemy_vegas.h"
#include "attack/battle/follow_coin_fx_attack.h"
#include "attack/battle/hammer.h"
#include "attack/battle/tap_to_attack_ui.h"
#include "attack/battle/trailing_bar.h"
#include "attack/electric/electric_upgrade_kind.h"
#include "attack/opponent/enemy_tower_controll.h"
#include "attack/opponent/mini_customer.h"
#include "journey/tutorials/attack_tutorial_corners.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/tiered_routines.h"
#include "tower/common/chance.h"

namespace {

constexpr double aboveBaseLine = 125;
constexpr int setUpFrames = 2, hintFrames = 5, sparkFrames = 15, dischargeFrames = 15;
constexpr int mostGuests = 5, fallenCoins = 5;
constexpr double barX = 203, barWide = 320, barHigh = 38, barAbove = 33;

EnemyVegas* battle() { return rt::world().first<EnemyVegas>(); }
EnemyTowerControll* hotel() { return rt::world().first<EnemyTowerControll>(); }

// The tutorial battle and test mode may be played without a connection.
bool onlineOrExempt() {
  const Controller& c = Co();
  return rt::world().platform().device->isOnline() || c.TutorialAttack == 1 || c.TestMode == 1;
}

bool hammerReady() {
  const Hammer* h = rt::world().first<Hammer>();
  return h && h->canAttack == 1;
}

}  // namespace

void InvisEnemyFloorButton::onCreate() {
  sprite_index = spr_enemyFloorTarget;
  image_xscale = 1.05;
  image_yscale = 1.55;
  x = rt::screenMidX;
  depth = -20;
  // The creator assigns idd only after create returns, so everything that needs the floor number
  // waits for this timer.
  arm(setUpFloor, setUpFrames);
}

// Puts the trailing bar level with the current hit points. EnemyVegas calls it after rolling the
// final values, since a bar still holding the provisional ones would not match.
void InvisEnemyFloorButton::resetFloorHpBar() {
  if (const EnemyVegas* b = battle()) HpDelayDraw = b->curHp[idd];
}

void InvisEnemyFloorButton::onTimer(int slot) {
  switch (slot) {
    case setUpFloor: setUp(); break;
    case followFloor:
      y = EnemyTowerControll::floorBaseLine(idd) + aboveBaseLine;
      // Re-armed every frame, so the tap target stays with the floor when its base line moves.
      arm(followFloor, 1);
      break;
    case strikeFloor: strike(); break;
    case drainHpBar: drainBar(); break;
    case startSparks:
    case emitSpark: sparkle(); break;
    case playDischarge: playEffectSound("snd_Discharge"); break;
    case showTapHint: rt::world().create<TapToAttackUI>(x, y, 0)->idd = idd; break;
  }
}

// Every battle frames its floors until the first strike.
void InvisEnemyFloorButton::setUp() {
  // y has to be set first, as the guests below are created at it.
  y = EnemyTowerControll::floorBaseLine(idd) + aboveBaseLine;
  arm(followFloor, 1);
  rt::world().create<AttackTutorialCorners>(0, 0, AttackTutorialCorners::cornersDepth)->idd = idd;
  const EnemyTowerControll* h = hotel();
  // Rank 1 gives two guests and rank 4 or higher gives five; without a hotel the floor counts as
  // rank 1.
  const int guests = std::min((h ? h->FloorRank[idd] : 1) + 1, mostGuests);
  for (int i = 0; i < guests; ++i) rt::world().create<miniCustomer>(x, y, 0)->idd = idd;
  arm(showTapHint, hintFrames);
}

// The tests in this order: an offline tap shows its toast only when the battle takes taps.
void InvisEnemyFloorButton::onTapRelease() {
  EnemyVegas* b = battle();
  const EnemyTowerControll* h = hotel();
  if (!b || !h || b->State != Focus::Wait) return;
  if (!onlineOrExempt()) {
    showToast<ConnectionErrorUI>();
    return;
  }
  if (b->BattleEnded != 0 || h->flickVelY > fastestDownFlick || !hammerReady()) return;
  // A floor already down, a tap too low on the screen or too little electricity is ignored without
  // a message. Nothing is spent yet; strike takes the cost.
  if (b->curHp[idd] <= 0 || rt::world().fingerY() >= lowestTapY || Co().ElectricPower < LightningStrikeCost)
    return;
  const ArtSUK& a = Art();
  emitParticles(a.SnameM31, tower::uniform(345, 375), 1100, a.ElectricityExpenseUIP);
  arm(strikeFloor, strikeDelay);  // a second tap within the delay only restarts it
}

void InvisEnemyFloorButton::strike() {
  Controller& c = Co();
  EnemyVegas* b = battle();
  if (!b || c.ElectricPower < LightningStrikeCost) return;  // another floor's strike spent it
  rt::World& w = rt::world();
  w.forEach<TapToAttackUI>([](TapToAttackUI& t) { t.fadeTapHint(); });
  c.FirstLightningTutorial = 0;
  if (b->BattleStarted == 0) {
    b->BattleStarted = 1;
    // The button goes with the first strike, so from here on the battle can no longer be left
    // through it.
    w.destroyAll<EndAttackButton>();
    removeBattlePointers();
  }
  c.ElectricPower -= LightningStrikeCost;
  b->drainElectricBarIn(trailingStepFrames);

  // A reference, so the changes below land in the battle's own array.
  int& hp = b->curHp[idd];
  if (hp > c.LightningBoltDamage) {
    hp -= int(c.LightningBoltDamage);
    b->TotalHealth -= c.LightningBoltDamage;
  } else {
    // Only what the floor still had leaves the total: with 20 hit points and a bolt of 30,
    // TotalHealth drops by 20. It must be subtracted before hp is cleared.
    b->TotalHealth -= hp;
    hp = 0;
  }
  // Kept at 0 or above so that damage() cannot exceed 1.
  b->TotalHealth = std::max(b->TotalHealth, 0.0);
  arm(drainHpBar, trailingStepFrames);

  // The payout comes before checkBattleEnd and Saving, so the same save covers the loot.
  if (hp <= 0) payFallenFloor();
  w.create<ElectricStrike>(tower::uniform(310, 410), y, 0)->idd = idd;
  b->checkBattleEnd();
  // One save for the strike and what it settled, the booked result or the pending battle:
  // a game closed at any moment neither refunds the strike nor loses its result.
  c.Saving();
  // Added rather than set, so a new strike lengthens sparks that are still running.
  miniSparksHold += tower::uniform(5, 15);
  arm(startSparks, sparkFrames);
  arm(playDischarge, sparkFrames + dischargeFrames);
}

// The share goes from the treasure left to the stolen money and, at once, to the cash.
void InvisEnemyFloorButton::payFallenFloor() {
  EnemyTowerControll* h = hotel();
  if (!h) return;
  // The coins are for show; the money is moved below without waiting for them to arrive.
  for (int i = 0; i < fallenCoins; ++i) rt::world().create<FollowCoinFX_Attack>(x, y, 0);
  Controller& c = Co();
  // References into the hotel's tables: clearing them at the end empties the floor's share, which
  // must stay intact until scr_addMoney has used it.
  double& share = h->FloorLoot[idd];
  double& tier = h->FloorLootMonada[idd];
  scr_payAvailableLoot(c.AvailableLootM, c.AvailableLootMonada, share, tier);
  scr_addStolenLoot(c.ActualLootM, c.ActualLootMonada, share, tier);
  h->refreshStolenLootText();
  h->refreshTreasureText();
  c.scr_addMoney(share, tier);
  share = 0;
  tier = 0;
}

// Lets the red bar catch up with the real hit points, re-arming as long as drainTrailing reports
// more to do. Without a battle it drains towards 0.
void InvisEnemyFloorButton::drainBar() {
  const EnemyVegas* b = battle();
  const double hp = b ? b->curHp[idd] : 0;
  if (drainTrailing(HpDelayDraw, HpDelayDrainSpeed, hp)) arm(drainHpBar, trailingStepFrames);
}

void InvisEnemyFloorButton::sparkle() {
  if (miniSparksHold <= 0) return;
  const ArtSUK& a = Art();
  emitParticles(a.SnameM33, tower::uniform(140, 580), y + tower::uniform(-150, 150), a.miniSparksFXP);
  // Each spark uses up one unit, so a hold of 7 gives seven sparks, 2 to 9 frames apart.
  miniSparksHold -= 1;
  if (miniSparksHold > 0) arm(emitSpark, tower::framesBetween(2, 9));
}

void InvisEnemyFloorButton::onDraw(rt::Draw& d) {
  const EnemyVegas* b = battle();
  if (!b) return;
  // At least 1, so the divisions below never divide by zero.
  const double maxHp = std::max(b->maxHp[idd], 1);
  const double top = EnemyTowerControll::floorBaseLine(idd) - barAbove;
  d.sprite(spr_floorHealthBack, 0, {rt::screenMidX, top + barHigh / 2});
  // With a maximum of 80, a trailing value of 50 is 200 wide and 20 current hit points are 80
  // wide.
  const double trailing = std::clamp(barWide / maxHp * HpDelayDraw, 0.0, barWide);
  const double now = std::clamp(barWide / maxHp * b->curHp[idd], 0.0, barWide);
  // The red bar is drawn first, so only the part the current bar does not cover shows the recent
  // loss.
  d.spriteStretched(spr_floorsHealthBarRed, 0, {barX, top, trailing, barHigh});
  d.spriteStretched(spr_floorsHealthBar, 0, {barX, top, now, barHigh});
  d.sprite(spr_heartIcon, 0, {barX, top + barHigh / 2});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, rt::screenMidX, top + 6, realText(b->curHp[idd]) + "/" + realText(b->maxHp[idd]));
}
