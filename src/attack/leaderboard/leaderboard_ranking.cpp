/*
 * Ranks the 20 rows by comparing each with every other, without moving any row.
 */
#include "attack/leaderboard/leaderboard_ranking.h"

#include <array>
#include <cmath>

#include "state/fields_attack.h"

void rankPvPLeaderboard(AttackFields& a, rt::DateTimeValue webTime) {
  a.ScalePvPLeaderboardLastDate = webTime;
  constexpr int rows = lastLeaderboardRow + 1;
  std::array<double, rows> crowns{};
  for (int i = 0; i < rows; ++i) {
    const double c = i == 0 ? a.myActualCrowns : a.PvPLeaderboardCrowns[i];
    crowns[i] = std::isfinite(c) ? c : 0;  // a damaged count must not break the order
  }
  for (int i = 0; i < rows; ++i) {
    // Crowns of 50, 80 and 50 give places 2, 1 and 3: of two equal rows the earlier one goes
    // first.
    int place = 1;
    for (int j = 0; j < rows; ++j)
      if (crowns[j] > crowns[i] || (j < i && crowns[j] == crowns[i])) ++place;
    a.PvpLeaderboardActualRanking[i] = place;
    a.InitialRankingSorted[i] = 1;
  }
}
