// How a battle ends and what it books: stars and victory from the damage, the end's
// sequence, crowns, difficulty, season stars, and what reaches the save file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "attack/battle/end_attack_button.h"
#include "attack/battle/ending_screen_result.h"
#include "attack/battle_game.h"
#include "shop/offers/inferno_offer_3x_ad.h"
#include "shop/sales/super_sale_ad.h"
#include "state/telemetry.h"

namespace fs = std::filesystem;

namespace {

// One battle: hp holds each floor's hit points, and struck lists the floors hit, in order. A
// strike costs 25 electricity, so 25 pays for one and 50 for two.
struct EndCase {
  const char* name;
  std::vector<int> hp;
  double bolt, electricity;
  std::vector<int> struck;
  int victory, stars;
};

class BattleEnd : public testing::TestWithParam<EndCase> {};

// Each case has to end its battle with its last strike, by running out of electricity or by
// felling every floor, because the result panel must be armed afterwards.
TEST_P(BattleEnd, StarsAndVictoryFollowTheDamage) {
  const EndCase& k = GetParam();
  BattleGame g;
  g.enterWith(11, k.electricity, [&](Controller& c) { c.LightningBoltDamage = k.bolt; });
  ASSERT_TRUE(g.waitForHammer());
  g.setHitPoints(k.hp);
  for (int f : k.struck) g.strike(f);
  const EnemyVegas& b = g.battle();
  EXPECT_EQ(b.Victory, k.victory);
  EXPECT_EQ(b.BattleStars, k.stars);
  const int flags[] = {b.BattleStar1FX, b.BattleStar2FX, b.BattleStar3FX};
  // A flag at 0 belongs to a star that was earned and 1 to one that was not, so a battle with two
  // stars reads 0, 0, 1.
  for (int s = 0; s < 3; ++s) EXPECT_EQ(flags[s], s < k.stars ? 0 : 1) << "burst of star " << s + 1;
  EXPECT_EQ(b.State, Focus::Busy) << "the battle is over";
  EXPECT_TRUE(b.armed(EnemyVegas::openResultPanel));
}

// The first three cases share 200 hit points. A bolt of 98 makes 49 percent and one of 100 makes
// 50. In the third, a bolt of 100 on a floor with 60 counts only 60, so 60 + 100 gives 80 percent.
// The last fells both floors for 50 of its 100 electricity, so the end there comes from the damage
// and not from an empty store.
INSTANTIATE_TEST_SUITE_P(
    Battle, BattleEnd,
    testing::Values(EndCase{"OutOfElectricityAt49PercentLoses", {100, 100}, 98, 25, {0}, 0, 0},
                    EndCase{"OutOfElectricityAt50PercentWinsOneStar", {100, 100}, 100, 25, {0}, 1, 1},
                    EndCase{"OutOfElectricityAt80PercentWinsTwoStars", {60, 140}, 100, 50, {0, 1}, 1, 2},
                    EndCase{"EveryFloorDownWinsThreeWithElectricityLeft", {20, 20}, 38, 100, {0, 1}, 1, 3}),
    [](const auto& i) { return std::string(i.param.name); });

// Over at once for the player's taps, the display gone after 75 frames, booked after 90.
TEST(BattleEndSequence, HidesTheHudThenBooksAndOpensTheResult) {
  BattleGame g;
  // Electricity for a single strike, so the one tap below ends the battle.
  g.enterWith(12, 25);
  ASSERT_TRUE(g.waitForHammer());
  g.setHitPoints({100, 100});
  g.tapFloor(0);
  // A tapped strike lands only after its delay. Stepping past it makes the frame taken next the
  // end of the battle and not the moment of the tap.
  g.t.g.step(InvisEnemyFloorButton::strikeDelay);
  const long end = g.t.g.world().frame();
  EnemyVegas& b = g.battle();
  ASSERT_EQ(b.State, Focus::Busy);
  EXPECT_FALSE(g.hammer()->visible);
  // The limit of 100 frames only stops a hang; the exact count is checked on the next line.
  ASSERT_TRUE(g.t.stepUntil([&] { return b.BattleEnded == 1; }, 100));
  EXPECT_EQ(g.t.g.world().frame() - end, 75);
  EXPECT_FALSE(g.t.g.drewText("Overall Damage 0%"));
  ASSERT_TRUE(g.t.stepUntil([&] { return g.t.g.world().count<EndingScreenResult>() == 1; }, 100));
  EXPECT_EQ(g.t.g.world().frame() - end, 90);
  EXPECT_EQ(g.t.g.world().first<EndingScreenResult>()->Victory, 0);
}

struct BookingCase {
  const char* name;
  std::function<void(Controller&)> setup;
  double bolt;                                        // 100 wins with one star, 98 loses
  double power, actualCrowns, seasonStars, seasonOn;  // crowns -1: as the battle's stake says
};

// Runs one battle of a single strike per case and compares the Controller and the save file with
// what they held before it.
class Booking : public testing::TestWithParam<BookingCase> {};

// Crowns go through the rank settle, the difficulty moves and never below 0, and the season
// opens on the third win, whose stars already count. All of it, with the battle counted, is
// in the ending strike's own write; the result panel only shows it.
TEST_P(Booking, BooksTheResultInTheEndingStrikesWrite) {
  const BookingCase& k = GetParam();
  BattleGame g;
  g.enterWith(13, 25, [&](Controller& c) {
    c.myCrowns = c.myActualCrowns = 150;
    c.LightningBoltDamage = k.bolt;
    // Runs last so that a case can replace the values set above, as the one that starts with only
    // 3 crowns does.
    k.setup(c);
  });
  ASSERT_TRUE(g.waitForHammer());
  g.setHitPoints({100, 100});
  const EnemyVegas& b = g.battle();
  const Controller& c = Co();
  // Taken before the strike, because the case's setup may have changed the starting values and the
  // checks below compare differences.
  const double crowns = c.myActualCrowns, season = c.SeasonStars, total = c.TotalSeasonStars;
  const double played = c.TotalBattlesPlayed, won = c.TotalBattlesWon, lost = c.TotalBattlesLost;
  // Uses up the 25 electricity, so this strike is also the ending one.
  g.strike(0);
  ASSERT_EQ(g.t.g.world().count<EndingScreenResult>(), 0) << "the panel comes later";
  // An expectation of 0 crowns is a real one, so only a negative value falls back to the battle's
  // own stake.
  const double want =
      k.actualCrowns >= 0 ? k.actualCrowns : crowns + (b.Victory ? b.CrownsGet : -b.CrownsLose);
  EXPECT_EQ(c.myActualCrowns, want);
  EXPECT_EQ(c.EnemyPowerMultiplier, k.power);
  EXPECT_EQ(c.SeasonPassOn, k.seasonOn);
  EXPECT_EQ(c.SeasonStars - season, k.seasonStars);
  EXPECT_EQ(c.TotalSeasonStars - total, k.seasonStars);
  EXPECT_EQ(c.StarFXCarry, k.seasonStars) << "the stars fly in at home";
  EXPECT_EQ(c.ElectricityFeelShow, 1);
  // The file is read before any wait for the panel, so these values must have been written with
  // the strike.
  EXPECT_EQ(g.saved("EnemyPowerMultiplier"), k.power);
  EXPECT_EQ(g.saved("myActualCrowns"), want);
  EXPECT_EQ(g.saved("SeasonStars"), season + k.seasonStars);
  EXPECT_EQ(g.saved("ElectricityFeelShow"), 1);
  EXPECT_EQ(g.saved("ElectricPower"), 0);
  EXPECT_EQ(g.saved("TotalBattlesPlayed"), played + 1);
  // Victory is 0 or 1, so exactly one of the two counters goes up.
  EXPECT_EQ(g.saved("TotalBattlesWon"), won + b.Victory);
  EXPECT_EQ(g.saved("TotalBattlesLost"), lost + 1 - b.Victory);

  ASSERT_TRUE(g.t.stepUntil([&] { return g.t.g.world().count<EndingScreenResult>() == 1; }, 100));
  EXPECT_EQ(g.t.g.world().first<EndingScreenResult>()->Victory, b.Victory);
  // A few frames with the panel open, enough to show a second booking if it made one.
  g.t.g.step(5);
  EXPECT_EQ(c.myActualCrowns, want);
  EXPECT_EQ(c.TotalBattlesPlayed, played + 1) << "the panel counts nothing";
  EXPECT_EQ(c.TotalBattlesWon + c.TotalBattlesLost, won + lost + 1);
}

// A win raises the difficulty by 80, as from 160 to 240. A defeat lowers it by 95, as from 200 to
// 105, and stops at 0. Crowns stop at 0 as well: a defeat with 3 held leaves none.
INSTANTIATE_TEST_SUITE_P(
    Battle, Booking,
    testing::Values(BookingCase{"FirstWin", [](Controller&) {}, 100, 80, -1, 0, 0},
                    BookingCase{"ThirdWinOpensTheSeasonWithItsStars",
                                [](Controller& c) {
                                  // Two earlier wins make this battle the third.
                                  c.TotalBattlesWon = 2;
                                  c.EnemyPowerMultiplier = 160;
                                },
                                100, 240, -1, 1, 1},
                    BookingCase{"WinWithEveryTierUnlockedAddsNoStars",
                                [](Controller& c) {
                                  c.TotalBattlesWon = 5;
                                  // The season is already open, so only the unlocked tiers can be
                                  // the reason that no stars are added.
                                  c.SeasonPassOn = 1;
                                  c.RewardTiersUnlocked = 15;
                                },
                                100, 80, -1, 0, 1},
                    BookingCase{"DefeatFromZeroStaysAtZero", [](Controller&) {}, 98, 0, -1, 0, 0},
                    BookingCase{"DefeatLowersTheDifficulty",
                                [](Controller& c) { c.EnemyPowerMultiplier = 200; }, 98, 105, -1, 0, 0},
                    BookingCase{"DefeatTakesNoMoreCrownsThanHeld",
                                [](Controller& c) { c.myCrowns = c.myActualCrowns = 3; }, 98, 0, 0, 0, 0}),
    [](const auto& i) { return std::string(i.param.name); });

// One battle to be counted: its tutorial state, the battles played before it, and the save key and
// telemetry texts that its result should touch.
struct CountCase {
  const char* name;
  int tutorial;
  double playedBefore, bolt;  // 100 wins, 98 loses
  const char* counter;        // its save key
  const char* field;          // and its telemetry field
  const char* path;
};

class BattleCount : public testing::TestWithParam<CountCase> {};

// Looks for the text anywhere in any recorded call, so a check can name just a path or a field
// with its value.
bool sent(BattleGame& g, const std::string& call) {
  for (const std::string& c : g.t.g.telemetry().calls)
    if (c.find(call) != std::string::npos) return true;
  return false;
}

// The battle is counted and reported with its booking, and the first one, won or lost, ends
// the attack tutorial there; its panel shows no offer even with both offers on.
TEST_P(BattleCount, IsCountedAndReportedWithItsBooking) {
  const CountCase& k = GetParam();
  BattleGame g;
  g.enterWith(18, 25, [&](Controller& c) {
    c.TutorialAttack = k.tutorial;
    c.TotalBattlesPlayed = k.playedBefore;
    c.InfernoOfferOn = 1;
    c.SuperSaleUnlocked = 1;
    c.LightningBoltDamage = k.bolt;
  });
  ASSERT_TRUE(g.waitForHammer());
  g.setHitPoints({100, 100});
  g.strike(0);
  EXPECT_EQ(g.saved("TotalBattlesPlayed"), k.playedBefore + 1);
  // Wins and losses start from 0 here even when earlier battles are set, so the result's counter
  // must read 1.
  EXPECT_EQ(g.saved(k.counter), 1);
  // A missing key becomes NAN, and a sum with NAN equals nothing, so the check fails unless both
  // counters are in the file.
  EXPECT_EQ(g.saved("TotalBattlesWon").value_or(NAN) + g.saved("TotalBattlesLost").value_or(NAN), 1);
  EXPECT_EQ(g.saved("TutorialAttack"), 0);
  EXPECT_TRUE(sent(g, "Total Battles Played|" + telemetryText(k.playedBefore + 1)));
  EXPECT_TRUE(sent(g, k.path));
  EXPECT_TRUE(sent(g, std::string(k.field) + "|1"));
  // The two tutorial reports must appear in a tutorial battle and must be absent from a later one.
  EXPECT_EQ(sent(g, "1st Battle Ended"), k.tutorial == 1);
  EXPECT_EQ(sent(g, "Tutorial Battle Ended|"), k.tutorial == 1);
  ASSERT_TRUE(g.t.stepUntil([&] { return g.t.g.world().count<EndingScreenResult>() == 1; }, 100));
  // Gives the opened panel a second's worth of frames in which an offer could still appear.
  g.t.g.step(60);
  const int offers = g.t.g.world().count<InfernoOffer_3xAD>() + g.t.g.world().count<SuperSaleAd>();
  // From the third battle on exactly one offer opens, although both are on. With 4 played before,
  // this is the fifth and shows one; a first battle shows none.
  EXPECT_EQ(offers, k.playedBefore + 1 >= 3 ? 1 : 0);
  EXPECT_EQ(Co().TotalBattlesPlayed, k.playedBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Battle, BattleCount,
                         testing::Values(CountCase{"FirstBattleWon", 1, 0, 100, "TotalBattlesWon",
                                                   "Total Battles Won", "Battle Won"},
                                         CountCase{"FirstBattleLost", 1, 0, 98, "TotalBattlesLost",
                                                   "Total Battles Lost", "Battle Lost"},
                                         CountCase{"LaterBattleLeavesTheTutorialAlone", 0, 4, 100,
                                                   "TotalBattlesWon", "Total Battles Won", "Battle Won"}),
                         [](const auto& i) { return std::string(i.param.name); });

// Starts from values that a booking would visibly change, then leaves by the button and expects
// each of them untouched.
TEST(BattleBooking, LeavingBeforeTheFirstStrikeBooksNothing) {
  BattleGame g;
  g.enterWith(14, 100, [](Controller& c) {
    c.myCrowns = c.myActualCrowns = 150;
    // Well above 0, so a win and a defeat would both move it.
    c.EnemyPowerMultiplier = 160;
    // A booking sets this to 1, so finding it still 0 later shows that none took place.
    c.ElectricityFeelShow = 0;
  });
  ASSERT_TRUE(g.waitForHammer());
  const double played = Co().TotalBattlesPlayed;
  const EndAttackButton* leave = g.t.g.world().first<EndAttackButton>();
  ASSERT_NE(leave, nullptr);
  g.t.g.tap(leave->x, leave->y);
  g.t.g.step();
  ASSERT_EQ(g.t.g.world().sceneName(), "Play");
  const Controller& c = Co();
  EXPECT_EQ(c.myActualCrowns, 150);
  EXPECT_EQ(c.myCrowns, 150);
  EXPECT_EQ(c.EnemyPowerMultiplier, 160);
  EXPECT_EQ(c.TotalBattlesPlayed, played);
  EXPECT_EQ(c.ElectricityFeelShow, 0);
  // Still full, so leaving costs no electricity either.
  EXPECT_EQ(c.ElectricPower, 100);
}

// The game closed mid-battle: the next start keeps every strike that landed, electricity
// and money alike, and refunds none.
TEST(BattleSave, AGameClosedMidBattleKeepsItsStrikes) {
  // The process number keeps test runs that go on at the same time out of each other's save files.
  const fs::path dir = fs::temp_directory_path() / ("battle_save_" + std::to_string(getpid()));
  // Clears what an earlier run with the same number may have left, since an old save would change
  // the start.
  fs::remove_all(dir);
  fs::create_directories(dir);
  double electricity = 0, money = 0;
  {
    // Lives in its own block so that this game is gone before the second one opens the same
    // directory.
    BattleGame g(dir.string());
    EnemyTowerControll& e = g.enterWith(15, 100, [](Controller& c) {
      c.Money = 1000;
      c.MoneyMonada = 0;
      c.Saving();  // as the lobby leaves it
    });
    ASSERT_TRUE(g.waitForHammer());
    // The first floor falls to the strike and pays its loot, while the second still stands and
    // keeps the battle from ending.
    g.setHitPoints({20, 60});
    e.FloorLoot[0] = 25'000;
    e.FloorLootMonada[0] = 0;
    g.strike(0);
    electricity = Co().ElectricPower;
    money = Co().Money;
    // One strike takes 25 of the 100 electricity, and the loot of 25000 joins the 1000 held.
    ASSERT_EQ(electricity, 75);
    ASSERT_EQ(money, 26'000);
    // Nothing may be waiting to book, or this would test an ended battle and not one cut short.
    ASSERT_EQ(g.battle().armed(EnemyVegas::openResultPanel), false);
  }
  {
    BattleGame again(dir.string());
    EXPECT_EQ(again.t.g.world().sceneName(), "Play");
    EXPECT_NEAR(Co().ElectricPower, electricity, 1) << "what regenerates since the start, and no refund";
    // Together with the line above this allows 75 to 76. A refunded strike would give 100 and
    // fail.
    EXPECT_GE(Co().ElectricPower, electricity);
    EXPECT_EQ(Co().Money, money);
  }
  fs::remove_all(dir);
}

TEST(BattleTutorial, TheFirstBattleWaitsForItsBoxAndWritesItsKeyAtOnce) {
  BattleGame g;
  g.enterWith(16, 100, [](Controller& c) { c.InAttackTutorialVar = 1; });
  const EnemyVegas& b = g.battle();
  EXPECT_EQ(b.State, Focus::Busy);
  // The variable clears while the box is still open, so the focus check after it shows that the
  // two are separate steps.
  EXPECT_TRUE(g.t.stepUntil([&] { return Co().InAttackTutorialVar == 0; }, 70));
  EXPECT_EQ(b.State, Focus::Busy) << "the box holds the battle until it is read";
  // The key in the file has no Var at its end. Reading the file's text shows that the change was
  // written and not only held in memory.
  EXPECT_EQ(fileEntries(g.t.g.saveFileText()).at("InAttackTutorial"), "0");
}

// The play screen's sale clock does not run here, so the battle's own counts on and can
// start the next sale.
TEST(BattleSuperSale, KeepsCountingAndStartsTheNextSale) {
  BattleGame g;
  g.enterWith(17, 100, [](Controller& c) {
    c.SuperSaleUnlocked = 1;
    c.SuperSaleSet = 1;
    c.SuperSaleMins = 0;
    // One second is left on the sale, and 60 frames make a second: the first wait brings it to 0,
    // the second starts the new sale and the third counts that one down.
    c.SuperSaleSecs = 1;
  });
  g.t.g.step(60);
  EXPECT_EQ(Co().SuperSaleSecs, 0);
  g.t.g.step(60);
  EXPECT_EQ(Co().SuperSaleSet, 1);
  // The new sale shows 29:59 at this point, and 58 seconds after the next wait proves that its
  // clock is running.
  EXPECT_EQ(Co().SuperSaleMins, 29);
  EXPECT_EQ(Co().SuperSaleSecs, 59);
  g.t.g.step(60);
  EXPECT_EQ(Co().SuperSaleSecs, 58);
}

}  // namespace
