// A save file damaged anywhere: every count, index, level and limit loads held to the
// range its field gives, the manager's hours to what his level bought, and the game plays
// on from it. Under the sanitizer preset the run also proves that no damaged number
// reaches a cast or a sum that is undefined.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "harness/game_harness.h"
#include "harness/loaded_lines.h"
#include "state/controller.h"
#include "state/time_away.h"
#include "state_test_support.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/hud/gold_draw.h"
#include "tower/offline/idle_manager.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {

using Walk = FieldTable::Walk;

// Every number key the game reads, whatever family reads it.
template <class F>
void forEachReadNumber(const Controller& c, F&& fn) {
  std::string key;
  auto visit = [&](const Element& e) {
    if (!e.num()) return;
    FieldTable::composeKey(key, e.field.readKey ? e.field.readKey : e.field.name, e);
    fn(key, e);
  };
  for (Family f : loadingOrder) c.fieldTable().forEach(f, Walk::reading, visit);
  c.fieldTable().forEach(Family::dailyRewards, Walk::reading, visit);
}

// The file with one text for every number key, but for the keys given their own.
std::string fileWithEveryNumber(const std::string& value,
                                const std::map<std::string, std::string>& own = {}) {
  Controller probe;
  std::string body = "[EX1]\n";
  forEachReadNumber(probe, [&](const std::string& key, const Element&) {
    const auto it = own.find(key);
    body += key + "=" + (it == own.end() ? value : it->second) + "\n";
  });
  return body;
}

// Every feature unlocked and running, so that the damaged numbers reach the code of each:
// the starter pack, season pass, gold card, boosters, sales, adverts, renovation, attack,
// and an offline report held for this start.
std::map<std::string, std::string> everyFeatureOn() {
  std::map<std::string, std::string> on;
  for (const char* flag : {"StarterPackOn",
                           "SeasonPassOn",
                           "GoldCreditCardUnlocked",
                           "GoldCreditCardOn",
                           "FunSalesUnLocked",
                           "SuperSaleUnlocked",
                           "SuperSaleOn",
                           "UnlockInventory",
                           "ShopUnlocked",
                           "DailyRewardsUnlocked",
                           "CanReceiveDailyReward",
                           "PiggyBankUnlocked",
                           "AttackIsUnlocked",
                           "ShieldUIIsOn",
                           "PremiumCampaignOn",
                           "InfernoOfferOn",
                           "UnlockedEpicUpgrades",
                           "AchievementsUnlocked",
                           "ManagerOn",
                           "PrestigeBuilding1",
                           "CompletedFirstTutorial",
                           "IdleManagerHold"})
    on[flag] = "1";
  on["AttackLocked"] = "0";
  for (int k = 1; k <= boosterKinds; ++k) on["BoostBadgeOn" + std::to_string(k)] = "1";
  return on;
}

// Loads the file, checks every ranged number held, and plays on: the tower, a floor's
// panel and its buttons, a restart of the scene.
void playsOnFrom(const std::string& file) {
  GameHarness g;
  writeRawFile(g.saveFilePath(), file);
  g.bootToPlay();
  g.step(120);

  Controller& c = Co();
  forEachReadNumber(c, [&](const std::string& key, const Element& e) {
    if (!e.field.ranged()) return;
    EXPECT_GE(*e.num(), e.field.low) << key;
    EXPECT_LE(*e.num(), e.field.high) << key;
  });
  EXPECT_LE(c.GeneralManagerOfflineTime, c.GeneralManagerLv < 1 ? 0 : 8 + 3 * (c.GeneralManagerLv - 1));
  EXPECT_EQ(c.curHotel, 1);

  Vegas& screen = *g.world().first<Vegas>();
  screen.y = 700 - (tower::totalHeight - tower::BotHeight + 160);
  g.step(2);
  const GoldDraw* gd = g.world().first<GoldDraw>();
  ASSERT_NE(gd, nullptr);
  if (const upgradeButton* b = g.world().find<upgradeButton>(gd->UpgradeButtonID[0])) g.tap(b->x, b->y);
  g.step(60);
  g.world().restartScene();
  g.step(600);
  EXPECT_EQ(g.world().sceneName(), "Play");
}

