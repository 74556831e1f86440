// The battle scene: the opponent hotel and the battle controller alone, in that order, with
// their own scroller and none of the play screen's objects, clock or regeneration.
#include <gtest/gtest.h>

#include "attack/battle/end_attack_button.h"
#include "attack/electric/electric_icon.h"
#include "attack/lobby/attack_mode_button.h"
#include "attack/opponent/fake_upgrade_button.h"
#include "attack/opponent_game.h"
#include "journey/daily_rewards/daily_master.h"
#include "presentation/art_suk.h"
#include "presentation/focus_panel.h"
#include "presentation/screen_shake.h"
#include "tower/hud/gold_draw.h"
#include "tower/offline/idle_manager.h"
#include "tower/play/tower_skins.h"

namespace {

constexpr int h = 1;

class BattleScene : public testing::Test {
 protected:
  OpponentGame g;
  rt::World& world() { return g.t.g.world(); }
  const rt::ParticleType& type(int t) { return world().particles().type(t); }
};

TEST_F(BattleScene, HoldsTheHotelThenTheBattleAndNoPlayScreenObject) {
  Co().ElectricPower = 40;
  g.enter(1);
  EXPECT_LT(g.hotel().id, g.battle().id);
  EXPECT_EQ(world().count<Vegas>(), 0);
  EXPECT_EQ(world().count<playControll>(), 0);
  EXPECT_EQ(world().count<GoldDraw>(), 0);
  EXPECT_EQ(world().count<DailyMaster>(), 0);
  EXPECT_EQ(world().count<AttackModeButton>(), 0);
  EXPECT_EQ(world().count<ElectricIcon>(), 0);
  EXPECT_EQ(world().count<harlemShake>(), 1);
  EXPECT_EQ(world().count<EndAttackButton>(), 1);
  g.t.g.web().requests.clear();
  g.t.g.step(1300);
  EXPECT_TRUE(g.t.g.web().requests.empty());
  EXPECT_EQ(Co().ElectricPower, 40);
  EXPECT_EQ(world().count<Customer>(), 0);
}

// What the play screen's objects would answer is simply not done: the cash still grows,
// the main screen's focus is nobody's, and the shake goes to the scene's own shaker.
TEST_F(BattleScene, RaisingOnAKindWithNoInstanceDoesNothing) {
  g.enter(2, [](Controller& c) {
    c.Money = 100;
    c.MoneyMonada = 0;
  });
  Controller& c = Co();
  c.scr_addMoney(50, 0);
  EXPECT_EQ(c.Money, 150);
  setMainScreenState(Focus::Busy);
  EXPECT_FALSE(mainScreenWaits());
  addScreenShake(5);
  EXPECT_EQ(world().first<harlemShake>()->Shake, 5);
  g.t.g.step(3);
  EXPECT_EQ(world().sceneName(), "EnemyHotel");
}

TEST_F(BattleScene, TheHotelsScrollerWritesTheSharedOffset) {
  EnemyTowerControll& e = g.enter(3, [](Controller& c) { TowerGame::openFloors(c, 3); });
  EXPECT_EQ(massY, -197);
  EXPECT_EQ(e.ylimitS, -197);
  EXPECT_EQ(e.ylimit, 290 * e.totalFloors);
  g.t.g.drag(360, 300, 360, 500, 10);
  e.flickVelY = 0;
  g.t.g.step(2);  // the drawing and the floors follow the offset of the frame before
  EXPECT_GT(e.y, -197);
  EXPECT_EQ(massY, e.y);
  EXPECT_DOUBLE_EQ(e.ActualY, massY + 1477);
  const fakeUpgradeButton* b = world().first<fakeUpgradeButton>();
  ASSERT_NE(b, nullptr);
  EXPECT_DOUBLE_EQ(b->y, EnemyTowerControll::floorBaseLine(b->idd) + 161);
  e.flickVelY = 4000;
  g.t.g.step(30);
  EXPECT_EQ(e.y, e.ylimit);
  EXPECT_EQ(massY, e.ylimit);
}

// The opponent restyles the shared walls, roof and hotel stars to its look; the way home
// gives the player's tower its own back.
TEST_F(BattleScene, LeavingForPlayRestoresTheTowerLooks) {
  auto player = [](Controller& c) {
    TowerGame::openFloors(c, 2);
    c.TowerSkin[h] = 7;
    c.PrestigeLevel[h] = 5;
    c.hotelStars[h] = 4;
  };
  g.t.start(player);
  const ArtSUK& a = Art();
  const int walls[] = {a.floorSideLeftP, a.floorSideRightP, a.floorSideXLeftP, a.floorSideXRightP};
  rt::ParticleType before[4];
  for (int i = 0; i < 4; ++i) before[i] = type(walls[i]);
  const rt::ParticleType roof = type(a.CellingP), star = type(a.ActualHotelStarsP);
  EXPECT_EQ(before[0].picture, skinPictures(7).wall);
  EXPECT_EQ(star.sizeMin, 0.75);

  EnemyTowerControll& e = g.enter(4, [&](Controller& c) {
    player(c);
    c.PrestigeLevel[h] = 1;  // an opponent of the first level and a plainer look
    c.hotelStars[h] = 0;
  });
  EXPECT_EQ(type(a.floorSideLeftP).picture, skinPictures(e.hotelSkin).wall);
  EXPECT_DOUBLE_EQ(type(a.floorSideLeftP).yscale, (e.totalFloors + 1) * 1.207);
  EXPECT_EQ(type(a.CellingP).picture, skinPictures(e.hotelSkin).roof);
  EXPECT_EQ(type(a.ActualHotelStarsP).picture, hotelStarPicture(e.hotelRank));
  EXPECT_EQ(type(a.ActualHotelStarsP).sizeMin, 1);
  ASSERT_NE(type(a.CellingP).picture, roof.picture);

  Co().PrestigeLevel[h] = 5;
  g.t.g.step(3);
  const EndAttackButton* leave = world().first<EndAttackButton>();
  ASSERT_NE(leave, nullptr);
  g.t.g.tap(leave->x, leave->y);
  g.t.g.step();
  ASSERT_EQ(world().sceneName(), "Play");
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(type(walls[i]).picture, before[i].picture) << "wall " << i;
    EXPECT_DOUBLE_EQ(type(walls[i]).yscale, before[i].yscale) << "wall " << i;
    EXPECT_DOUBLE_EQ(type(walls[i]).xscale, before[i].xscale) << "wall " << i;
  }
  EXPECT_EQ(type(a.CellingP).picture, roof.picture);
  EXPECT_EQ(type(a.ActualHotelStarsP).picture, star.picture);
  EXPECT_EQ(type(a.ActualHotelStarsP).sizeMin, star.sizeMin);
  EXPECT_EQ(Co().AttackIdleDisable, 0);
}

