// A whole battle played from the play screen: the lobby's attack button, the search, the
// opponent's hotel, strikes by taps on its floors until the end, the booked result and the
// way home.
#include <gtest/gtest.h>

#include "../tower/tower_game.h"
#include "attack/battle/ending_screen_result.h"
#include "attack/battle/enemy_vegas.h"
#include "attack/battle/hammer.h"
#include "attack/battle/invis_enemy_floor_button.h"
#include "attack/lobby/attack_mode_button.h"
#include "attack/lobby/attack_mode_tem.h"
#include "attack/lobby/lobby_buttons.h"
#include "attack/opponent/enemy_tower_controll.h"
#include "state/state_test_support.h"
#include "state/tiered_amount.h"

namespace {

// The opponent is not fixed by a seed here, so the test accepts a win or a defeat and works out
// what it expects from the battle's own Victory and stakes.
TEST(BattlePlay, FromTheLobbyToTheBookedResultByTaps) {
  TowerGame t(rt::osAndroid);
  t.start([](Controller& c) {
    c.CompletedFirstTutorial = 1;
    c.AttackLocked = 0;
    c.AttackIsUnlocked = 3;
    c.TutorialAttack = 0;
    c.InAttackTutorialVar = 0;
    c.ElectricAttackTutorialVar = 0;  // else the first strike's tutorial takes the screen at home
    c.ElectricityFeelShow = 1;
    c.ElectricLimit = 100;
    c.ElectricPower = 100;
    c.LightningBoltDamage = 38;
    c.myCrowns = c.myActualCrowns = 150;
  });
  rt::World& w = t.g.world();
  t.g.step(5);
  t.g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
  // The lobby panel has to come to rest before its attack button is looked up and tapped at its
  // position.
  ASSERT_TRUE(t.stepUntil(
      [&] { return w.first<AttackModeTem>() && w.first<AttackModeTem>()->Phase == temParent::atRest; }, 120));
  t.g.step(3);
  const FinalAttackButton* find = w.first<FinalAttackButton>();
  ASSERT_NE(find, nullptr);
  t.g.tap(find->x, find->y);
  ASSERT_TRUE(t.g.stepUntilScene("EnemyHotel", 200));
  t.g.step();
  ASSERT_TRUE(t.stepUntil([&] { return w.first<Hammer>() && w.first<Hammer>()->canAttack == 1; }, 200));
  // Cash is an amount plus a tier, so both are kept: a gain that moves up a tier can leave the
  // amount smaller than before.
  const double moneyBefore = Co().Money, moneyTierBefore = Co().MoneyMonada;

  // Strike the lowest standing floor until the battle is over.
  int strikes = 0;
  // The state leaves Wait when the battle ends. The cap of 10 stops the loop if it never does.
  while (w.first<EnemyVegas>()->State == Focus::Wait && strikes < 10) {
    const EnemyVegas& b = *w.first<EnemyVegas>();
    const InvisEnemyFloorButton* target = nullptr;
    w.forEach<InvisEnemyFloorButton>([&](InvisEnemyFloorButton& f) {
      // Keeps the first standing floor visited, so strikes stay on one floor until its hit points
      // reach 0 and then move to the next.
      if (!target && b.curHp[f.idd] > 0) target = &f;
    });
    ASSERT_NE(target, nullptr);
    const double before = Co().ElectricPower;
    t.g.tap(360, target->y);
    t.g.step(InvisEnemyFloorButton::strikeDelay + 1);
    // Each strike costs 25, so the charge runs 100, 75, 50, 25, 0 and the fourth strike uses up
    // the last of it.
    ASSERT_EQ(Co().ElectricPower, before - 25) << "strike " << strikes;
    ++strikes;
  }
  EXPECT_EQ(strikes, 4) << "100 electricity is four strikes";
  const EnemyVegas& b = *w.first<EnemyVegas>();
  EXPECT_EQ(Co().ElectricPower, 0);
  EXPECT_EQ(b.Victory, b.BattleStars >= 1 ? 1 : 0);
  // Signed change in crowns: a win ends at 150 + CrownsGet, a defeat at 150 - CrownsLose.
  const double stake = b.Victory ? b.CrownsGet : -b.CrownsLose;
  // A win adds 80 to a multiplier that starts at 0. A defeat leaves it at 0 rather than below.
  const double power = b.Victory ? 80 : 0;
  // Two bolts of 38 deal 76, so the first two of the four strikes are enough to bring this floor
  // down.
  ASSERT_EQ(b.curHp[0], 0) << "the first floor's hit points are below two bolts";
  EXPECT_FALSE(Co().Money == moneyBefore && Co().MoneyMonada == moneyTierBefore) << "the fallen floor paid";

  ASSERT_TRUE(t.stepUntil([&] { return w.count<EndingScreenResult>() == 1; }, 100));
  EXPECT_EQ(w.first<EndingScreenResult>()->Victory, b.Victory);
  EXPECT_EQ(Co().myActualCrowns, 150 + stake);
  EXPECT_EQ(Co().EnemyPowerMultiplier, power);
  // The file is read while the result panel is still up, so the booking must already be saved
  // before the player goes home.
  const auto saved = fileEntries(t.g.saveFileText());
  EXPECT_EQ(std::stod(saved.at("myActualCrowns")), 150 + stake);
  EXPECT_EQ(std::stod(saved.at("ElectricPower")), 0);
  EXPECT_EQ(std::stod(saved.at("EnemyPowerMultiplier")), power);
  EXPECT_EQ(std::stod(saved.at("Money")), Co().Money);

  // Home again: the battle counted once, the play screen back as it was left.
  ASSERT_TRUE(
      t.stepUntil([&] { return w.first<ReturnHomeButton>() && w.first<ReturnHomeButton>()->visible; }, 300));
  // Copied before the tap because the battle's objects, b among them, are gone once Play is
  // entered.
  const double money = Co().Money, moneyTier = Co().MoneyMonada, crowns = Co().myActualCrowns;
  t.g.tap(w.first<ReturnHomeButton>()->x, w.first<ReturnHomeButton>()->y);
  ASSERT_TRUE(t.g.stepUntilScene("Play", 60));
  t.g.step(5);
  EXPECT_EQ(w.count<Vegas>(), 1);
  EXPECT_EQ(w.count<EnemyVegas>(), 0);
  EXPECT_EQ(t.screen().State, Focus::Wait);
  EXPECT_EQ(Co().TotalBattlesPlayed, 1);
  // Either outcome may have happened, but the two counters together must show exactly one battle.
  EXPECT_EQ(Co().TotalBattlesWon + Co().TotalBattlesLost, 1);
  EXPECT_EQ(Co().myActualCrowns, crowns);
  // Checks for at least the earlier cash, not equality, across both amount and tier, so income on
  // the play screen does not fail it.
  EXPECT_TRUE(tieredCanBuy(Co().Money, Co().MoneyMonada, money, moneyTier))
      << "the cash kept the stolen money";
  EXPECT_EQ(std::stod(fileEntries(t.g.saveFileText()).at("TotalBattlesPlayed")), 1);
}

}  // namespace
