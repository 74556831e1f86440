// The lobby's leaderboard: nineteen generated players named and given crowns once, and five
// rows around the player's place, or the offline plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../tower/tower_game.h"
#include "attack/leaderboard/leaderboard_names.h"
#include "attack/leaderboard/leaderboard_plate.h"
#include "attack/lobby/attack_mode_button.h"
#include "attack/lobby/attack_mode_tem.h"
#include "attack/lobby/enter_your_name_tem.h"
#include "harness/drawn_boxes.h"
#include "journey/daily_rewards/daily_master.h"
#include "presentation/sprite_table.h"
#include "runtime/core/utf8_text.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {

// Three layers of the leaderboard are checked here: the generated names and crowns, the badge a
// crown count earns, and the plates shown in the lobby. The plate tests share LeaderboardRows,
// whose open() writes the state before the game starts, then sets the clock and the network, taps
// the attack button and waits for the lobby to land. Only then do the tests read the plates or the
// recorded canvas. Generated crowns fall in even steps of ten, so the place that belongs to a
// given crown count can be worked out by hand.
TEST(LeaderboardNames, AFixedSeedPinsTheNamesAndStartingCrowns) {
  GameHarness g;
  g.boot();
  // Seeding has to come before the generation: the exact names and crowns below hold only for this
  // seed and the present order of random draws.
  g.platform().random->seed(77);
  makeLeaderboardPlayers();
  const Controller& c = Co();
  EXPECT_EQ(c.PvPNamesSet, 1);
  // Row 0 is the player's own, so the generator leaves its name empty.
  EXPECT_EQ(c.PvPLeaderboardName[0], "");
  for (int row = 1; row <= lastLeaderboardRow; ++row) {
    EXPECT_FALSE(c.PvPLeaderboardName[row].empty()) << row;
    EXPECT_GE(c.PvPLeaderboardCrowns[row], 30) << row;
    EXPECT_LE(c.PvPLeaderboardCrowns[row], 95) << row;
    // Rows 11 to 19 are compared with the row ten before them (11 with 1, 19 with 9); repeats at
    // other distances are not checked.
    if (row > 10) {
      EXPECT_NE(c.PvPLeaderboardName[row], c.PvPLeaderboardName[row - 10]) << row;
    }
  }
  EXPECT_EQ(c.PvPLeaderboardName[1], "Bo56");
  EXPECT_EQ(c.PvPLeaderboardName[19], "Dax97");
  EXPECT_EQ(c.PvPLeaderboardCrowns[1], 49);
  EXPECT_EQ(c.PvPLeaderboardCrowns[19], 46);

  // A copy is needed because c refers to the live state, which a second generation would change
  // along with it.
  const std::string first = c.PvPLeaderboardName[1];
  makeLeaderboardPlayers();  // made once, kept for good
  EXPECT_EQ(c.PvPLeaderboardName[1], first);
}

