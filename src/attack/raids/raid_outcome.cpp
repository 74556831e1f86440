/*
 * Plays out raids and keeps their results for the panel. Each raid draws its result and crowns
 * first, then, if lost, its stars set the share of cash it takes; both changes hit the player's
 * state at once, before the rows are stored. The kept rows live in the Controller, with
 * RaidsToShow as their count, and saving is left to the caller.
 */
#include "attack/raids/raid_outcome.h"

#include <algorithm>
#include <array>

#include "attack/leaderboard/crown_rank.h"
#include "attack/leaderboard/player_names.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"
#include "state/web_time.h"

namespace {

rt::Random& rng() { return *rt::world().platform().random; }

// A roll of 45 or more out of 1..100 holds the hotel.
constexpr double defendFrom = 45;
// Half the lost raids take one star, a third two, a sixth three.
constexpr std::array<int, 6> starDraws{1, 1, 1, 2, 2, 3};
// Indexed by star count, like moneyShare; both lookups clamp to 1..3, so entry 0 only fills the
// place.
constexpr std::array<double, 4> starFactor{0, 1, 1.1, 1.25};
struct Share {
  int from, to;  // per cent of the cash
};
constexpr std::array<Share, 4> moneyShare{{{0, 0}, {2, 10}, {11, 19}, {20, 23}}};

}  // namespace

int raidCrownLoss(int base, int stars) {
  // A base of 8 with 2 stars gives 8.8, so 9 crowns.
  return static_cast<int>(rt::roundNearest(base * starFactor[std::clamp(stars, 1, 3)]));
}

TieredAmount raidMoneyLoss(TieredAmount money, double percent) {
  TieredAmount lost{money.value * percent / 100, money.tier};
  tieredNormaliseDown(lost);
  return lost;
}

void resolveRaidCrowns(RaidOutcome& raid) {
  // Of the 99 points the draw spans, 55 lie at 45 or above, so about 56 % of raids are held.
  raid.defended = rng().uniform(1, 100) >= defendFrom;
  const int base = rng().roundedRandom(8, 12);
  if (raid.defended) {
    raid.stars = 0;
    raid.crowns = base;
  } else {
    const auto pick = static_cast<size_t>(rng().uniform(0, starDraws.size()));
    // The cast cuts a draw in 0..6 down to an index; the min catches a draw of exactly 6, which
    // would lie past the end.
    raid.stars = starDraws[std::min(pick, starDraws.size() - 1)];
    raid.crowns = -raidCrownLoss(base, raid.stars);
  }
  applyCrownChange(raid.crowns);
  if (!raid.defended) resolveRaidMoney(raid);
}

void resolveRaidMoney(RaidOutcome& raid) {
  const int stars = std::clamp(raid.stars, 1, 3);
  const int p = rng().roundedRandom(moneyShare[stars].from, moneyShare[stars].to);
  Controller& c = Co();
  raid.money = raidMoneyLoss({c.Money, c.MoneyMonada}, p);
  // Paying now means the next raid of the batch takes its share of what is left: 10 % twice from
  // 100 costs 10, then 9.
  c.scr_payMoney(raid.money.value, raid.money.tier);
}

std::vector<RaidOutcome> resolveRaids(int count) {
  std::vector<RaidOutcome> raids(std::clamp(count, 0, shownRaids));
  for (RaidOutcome& raid : raids) {
    resolveRaidCrowns(raid);
    raid.name = drawOpponentName();
  }
  return raids;
}

std::vector<RaidOutcome> raidsToShow() {
  const Controller& c = Co();
  // The clamp keeps a damaged count from reading past the kept rows.
  const int rows = std::clamp(wholeField(c.RaidsToShow), 0, shownRaids);
  std::vector<RaidOutcome> raids(rows);
  for (int i = 0; i < rows; ++i) {
    // The kept rows count from 1, the vector from 0.
    const int r = i + 1;
    raids[i] = {c.RaidName[r],
                c.RaidDefended[r] == 1,
                std::clamp(wholeField(c.RaidStars[r]), 0, 3),
                wholeField(c.RaidCrowns[r]),
                {c.RaidMoneyLost[r], c.RaidMoneyLostMonada[r]}};
  }
  return raids;
}

int playOutRaidsToShow(int count) {
  Controller& c = Co();
  const int kept = static_cast<int>(raidsToShow().size());
  // Only raids that fit the free rows are played out; the others cost nothing.
  const std::vector<RaidOutcome> more = resolveRaids(std::min(count, shownRaids - kept));
  for (size_t i = 0; i < more.size(); ++i) {
    const int r = kept + static_cast<int>(i) + 1;
    const RaidOutcome& raid = more[i];
    c.RaidName[r] = raid.name;
    c.RaidDefended[r] = raid.defended ? 1 : 0;
    c.RaidStars[r] = raid.stars;
    c.RaidCrowns[r] = raid.crowns;
    c.RaidMoneyLost[r] = raid.money.value;
    c.RaidMoneyLostMonada[r] = raid.money.tier;
  }
  // Built from the clamped count, so this also replaces a damaged one.
  c.RaidsToShow = kept + static_cast<int>(more.size());
  return static_cast<int>(more.size());
}

// Only the count is cleared; the old row fields stay until later raids overwrite them.
void forgetShownRaids() { Co().RaidsToShow = 0; }
