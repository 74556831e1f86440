// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "attack/leaderboard/crown_rank.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "presentation/sprite_table.h"
#include "state/controller.h"

namespace {

// Silver and platinum are light: mid grey and pure blue read too dark on the names' black
// outline and the lobby's navy panel.
constexpr int white = 16777215, orange = 4235519, grey = 12632256, yellow = 65535, blue = 16755290,
              cyan = 16776960;

// The rank is the index, so the order must not change and each row must keep its place. Rank 0
// shares the first badge with rank 1; from there badge n belongs to rank n.
constexpr std::array<CrownRankRow, lastCrownRank + 1> rows{{
    {"Unranked", white, spr_crownBadge1},
    {"Bronze I", orange, spr_crownBadge1},      {"Bronze II", orange, spr_crownBadge2},
    {"Bronze III", orange, spr_crownBadge3},    {"Bronze IV", orange, spr_crownBadge4},
    {"Bronze V", orange, spr_crownBadge5},
    {"Silver I", grey, spr_crownBadge6},        {"Silver II", grey, spr_crownBadge7},
    {"Silver III", grey, spr_crownBadge8},      {"Silver IV", grey, spr_crownBadge9},
    {"Silver V", grey, spr_crownBadge10},       {"Silver VI", grey, spr_crownBadge11},
    {"Gold I", yellow, spr_crownBadge12},       {"Gold II", yellow, spr_crownBadge13},
    {"Gold III", yellow, spr_crownBadge14},     {"Gold IV", yellow, spr_crownBadge15},
    {"Gold V", yellow, spr_crownBadge16},       {"Gold VI", yellow, spr_crownBadge17},
    {"Platinum I", blue, spr_crownBadge18},     {"Platinum II", blue, spr_crownBadge19},
    {"Platinum III", blue, spr_crownBadge20},   {"Platinum IV", blue, spr_crownBadge21},
    {"Platinum V", blue, spr_crownBadge22},     {"Platinum VI", blue, spr_crownBadge23},
    {"Diamond I", cyan, spr_crownBadge24},      {"Diamond II", cyan, spr_crownBadge25},
    {"Diamond III", cyan, spr_crownBadge26},    {"Diamond IV", cyan, spr_crownBadge27},
    {"Diamond V", cyan, spr_crownBadge28},      {"Diamond VI", cyan, spr_crownBadge29},
}};

// Static storage lets crownRank return a reference to this row, and its name is empty rather than
// null, so it can be drawn as text.
constexpr CrownRankRow pastTheTable{"", white, spr_crownBadge1};

// A full rank of 100 crowns at 3.9 px each.
constexpr double fullBar = 390;

}  // namespace
// clang-format on

const CrownRankRow& crownRank(int rank) {
  if (rank < 0 || rank > lastCrownRank) return pastTheTable;
  return rows[rank];
}

// Promotion runs before demotion and each moves several ranks at once. Rank 0 with 250 crowns
// first becomes rank 1, then goes up 2 to rank 3 with 50 left.
void stepCrownRank(AttackFields& a) {
  // A damaged rank size must not stall or flip the step.
  const double perRank = std::isfinite(a.maxCrowns) && a.maxCrowns >= 1 ? a.maxCrowns : 100;
  if (a.myCrownsRank == 0) a.myCrownsRank = 1;
  if (a.myCrowns >= perRank) {
    const double up = std::floor(a.myCrowns / perRank);
    a.myCrowns -= up * perRank;
    a.myCrownsRank += up;
  }
  // The rank keeps counting past the table, but not past what a save holds.
  if (a.myCrownsRank >= farCeiling) {
    a.myCrownsRank = farCeiling;
    a.myCrowns = std::min(a.myCrowns, perRank - 1);
  }
  if (a.myCrowns < 0 && a.myCrownsRank > 1) {
    // Rank 3 at -130 crowns needs ceil(1.3) = 2 ranks, giving rank 1 with 70. Rank 2 at -130 may
    // lose only 1, which leaves -30 for the floor at 0 below.
    const double down = std::min(std::ceil(-a.myCrowns / perRank), a.myCrownsRank - 1);
    a.myCrowns += down * perRank;
    a.myCrownsRank -= down;
  }
  if (a.myCrowns < 0) a.myCrowns = 0;
  if (a.myActualCrowns < 0) a.myActualCrowns = 0;
}

void scr_getCrownRank() { stepCrownRank(Co()); }

// Both counters move together: 90 crowns in rank 1 plus 30 give a total of 120, and the step turns
// the rank's own count into 20 in rank 2. A NaN delta would spoil both counters for good, so it is
// dropped first.
void applyCrownChange(AttackFields& a, double delta) {
  if (!std::isfinite(delta)) return;
  a.myCrowns += delta;
  a.myActualCrowns = std::max(0.0, a.myActualCrowns + delta);
  stepCrownRank(a);
}

void applyCrownChange(double delta) { applyCrownChange(Co(), delta); }

int crownsAtStake(double crowns) {
  if (!std::isfinite(crowns)) return int(fewestCrownsAtStake);
  // Clamping before the cast keeps the value in int range; halves round away from zero, so 12.5
  // becomes 13.
  return int(std::round(std::clamp(crowns, fewestCrownsAtStake, mostCrownsAtStake)));
}

// A total of 120 in rank 2 gives 3.9 * (120 - 100) = 78 px. The negated test also sends a NaN rank
// to 0.
double crownBarWidth(double actualCrowns, double rank) {
  if (!(rank >= 1)) return 0;  // unranked: nothing gathered yet
  const double width = 3.9 * (actualCrowns - 100 * (rank - 1));
  return std::isfinite(width) ? std::clamp(width, 0.0, fullBar) : 0;
}
