// A game killed during a battle or in the frames after its end: a battle that had a strike
// is booked exactly once, at its end or, when the game closed before the end, at the next
// start by the end rule as it stood; a battle left before its first strike books nothing.
#include <gtest/gtest.h>

#include <unistd.h>
#include <csignal>
#include <string>
#include <vector>

#include "attack/battle_game.h"
#include "attack/season_stars/pvp_star_store_manager.h"
#include "harness/killed_game.h"
#include "presentation/toasts.h"

namespace {

constexpr int failedBeforeTheKill = 3;
constexpr double startCrowns = 150, startPower = 160;

// What the killed battle had at stake, as its game told the parent before it died.
struct Stake {
  int get = 0, lose = 0;
};

enum class Booked { nothing, win, defeat };

struct KillCase {
  const char* name;
  int tutorial;
  std::vector<int> hp;
  double bolt, electricity;
  std::vector<int> struck;
  int framesAfter;  // frames the game ran after the last strike
  Booked booked;
  int stars;           // season stars a win adds
  bool bookedAtStart;  // the next start books it and says so
};
void PrintTo(const KillCase& k, std::ostream* os) { *os << k.name; }

// The child: a phone game on the folder plays the case's strikes, tells the stake, gets
// every save to the disk and kills itself.
[[noreturn]] void fightAndDie(const std::string& dir, const KillCase& k, int out) {
  BattleGame g(dir);
  g.enterWith(21, k.electricity, [&](Controller& c) {
    c.TutorialAttack = k.tutorial;
    c.myActualCrowns = startCrowns;  // rank 2 with 50
    c.myCrownsRank = 2;
    c.myCrowns = 50;
    c.EnemyPowerMultiplier = startPower;
    c.LightningBoltDamage = k.bolt;
    c.SeasonPassOn = 1;
    c.SeasonStars = 0;
    c.Saving();  // as the lobby leaves it
  });
  if (!g.waitForHammer()) _exit(failedBeforeTheKill);
  g.setHitPoints(k.hp);
  for (int f : k.struck) g.strike(f);
  g.t.g.step(k.framesAfter);
  const Stake s{g.battle().CrownsGet, g.battle().CrownsLose};
  if (write(out, &s, sizeof s) != sizeof s) _exit(failedBeforeTheKill);
  g.t.g.platform().ini->flush();
  raise(SIGKILL);
  _exit(failedBeforeTheKill);
}

using KilledInABattle = killed_game::KilledGameTest<KillCase>;

TEST_P(KilledInABattle, TheBattleIsBookedOnce) {
  const KillCase& k = GetParam();
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) fightAndDie(dir, k, pipeEnds[1]);
  close(pipeEnds[1]);
  Stake stake;
  const bool told = read(pipeEnds[0], &stake, sizeof stake) == sizeof stake;
  close(pipeEnds[0]);
  ASSERT_TRUE(killed_game::endedByItsKill(child));
  ASSERT_TRUE(told) << "the child never told its stakes";
  ASSERT_GE(stake.get, 1);
  ASSERT_GE(stake.lose, 1);

  const bool won = k.booked == Booked::win, counted = k.booked != Booked::nothing;
  const double crowns = startCrowns + (won ? stake.get : k.booked == Booked::defeat ? -stake.lose : 0);
  const double power = startPower + (won ? 80 : k.booked == Booked::defeat ? -95 : 0);
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    GameHarness g({rt::osAndroid, true, dir});
    g.bootToPlay();
    g.step(2);
    const Controller& c = Co();
    EXPECT_EQ(c.myActualCrowns, crowns);
    EXPECT_EQ(c.myCrownsRank * 100 - 100 + c.myCrowns, crowns) << "the rank follows the crowns";
    EXPECT_EQ(c.EnemyPowerMultiplier, power);
    EXPECT_EQ(c.TotalBattlesPlayed, counted ? 1 : 0);
    EXPECT_EQ(c.TotalBattlesWon, won ? 1 : 0);
    EXPECT_EQ(c.TotalBattlesLost, k.booked == Booked::defeat ? 1 : 0);
    EXPECT_EQ(c.TutorialAttack, counted ? 0 : k.tutorial) << "the tutorial battle ends with its booking";
    EXPECT_EQ(c.SeasonStars, won ? k.stars : 0);
    EXPECT_EQ(c.ElectricityFeelShow, counted ? 1 : 0);
    EXPECT_EQ(g.world().count<PvPStarStoreManager>(), 0) << "a battle booked at a start flies no stars";
    EXPECT_EQ(g.world().count<BattleCountedUI>(), k.bookedAtStart && start == 1 ? 1 : 0)
        << "the play screen says so once";
    const auto saved = fileEntries(g.saveFileText());
    EXPECT_EQ(std::stod(saved.at("myActualCrowns")), crowns);
    EXPECT_EQ(std::stod(saved.at("TotalBattlesPlayed")), counted ? 1 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Battle, KilledInABattle,
    testing::Values(
        KillCase{"AfterALosingStrike", 0, {100, 100}, 38, 100, {0}, 5, Booked::defeat, 0, true},
        KillCase{"AfterAStrikePastHalfTheDamage", 0, {100, 100}, 100, 100, {0}, 5, Booked::win, 1, true},
        KillCase{"InTheFramesAfterAWin", 0, {100, 100}, 100, 25, {0}, 30, Booked::win, 1, false},
        KillCase{"InTheFramesAfterADefeat", 0, {100, 100}, 38, 25, {0}, 80, Booked::defeat, 0, false},
        KillCase{"TheTutorialBattleAfterAStrike", 1, {100, 100}, 38, 100, {0}, 5, Booked::defeat, 0, true},
        KillCase{"BeforeTheFirstStrike", 0, {100, 100}, 38, 100, {}, 5, Booked::nothing, 0, false}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