// One call of opponentBadgeRank: a crown count, the rank already stored for the opponent, and the
// rank expected back.
struct BadgeCase {
  const char* name;
  double crowns, stored, want;
};
void PrintTo(const BadgeCase& k, std::ostream* os) { *os << k.name; }
class OpponentBadge : public testing::TestWithParam<BadgeCase> {};
TEST_P(OpponentBadge, OneRankPerHundredCrownsUpToDiamondVI) {
  EXPECT_EQ(opponentBadgeRank(GetParam().crowns, GetParam().stored), GetParam().want);
}
// The values sit on the edges: 99 crowns give rank 1 and 100 give rank 2; 3500 would come to 36 by
// hundreds but stops at 29; 0 crowns return the stored 7.
INSTANTIATE_TEST_SUITE_P(Leaderboard, OpponentBadge,
                         testing::Values(BadgeCase{"ninetyNine", 99, 1, 1}, BadgeCase{"aHundred", 100, 1, 2},
                                         BadgeCase{"farPastTheTable", 3500, 1, 29},
                                         BadgeCase{"noCrownsKeepTheStoredRank", 0, 7, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

class LeaderboardRows : public ::testing::Test {
 protected:
  LeaderboardRows() : t(rt::osAndroid) {}
  // After a first battle, with generated players holding 1000 - 10 x row crowns (row 1
  // leads) and the player between them; the web time known, the lobby opened and landed.
  void open(double myCrowns, bool online = true, const std::function<void(Controller&)>& more = {}) {
    t.start([&](Controller& c) {
      c.CompletedFirstTutorial = 1;
      c.AttackLocked = 0;
      c.AttackIsUnlocked = 3;
      c.TutorialAttack = 0;
      c.TotalBattlesPlayed = 1;
      c.myCrownsRank = 1;
      c.myActualCrowns = myCrowns;
      // Marks the names as already made, so the rows written below count as the generated set.
      c.PvPNamesSet = 1;
      for (int row = 1; row <= lastLeaderboardRow; ++row) {
        c.PvPLeaderboardName[row] = "Row" + std::to_string(row);
        // Row 1 gets 990, row 2 gets 980, and so on down to 810 for row 19.
        c.PvPLeaderboardCrowns[row] = 1000 - 10 * row;
      }
      // Runs last, so a test can override any of the values above.
      if (more) more(c);
    });
    // The clock object belongs to the world, so it can be set only after the start.
    DailyMaster* clock = t.g.world().first<DailyMaster>();
    clock->world_year = 2026;
    clock->CurDateTime = 5000;
    // The network state is set before the tap, so the lobby already opens with it.
    t.g.device().online = online;
    t.g.step(2);
    t.g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
    // The null check comes first because the lobby does not exist until the tap has been handled.
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(t.stepUntil([&] { return lobby() && lobby()->Phase == temParent::atRest; }, 120));
    t.g.step(3);
  }
  AttackModeTem* lobby() { return t.g.world().first<AttackModeTem>(); }
  // The plates come in the world's order, so callers go by placeID and not by index.
  std::vector<leaderboardPlate*> plates() {
    std::vector<leaderboardPlate*> out;
    t.g.world().forEach<leaderboardPlate>([&](leaderboardPlate& p) { out.push_back(&p); });
    return out;
  }
  // Returns null when no plate is the player's, as when the rows are not shown.
  leaderboardPlate* mine() {
    for (leaderboardPlate* p : plates())
      if (p->Mine) return p;
    return nullptr;
  }
  TowerGame t;
};

// myPosition is the slot on the board, 1 to 5, while myNumber is the player's true place; they
// part once the player is below fifth. In rows, 0 stands for the player.
struct RowsCase {
  const char* name;
  double myCrowns;
  int myPosition, myNumber;
  std::vector<int> rows;  // the leaderboard row on positions 1..5
};
void PrintTo(const RowsCase& k, std::ostream* os) { *os << k.name; }
class LeaderboardPlaces : public LeaderboardRows, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(LeaderboardPlaces, FiveRowsAroundThePlayersPlace) {
  const RowsCase& k = GetParam();
  open(k.myCrowns);
  EXPECT_EQ(Co().PvPLeaderboardNameSort, 0) << "the first ranking starts the growth";
  EXPECT_EQ(lobby()->y, AttackModeTem::restYWithBoard);
  ASSERT_EQ(plates().size(), 5u);
  for (leaderboardPlate* p : plates()) {
    // placeID counts from 1 and the vector from 0.
    EXPECT_EQ(p->idd, k.rows[p->placeID - 1]) << "position " << p->placeID;
    // The five positions stand at 810, 903, 996, 1089 and 1182.
    EXPECT_EQ(p->y, 810 + 93 * (p->placeID - 1));
  }
  ASSERT_NE(mine(), nullptr);
  EXPECT_EQ(mine()->placeID, k.myPosition);
  EXPECT_EQ(mine()->actualPositionID, k.myNumber);
  EXPECT_EQ(mine()->sprite_index, spr_leaderboardPlate_Mine);
  t.g.step();
  bool medal = false;
  // The medal is looked for at the height of the player's row, so one drawn on another row does
  // not count.
  for (const auto& s : t.g.canvas().sprites)
    if (s.spr == spr_leaderboardMedal3 && s.y == mine()->y) medal = true;
  EXPECT_EQ(medal, k.myPosition == 3);
}

// 975 falls between row 2 (980) and row 3 (970), hence third. 980 ties row 2 and goes ahead of it.
// 885 has rows 1 to 11 (990 to 890) above it, so the player is twelfth and takes the fifth slot
// under rows 1 to 4.
INSTANTIATE_TEST_SUITE_P(Leaderboard, LeaderboardPlaces,
                         testing::Values(RowsCase{"third", 975, 3, 3, {1, 2, 0, 3, 4}},
                                         RowsCase{"fourthAboveAGeneratedFifth", 965, 4, 4, {1, 2, 3, 0, 4}},
                                         RowsCase{"tiedWithRowTwoIsAheadOfIt", 980, 2, 2, {1, 0, 2, 3, 4}},
                                         RowsCase{"twelfth", 885, 5, 12, {1, 2, 3, 4, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaderboardRows, OfflineTheOfflinePlateStandsInsteadOfTheRows) {
  open(500, false);
  EXPECT_EQ(plates().size(), 0u);
  EXPECT_EQ(t.g.world().count<connectionError>(), 1);
  lobby()->closePanel();
  // No frame is stepped in between, so closing the panel has to remove the plate at once.
  EXPECT_EQ(t.g.world().count<connectionError>(), 0);
}

TEST_F(LeaderboardRows, GoingOfflineRemovesTheRowsWithinThreeSeconds) {
  open(500);
  // Without this check the zero below would also pass if the rows had never appeared.
  ASSERT_EQ(plates().size(), 5u);
  t.g.device().online = false;
  t.g.step(AttackModeTem::pruneFrames);
  EXPECT_EQ(plates().size(), 0u);
}

// The player's own name and icon: the icon stands left of the name in the lobby, 8 points
// further per character (not per byte), and on the player's row; the name reads as typed.
TEST_F(LeaderboardRows, TheLobbyAndThePlayersRowShowTheNameAsTypedAndTheIcon) {
  const std::string name = "\xC3\xA9#1 \xF0\x9F\x8F\xA8";  // five characters in nine bytes
  Co().myName = name;
  Co().myIcon = 7;
  open(500);
  ASSERT_NE(mine(), nullptr);
  t.g.step();
  const auto& sprites = t.g.canvas().sprites;
  auto iconAt = [&](double x, double y) {
    return std::any_of(sprites.begin(), sprites.end(), [&](const auto& c) {
      return c.spr == spr_playerIcons && c.frame == 7 && c.x == x && c.y == y;
    });
  };
  // Five characters put the icon at 320 - 40 = 280; counting the nine bytes would put it at 248.
  EXPECT_TRUE(iconAt(320 - 8 * 5, lobby()->y + AttackModeTem::nameIconDy)) << "the lobby's icon";
  EXPECT_TRUE(iconAt(leaderboardPlate::myIconX, mine()->y)) << "the player's row";
  const auto& texts = t.g.canvas().texts;
  auto nameAt = [&](double x, double y) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const auto& c) { return c.text == name && c.x == x && c.y == y; });
  };
  EXPECT_TRUE(nameAt(lobby()->x, lobby()->y + AttackModeTem::nameDy));
  EXPECT_TRUE(nameAt(leaderboardPlate::myNameX, mine()->y));
}

class LongNames : public LeaderboardRows, public ::testing::WithParamInterface<const char*> {};

// The longest name a player may take stays in the player's own row, clear of the icon
// before it and of the crowns and badge after it; and under the lobby's title, clear of
// its icon.
TEST_P(LongNames, StayInTheirRowAndBesideTheirIcon) {
  const std::string name = GetParam();
  // Guards the parameters: a name shorter than the limit would no longer test the worst case.
  ASSERT_EQ(rt::characterCount(name), longestPlayerName);
  // 995 beats row 1's 990, so the player leads, and the text of 995 later identifies the crowns on
  // that row.
  open(995, true, [&](Controller& c) { c.myName = name; });
  ASSERT_NE(mine(), nullptr);
  t.g.step(3);
  const rt::RecordingCanvas& frame = t.g.canvas();
  const double rowY = mine()->y;
  const rt::Box* row = nullptr;
  // Kept in a named vector because row points into it until the end of the test.
  std::vector<rt::Box> rows = drawnBoxes(frame, spr_leaderboardPlate_Mine);
  for (const rt::Box& b : rows)
    if (b.y < rowY && rowY < b.y + b.h) row = &b;
  ASSERT_NE(row, nullptr);
  std::vector<rt::Box> icons = drawnBoxes(frame, spr_playerIcons);
  ASSERT_EQ(icons.size(), 2u) << "the lobby's and the row's";
  int names = 0;
  for (const auto& tx : frame.texts) {
    if (tx.text != name) continue;
    ++names;
    // The name is drawn in two places; only the one at the row's exact height is held to the row's
    // limits.
    const bool inRow = tx.y == rowY;
    if (inRow) {
      EXPECT_TRUE(liesWithin(tx.box, *row)) << "runs out of its row";
      for (const auto& other : frame.texts) {
        if (other.y != rowY || other.text != realText(995)) continue;
        EXPECT_FALSE(overlap(tx.box, other.box)) << "over the crowns";
      }
      for (const rt::Box& b : drawnBoxes(frame, mine()->BadgeSpr)) {
        // The same badge sprite may be drawn elsewhere in the frame, so boxes that do not span the
        // row's height are passed over.
        if (b.y > rowY || rowY > b.y + b.h) continue;
        EXPECT_FALSE(overlap(tx.box, b)) << "over the badge";
      }
    }
    for (const rt::Box& icon : icons) EXPECT_FALSE(overlap(tx.box, icon)) << "over an icon";
  }
  // Without a match the loop would check nothing and still pass.
  EXPECT_GT(names, 0);
}

INSTANTIATE_TEST_SUITE_P(Leaderboard, LongNames,
                         ::testing::Values("WWWWWWWWWWWWWWWWWWW", "The Grandest Hotels"),
                         [](const auto& info) {
                           // Test names may not contain spaces, so the first letter picks a label
                           // instead of the name itself being used.
                           return std::string(info.param[0] == 'W' ? "wide" : "words");
                         });

}  // namespace
