// Crown ranks: the rank step after a result, for one rank or several at once, and the rank
// table the lobby, the leaderboard and opponents read.
#include <gtest/gtest.h>

#include <string>

#include "attack/leaderboard/crown_rank.h"
#include "presentation/sprite_table.h"

namespace {

// Checks the crown functions on bare values, without starting a game: the step that books a
// result, the row lookup by rank, and the bar width. The cases turn on three numbers that must
// agree, since from rank 1 upward the total is 100 * (rank - 1) plus the crowns within the rank.
// Rank 0 means unranked and stands outside that rule. Stepping may go past the last row of the
// table, so the lookup has to answer for such ranks as well.
struct StepCase {
  const char* name;
  double rank, crowns, total;  // before
  double delta;
  double wantRank, wantCrowns, wantTotal;
};
void PrintTo(const StepCase& k, std::ostream* os) { *os << k.name; }

class CrownStep : public testing::TestWithParam<StepCase> {};

TEST_P(CrownStep, MovesAsManyRanksAsTheCrownsMake) {
  const StepCase& k = GetParam();
  AttackFields a;
  a.maxCrowns = 100;
  a.myCrownsRank = k.rank;
  a.myCrowns = k.crowns;
  a.myActualCrowns = k.total;
  applyCrownChange(a, k.delta);
  EXPECT_EQ(a.myCrownsRank, k.wantRank);
  EXPECT_EQ(a.myCrowns, k.wantCrowns);
  EXPECT_EQ(a.myActualCrowns, k.wantTotal);
  // At rank 0 the formula would give -100 for no crowns, so it is checked from rank 1 on. For rank
  // 4 with 15 crowns it gives 300 + 15 = 315.
  if (a.myCrownsRank >= 1) {
    EXPECT_EQ(a.myActualCrowns, 100 * (a.myCrownsRank - 1) + a.myCrowns);
  }
}

// In promotesSeveral, 50 + 260 = 310 crowns make three steps of 100, so rank 2 becomes rank 5 with
// 10 left. Losses borrow the same way: 5 - 11 at rank 3 becomes 94 at rank 2. At rank 1 there is
// nothing to borrow from, so crowns and total both stop at 0.
INSTANTIATE_TEST_SUITE_P(Crowns, CrownStep,
                         testing::Values(StepCase{"firstResultRanksEvenALoss", 0, 0, 0, -7, 1, 0, 0},
                                         StepCase{"firstResultWon", 0, 0, 0, 30, 1, 30, 30},
                                         StepCase{"promotesOnce", 3, 95, 295, 20, 4, 15, 315},
                                         StepCase{"demotesOnce", 3, 5, 205, -11, 2, 94, 194},
                                         StepCase{"rankOneStopsAtZero", 1, 5, 5, -11, 1, 0, 0},
                                         StepCase{"exactlyAHundredPromotes", 1, 0, 0, 100, 2, 0, 100},
                                         StepCase{"ninetyNineStays", 1, 0, 0, 99, 1, 99, 99},
                                         StepCase{"promotesSeveral", 2, 50, 150, 260, 5, 10, 410},
                                         StepCase{"demotesSeveral", 5, 10, 410, -250, 2, 60, 160},
                                         StepCase{"demotesToTheFloor", 3, 10, 210, -500, 1, 0, 0},
                                         StepCase{"passesTheLastRow", 29, 90, 2890, 215, 32, 5, 3105}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CrownStep, ADamagedRankSizeStillSteps) {
  AttackFields a;
  a.maxCrowns = 0;  // would loop for ever or never promote
  a.myCrownsRank = 1;
  // The outcome shows a rank size of 100 in use despite the 0: 130 makes one step and leaves 30.
  applyCrownChange(a, 130);
  EXPECT_EQ(a.myCrownsRank, 2);
  EXPECT_EQ(a.myCrowns, 30);
}

struct RowCase {
  const char* name;
  int rank;
  const char* text;
  int colour;
  int badge;
};
void PrintTo(const RowCase& k, std::ostream* os) { *os << k.name; }

class CrownRankTable : public testing::TestWithParam<RowCase> {};

TEST_P(CrownRankTable, NamesColoursAndBadges) {
  const RowCase& k = GetParam();
  // The lookup returns a reference, so ranks outside the table also need a row; 30 and -1 get the
  // colour and badge of the unranked one.
  const CrownRankRow& row = crownRank(k.rank);
  EXPECT_EQ(std::string(row.name), k.text);
  EXPECT_EQ(row.colour, k.colour);
  EXPECT_EQ(row.badge, k.badge);
}

INSTANTIATE_TEST_SUITE_P(Crowns, CrownRankTable,
                         testing::Values(RowCase{"unranked", 0, "Unranked", 16777215, spr_crownBadge1},
                                         RowCase{"bronzeI", 1, "Bronze I", 4235519, spr_crownBadge1},
                                         RowCase{"bronzeV", 5, "Bronze V", 4235519, spr_crownBadge5},
                                         RowCase{"silverI", 6, "Silver I", 12632256, spr_crownBadge6},
                                         RowCase{"goldIV", 15, "Gold IV", 65535, spr_crownBadge15},
                                         RowCase{"platinumVI", 23, "Platinum VI", 16755290, spr_crownBadge23},
                                         RowCase{"diamondVI", 29, "Diamond VI", 16776960, spr_crownBadge29},
                                         RowCase{"pastTheTable", 30, "", 16777215, spr_crownBadge1},
                                         RowCase{"belowTheTable", -1, "", 16777215, spr_crownBadge1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CrownBar, ThreePointNinePixelsPerCrownOfTheRank) {
  EXPECT_DOUBLE_EQ(crownBarWidth(0, 1), 0);
  // Rank 15 starts at 1400 crowns, so 1450 leaves 50 of them, or 195 px.
  EXPECT_DOUBLE_EQ(crownBarWidth(1450, 15), 3.9 * 50);
  EXPECT_DOUBLE_EQ(crownBarWidth(2899, 29), 3.9 * 99);
  // Rank 3 starts at 200, so a total of 150 would give -50 crowns; the width is held at 0 instead
  // of going negative.
  EXPECT_DOUBLE_EQ(crownBarWidth(150, 3), 0);  // a total behind its rank draws no bar
  EXPECT_DOUBLE_EQ(crownBarWidth(0, 0), 0);    // unranked
}

}  // namespace