// The battle blocks the offline report of the start of Play that follows it, and only that
// one: an absence after the way home opens its report as always.
TEST_F(BattleScene, AfterTheWayHomeTheNextAbsenceOpensItsReport) {
  g.enter(5);
  g.t.g.step(3);
  const EndAttackButton* leave = world().first<EndAttackButton>();
  ASSERT_NE(leave, nullptr);
  g.t.g.tap(leave->x, leave->y);
  g.t.g.step();
  ASSERT_EQ(world().sceneName(), "Play");
  EXPECT_EQ(world().count<IdleManager>(), 0);
  g.t.start([](Controller& c) {
    c.IdleManagerHold = 1;
    c.TotalSecsGoneHold = 900;
  });
  EXPECT_EQ(world().count<IdleManager>(), 1);
}

int stamped(rt::World& w, int layer, int type, double y) {
  int n = 0;
  for (const rt::Particle& p : w.particles().particles(layer)) n += p.type == type && p.y == y;
  return n;
}

// A fallen floor keeps its darkened plate and interior while the tower scrolls on; the
// floors still standing are drawn as they are.
TEST_F(BattleScene, AFallenFloorStaysDarkened) {
  EnemyTowerControll& e = g.enter(6, [](Controller& c) { TowerGame::openFloors(c, 2); });
  g.t.g.step(3);
  EnemyVegas& b = g.battle();
  for (int i = 0; i <= e.totalFloors; ++i) b.maxHp[i] = b.curHp[i] = 40;
  b.curHp[1] = 0;
  const ArtSUK& a = Art();
  for (int round = 0; round < 3; ++round) {
    g.t.g.drag(360, 300, 360, 420, 8);
    g.t.g.step(40);
    for (int i = 0; i <= e.totalFloors; ++i) {
      const double base = e.ActualY - 520 - 290 * i, down = i == 1;
      EXPECT_EQ(stamped(world(), a.SnameM14, a.BronzeLosingTemP, base + 202), down) << "floor " << i;
      EXPECT_EQ(stamped(world(), a.SnameM14, a.InsideFloorLoseP, base + 132), down) << "floor " << i;
      EXPECT_EQ(stamped(world(), a.SnameM14, e.BronzeTemId[i], base + 199), 1) << "floor " << i;
    }
  }
  EXPECT_GT(e.y, -197);
}

// Beyond the five tiers an opponent floor shows the diamond plate and the last business
// icon, and its button look-alike keeps the first tier's back.
TEST_F(BattleScene, ARankBeyondTheTiersShowsDiamondAndTheFirstTiersBack) {
  EnemyTowerControll& e = g.enter(8);
  e.FloorRank[0] = 6;
  e.FloorStars[0] = 3;
  e.styleOpponentFloors();
  g.t.g.step(2);
  const ArtSUK& a = Art();
  EXPECT_EQ(e.BronzeTemId[0], a.DiamondFloorTemP);
  EXPECT_EQ(e.SuperIcon[0], a.SuperIconP[30]);
  const fakeUpgradeButton* b = world().first<fakeUpgradeButton>();
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->idd, 0);
  EXPECT_EQ(b->MiniFloorBack, 0);
  EXPECT_EQ(b->BusinessSize, 1.1);
}

}  // namespace
