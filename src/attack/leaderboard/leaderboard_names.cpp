/*
 * Fills the leaderboard's generated rows with handles and crowns behind a once-only flag, and
 * turns a row's crowns into the rank its badge shows.
 */
#include "attack/leaderboard/leaderboard_names.h"

#include <algorithm>
#include <cmath>

#include "attack/leaderboard/crown_rank.h"
#include "attack/leaderboard/player_names.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"

namespace {
constexpr int firstRound = 10;  // rows 1..10 draw from lists 1..10, the rest start again
}  // namespace

void scr_setPvPLeaderboardNames() {
  AttackFields& a = Co();
  for (int row = 1; row <= firstRound; ++row) a.PvPLeaderboardName[row] = scr_getUserName(row);
  for (int row = firstRound + 1; row <= lastLeaderboardRow; ++row) {
    // Row 13 draws from list 3, like row 3. Lists 1..9 each need two different handles, or the
    // redraw below would never end.
    const int list = row - firstRound;
    do {
      a.PvPLeaderboardName[row] = scr_getUserName(list);
    } while (a.PvPLeaderboardName[row] == a.PvPLeaderboardName[row - firstRound]);
  }
}

void makeLeaderboardPlayers() {
  AttackFields& a = Co();
  if (a.PvPNamesSet != 0) return;
  a.PvPNamesSet = 1;
  scr_setPvPLeaderboardNames();
  rt::Random& rng = *rt::world().platform().random;
  for (int row = 1; row <= lastLeaderboardRow; ++row) a.PvPLeaderboardCrowns[row] = rng.roundedRandom(30, 95);
}

double opponentBadgeRank(double crowns, double storedRank) {
  // The negated test also catches NaN. 250 crowns give 1 + 2 = rank 3.
  if (!(crowns >= 1)) return storedRank;
  return std::min(1 + std::floor(crowns / 100), double(lastCrownRank));
}