struct Extreme {
  const char* name;
  const char* text;
};

class DamagedSave : public ::testing::TestWithParam<Extreme> {};

TEST_P(DamagedSave, EveryNumberAtAnExtremeLoadsHeldAndThePlayGoesOn) {
  playsOnFrom(fileWithEveryNumber(GetParam().text));
}

// The same with every feature on, where the held numbers reach the features' own code.
TEST_P(DamagedSave, EveryNumberAtAnExtremeWithEveryFeatureOnLoadsHeldAndThePlayGoesOn) {
  playsOnFrom(fileWithEveryNumber(GetParam().text, everyFeatureOn()));
}

INSTANTIATE_TEST_SUITE_P(Extremes, DamagedSave,
                         ::testing::Values(Extreme{"Huge", "1e300"}, Extreme{"HugeBelowZero", "-1e300"},
                                           Extreme{"PastTheLargestInt", "2147483648"},
                                           Extreme{"BelowTheSmallestInt", "-2147483649"},
                                           Extreme{"Fraction", "0.5"}, Extreme{"FarBelowZero", "-1e18"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Single keys, each alone in the file: the value each range or table holds it to.
TEST(DamagedSaveValues, AreHeldToTheirFieldsRangeAndTable) {
  struct Case {
    const char* file;
    const char* what;
    double (*got)(const Controller&);
    double want;
  };
  const Case cases[] = {
      {"curFloors1=1e300\n", "curFloors", [](const Controller& c) { return c.curFloors[1]; }, 7},
      {"totalFloors1=-1e300\n", "totalFloors", [](const Controller& c) { return c.totalFloors[1]; }, 0},
      {"BronzeTemLevel13=2147483648\n", "BronzeTemLevel",
       [](const Controller& c) { return c.BronzeTemLevel[1][3]; }, 5},
      {"FloorStars10=-3\n", "FloorStars", [](const Controller& c) { return c.FloorStars[1][0]; }, 0},
      {"EpicServeLevel12=1e300\n", "EpicServeLevel",
       [](const Controller& c) { return c.EpicServeLevel[1][2]; }, 5},
      {"epicUpgradesLevel17=9\n", "epicUpgradesLevel",
       [](const Controller& c) { return c.epicUpgradesLevel[1][7]; }, 4},
      {"TowerSkin1=15\n", "TowerSkin", [](const Controller& c) { return c.TowerSkin[1]; }, 14},
      {"TowerSkin1=14\n", "an event skin", [](const Controller& c) { return c.TowerSkin[1]; }, 14},
      {"PrestigeLevel1=1e300\n", "PrestigeLevel", [](const Controller& c) { return c.PrestigeLevel[1]; },
       farCeiling},
      {"PrestigeLevel1=-2147483649\n", "PrestigeLevel",
       [](const Controller& c) { return c.PrestigeLevel[1]; }, 1},
      {"FloorTotalLevel12=2549\n", "the level cap",
       [](const Controller& c) { return c.FloorTotalLevel[1][2]; }, 2549},
      {"FloorTotalLevel12=2550\n", "FloorTotalLevel",
       [](const Controller& c) { return c.FloorTotalLevel[1][2]; }, 2549},
      {"TotalSpot14=99\n", "TotalSpot", [](const Controller& c) { return c.TotalSpot[1][4]; }, 8},
      {"PrestigeMins1=75\n", "PrestigeMins", [](const Controller& c) { return c.PrestigeMins[1]; }, 59},
      {"MaxHotelSkinBar=0\n", "MaxHotelSkinBar", [](const Controller& c) { return c.MaxHotelSkinBar; }, 3},
      {"PiggyBankCapacity=1e9\n", "PiggyBankCapacity",
       [](const Controller& c) { return c.PiggyBankCapacity; }, 1000},
      {"PiggyBankDiamonds=1e9\n", "PiggyBankDiamonds",
       [](const Controller& c) { return c.PiggyBankDiamonds; }, 1000},
      {"ExtraHoursOffline=1e6\n", "ExtraHoursOffline",
       [](const Controller& c) { return c.ExtraHoursOffline; }, 0},
      {"curHotel=99\n", "curHotel", [](const Controller& c) { return c.curHotel; }, 1},
      // Numbers the features cast to whole numbers or count down.
      {"TotalSecsGoneHold=1e308\n", "a held report of a far-off time",
       [](const Controller& c) { return c.TotalSecsGoneHold; }, timeAwayCeiling},
      {"TotalSeasonStars=2147483648\n", "TotalSeasonStars",
       [](const Controller& c) { return c.TotalSeasonStars; }, farCeiling},
      {"SeasonStars=-2147483649\n", "SeasonStars", [](const Controller& c) { return c.SeasonStars; }, 0},
      // The difficulty scales the opponent's hit points, which are whole numbers.
      {"EnemyPowerMultiplier=1e12\n", "EnemyPowerMultiplier",
       [](const Controller& c) { return c.EnemyPowerMultiplier; }, farCeiling},
      // Ranks past the table's last name keep counting.
      {"myCrownsRank=35\n", "a rank past the table", [](const Controller& c) { return c.myCrownsRank; }, 35},
      {"myCrowns=1e300\n", "myCrowns", [](const Controller& c) { return c.myCrowns; }, 99},
      {"StartPackHours=1e300\n", "StartPackHours", [](const Controller& c) { return c.StartPackHours; }, 23},
      {"CurrentAdMultiplier=1e300\n", "CurrentAdMultiplier",
       [](const Controller& c) { return c.CurrentAdMultiplier; }, 25},
      // The manager's hours: at most what his level bought, 8 for the hire and 3 an upgrade.
      {"GeneralManagerOfflineTime=1e6\n", "hours without a manager",
       [](const Controller& c) { return c.GeneralManagerOfflineTime; }, 0},
      {"GeneralManagerLv=3\nGeneralManagerOfflineTime=1e6\n", "hours at level 3",
       [](const Controller& c) { return c.GeneralManagerOfflineTime; }, 14},
      {"GeneralManagerLv=3\nGeneralManagerOfflineTime=11\n", "hours a level 3 holds",
       [](const Controller& c) { return c.GeneralManagerOfflineTime; }, 11},
      {"GeneralManagerLv=1e300\n", "GeneralManagerLv", [](const Controller& c) { return c.GeneralManagerLv; },
       farCeiling},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(loadedFromLines(k.file, k.got), k.want) << k.what << " from " << k.file;
  }
}

// A file with 1e6 manager hours and no manager pays the two hours of any absence without one.
TEST(DamagedSaveValues, ManagerHoursWithoutTheLevelPayTwoHoursOfAnAbsence) {
  GameHarness g;
  g.bootToPlay();
  g.step(5);
  std::string text = g.saveFileText();
  const std::string key = "GeneralManagerOfflineTime=0\n";
  const size_t at = text.find(key);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, key.size(), "GeneralManagerOfflineTime=1000000\n");
  writeRawFile(g.saveFilePath(), text);

  GameHarness again(GameHarness::Options{rt::osAndroid, true, g.dataDir()});
  again.advanceClock(10 * 24 * 3600);
  again.bootToPlay();
  ASSERT_TRUE(again.stepUntilScene("Play"));
  IdleManager* report = nullptr;
  for (int i = 0; i < 60 && !report; ++i, again.step()) report = again.world().first<IdleManager>();
  ASSERT_NE(report, nullptr);
  again.step(5);
  EXPECT_EQ(report->LimitSeconds, 7200);
  EXPECT_EQ(report->TotalSecsGone, 7200);
}

}  // namespace
