// The leaderboard ranking pass: places by crowns, ties to the lower row, the player first.
#include <gtest/gtest.h>

#include <cmath>

#include "attack/leaderboard/leaderboard_ranking.h"
#include "state/fields_attack.h"

namespace {

TEST(LeaderboardRanking, PlacesByCrownsWithTiesToTheLowerRow) {
  AttackFields a;
  for (int i = 1; i <= lastLeaderboardRow; ++i) a.PvPLeaderboardCrowns[i] = 10 * i;  // row 19 leads
  a.myActualCrowns = 50;                                                             // ties row 5
  a.PvPLeaderboardCrowns[3] = a.PvPLeaderboardCrowns[4] = 155;                       // tie after row 16
  a.PvPLeaderboardCrowns[7] = NAN;                                                   // damaged: counts as 0
  rankPvPLeaderboard(a, 12345);

  EXPECT_EQ(a.ScalePvPLeaderboardLastDate, 12345);
  EXPECT_EQ(a.PvpLeaderboardActualRanking[19], 1);
  EXPECT_EQ(a.PvpLeaderboardActualRanking[16], 4);
  EXPECT_EQ(a.PvpLeaderboardActualRanking[3], 5);
  EXPECT_EQ(a.PvpLeaderboardActualRanking[4], 6);
  EXPECT_LT(a.PvpLeaderboardActualRanking[0], a.PvpLeaderboardActualRanking[5]);  // the player wins its tie
  EXPECT_EQ(a.PvpLeaderboardActualRanking[7], 20);
  bool used[21] = {};
  for (int i = 0; i <= lastLeaderboardRow; ++i) {
    const int place = static_cast<int>(a.PvpLeaderboardActualRanking[i]);
    ASSERT_GE(place, 1);
    ASSERT_LE(place, 20);
    EXPECT_FALSE(used[place]) << "place " << place << " twice";
    used[place] = true;
    EXPECT_EQ(a.InitialRankingSorted[i], 1);
  }
}

}  // namespace
