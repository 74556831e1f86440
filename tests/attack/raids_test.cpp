// Raids while away: the web clock's first answer counts them, plays out the shown ones
// against the crowns and the cash, saves them with the date, and the raids panel shows them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "attack/raids/got_attacked_tem.h"
#include "attack/raids/raid_outcome.h"
#include "attack/web_attack_game.h"
#include "presentation/focus_panel.h"
#include "presentation/sprite_table.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/hud/gold_draw.h"

namespace {

constexpr const char* sixHoursLater = "2024-05-01 12:00:42";

// Two battles played, a rank with room both ways, cash at tier 1, and the last answer of
// the previous visit six hours before the one the test gives.
void readyForRaids(Controller& c) {
  c.TotalBattlesPlayed = 2;
  c.myCrownsRank = 5;
  c.myCrowns = 50;
  c.myActualCrowns = 450;
  c.Money = 5;
  c.MoneyMonada = 1;
  c.TotalSaveDate = at(2024, 5, 1, 6, 0, 0);
}

std::vector<GotAttackedPlate*> shownRows(GameHarness& g) {
  std::vector<GotAttackedPlate*> rows;
  g.world().forEach<GotAttackedPlate>([&](GotAttackedPlate& r) {
    if (r.visible) rows.push_back(&r);
  });
  return rows;
}

struct AwayCase {
  const char* name;
  int osKind;
  int fewest, most;  // raids in six hours
};

class SixHoursAway : public testing::TestWithParam<AwayCase> {};

TEST_P(SixHoursAway, ShownRaidsArePlayedOutAndSavedWithTheDate) {
  const AwayCase& k = GetParam();
  WebClockGame w(k.osKind);
  Controller& c = Co();
  readyForRaids(c);
  w.answer(sixHoursLater);

  GoldDraw& hud = *w.g.world().first<GoldDraw>();
  EXPECT_GE(hud.GotAttacked_TotalAttackers, k.fewest);
  EXPECT_LE(hud.GotAttacked_TotalAttackers, k.most);
  const std::vector<RaidOutcome> kept = raidsToShow();
  ASSERT_EQ(kept.size(), size_t(shownRaids));
  int crowns = 0;
  for (const RaidOutcome& r : kept) crowns += r.crowns;
  EXPECT_EQ(c.myActualCrowns, 450 + crowns);
  EXPECT_NE(crowns, 0);  // one raid's win never evens out two losses, nor one loss two wins

  // The file holds the new date, the losses and the rows to show together, before any
  // frame passes.
  EXPECT_EQ(saved(w.g, "TotalSaveDate"), at(2024, 5, 1, 12, 0, 0));
  EXPECT_EQ(saved(w.g, "RaidsToShow"), shownRaids);
  for (int r = 1; r <= shownRaids; ++r) {
    EXPECT_EQ(saved(w.g, "RaidCrowns" + std::to_string(r)), kept[r - 1].crowns);
    EXPECT_EQ(saved(w.g, "RaidMoneyLost" + std::to_string(r)), kept[r - 1].money.value);
  }
  EXPECT_EQ(saved(w.g, "myActualCrowns"), c.myActualCrowns);
  EXPECT_EQ(saved(w.g, "myCrownsRank"), c.myCrownsRank);
  EXPECT_EQ(saved(w.g, "Money"), c.Money);
  EXPECT_EQ(saved(w.g, "MoneyMonada"), c.MoneyMonada);
}

INSTANTIATE_TEST_SUITE_P(Raids, SixHoursAway,
                         testing::Values(AwayCase{"EighteenToThirtyMinutesARaid", rt::osAndroid, 12, 20},
                                         AwayCase{"DesktopEveryThreeMinutes", rt::osWindows, 120, 120}),
                         [](const testing::TestParamInfo<AwayCase>& i) { return std::string(i.param.name); });

// Closing the game as soon as the raids panel shows keeps the losses: the next run loads
// them with the date, and its own first answer finds no time away to raid again.
TEST(RaidsWhileAway, ClosingWhileThePanelShowsDodgesNothing) {
  WebClockGame w;
  readyForRaids(Co());
  Co().CompletedFirstTutorial = 1;  // the main screen is free
  w.restartPlay();
  w.answer(sixHoursLater);
  ASSERT_TRUE(w.g.stepUntil([&] { return shownRows(w.g).size() == size_t(shownRaids); }, 200));
  const double crowns = Co().myActualCrowns, rank = Co().myCrownsRank, money = Co().Money;
  EXPECT_NE(crowns, 450);
  w.g.platform().ini->flush();  // the file as the process leaves it

  GameHarness again(GameHarness::Options{rt::osAndroid, true, w.g.dataDir()});
  again.bootToPlay();
  EXPECT_EQ(Co().myActualCrowns, crowns);
  EXPECT_EQ(Co().myCrownsRank, rank);
  EXPECT_EQ(Co().Money, money);
  EXPECT_EQ(Co().TotalSaveDate, at(2024, 5, 1, 12, 0, 0));
}

TEST(RaidsWhileAway, ThePanelShowsThePlayedOutRaidsAndOkClosesIt) {
  WebClockGame w;
  readyForRaids(Co());
  Co().CompletedFirstTutorial = 1;  // the main screen is free
  w.restartPlay();
  w.answer(sixHoursLater);
  const std::vector<RaidOutcome> played = raidsToShow();
  const double crowns = Co().myActualCrowns;

  ASSERT_TRUE(w.g.stepUntil([&] { return shownRows(w.g).size() == size_t(shownRaids); }, 200));
  EXPECT_FALSE(mainScreenWaits());
  w.g.step();
  for (GotAttackedPlate* row : shownRows(w.g)) {
    const RaidOutcome& r = played[row->idd - 1];
    EXPECT_EQ(row->raid.name, r.name);
    EXPECT_EQ(row->y, 400 + 150 * (row->idd - 1));
    EXPECT_EQ(row->sprite_index, r.defended ? spr_gotAttackedPlateWon : spr_gotAttackedPlate);
    EXPECT_TRUE(w.g.drewText(r.name));
    EXPECT_TRUE(w.g.drewText((r.defended ? "+" : "-") + std::to_string(std::abs(r.crowns))));
    EXPECT_TRUE(w.g.drewText("-" + tieredText(r.money.value, r.money.tier)));
  }
  EXPECT_EQ(Co().myActualCrowns, crowns);  // shown, not played again

  auto* panel = w.g.world().first<GotAttackedTem>();
  auto* ok = w.g.world().find<GotAttackedTemButton>(panel->myButton);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->y, panel->y + GotAttackedTemButton::belowPanel);
  w.g.tap(ok->x, ok->y);
  EXPECT_TRUE(shownRows(w.g).empty());
  ASSERT_TRUE(w.g.stepUntil([&] { return !w.g.world().first<GotAttackedTem>(); }, 200));
  EXPECT_TRUE(mainScreenWaits());
  EXPECT_EQ(saved(w.g, "RaidsToShow"), 0);
}

// A shield up when the player comes back keeps every raid away: no panel, no loss.
TEST(RaidsWhileAway, AnActiveShieldBlocksThem) {
  WebClockGame w;
  Controller& c = Co();
  readyForRaids(c);
  c.ActiveShield = 1;
  c.ShieldEndingDate = at(2024, 5, 3, 0, 0, 0);
  w.answer(sixHoursLater);
  w.g.step(300);
  EXPECT_EQ(w.g.world().count<GotAttackedTem>(), 0);
  EXPECT_TRUE(raidsToShow().empty());
  EXPECT_EQ(c.myActualCrowns, 450);
  EXPECT_EQ(c.Money, 5);
  EXPECT_EQ(saved(w.g, "TotalSaveDate"), at(2024, 5, 1, 12, 0, 0));
}

// The panel opened without the web clock (the developer keys) plays out its own rows and
// saves them at once.
TEST(RaidsWhileAway, APanelOpenedBareSavesTheRaidsItPlaysOut) {
  WebClockGame w;
  readyForRaids(Co());
  w.g.world().create<GotAttackedTem>(0, 0, 0)->GotAttacked_TotalAttackers = 7;
  ASSERT_TRUE(w.g.stepUntil([&] { return shownRows(w.g).size() == size_t(shownRaids); }, 200));
  EXPECT_NE(Co().myActualCrowns, 450);
  EXPECT_EQ(saved(w.g, "myActualCrowns"), Co().myActualCrowns);
}

// Each kind of raid, played out one at a time from the same crowns and 100 in cash, so
// that the cash taken is the share in per cent: a defended raid wins 8 to 12 crowns and
// takes nothing; a lost one takes crowns and a share of the cash by its stars.
struct OutcomeCase {
  const char* name;
  int stars;  // 0: defended
  int crownsFrom, crownsTo;
  int shareFrom, shareTo;  // per cent of the cash
};

class RaidOutcomeKinds : public testing::TestWithParam<OutcomeCase> {};

TEST_P(RaidOutcomeKinds, TakeWhatTheirStarsSay) {
  const OutcomeCase& k = GetParam();
  WebClockGame w;
  Controller& c = Co();
  constexpr int wanted = 25;
  int seen = 0;
  for (int tries = 0; tries < 2000 && seen < wanted; ++tries) {
    c.myCrownsRank = 5;
    c.myCrowns = 50;
    c.myActualCrowns = 450;
    c.Money = 100;
    c.MoneyMonada = 0;
    const RaidOutcome raid = resolveRaids(1).at(0);
    if (raid.stars != k.stars) continue;
    ++seen;
    EXPECT_EQ(raid.defended, k.stars == 0);
    EXPECT_EQ(c.myActualCrowns - 450, raid.crowns);
    EXPECT_GE(raid.crowns, k.crownsFrom);
    EXPECT_LE(raid.crowns, k.crownsTo);
    const double taken = 100 - c.Money;
    EXPECT_EQ(c.MoneyMonada, 0);
    EXPECT_DOUBLE_EQ(raid.money.value, taken);
    EXPECT_EQ(raid.money.tier, 0);
    EXPECT_GE(taken, k.shareFrom);
    EXPECT_LE(taken, k.shareTo);
  }
  EXPECT_EQ(seen, wanted) << "too few raids of this kind drawn";
}

INSTANTIATE_TEST_SUITE_P(Raids, RaidOutcomeKinds,
                         testing::Values(OutcomeCase{"Defended", 0, 8, 12, 0, 0},
                                         OutcomeCase{"LostOneStar", 1, -12, -8, 2, 10},
                                         OutcomeCase{"LostTwoStars", 2, -13, -9, 11, 19},
                                         OutcomeCase{"LostThreeStars", 3, -15, -10, 20, 23}),
                         [](const testing::TestParamInfo<OutcomeCase>& i) {
                           return std::string(i.param.name);
                         });

TEST(RaidOutcomes, CrownLossByStars) {
  struct Case {
    int base, stars, loss;
  };
  for (const Case& k : std::vector<Case>{{8, 1, 8}, {12, 3, 15}, {9, 2, 10}, {12, 2, 13}})
    EXPECT_EQ(raidCrownLoss(k.base, k.stars), k.loss) << k.base << " x " << k.stars << " stars";
}

TEST(RaidOutcomes, MoneyShareComesDownToNormalForm) {
  struct Case {
    TieredAmount money;
    double percent;
    TieredAmount lost;
    const char* text;
  };
  const std::vector<Case> cases = {
      {{5, 1}, 10, {500000, 0}, "500,000"},
      {{12345, 0}, 2, {246.9, 0}, "247"},
      {{2, 2}, 20, {400, 1}, "400 m"},
      {{0, 0}, 5, {0, 0}, "0"},
  };
  for (const Case& k : cases) {
    const TieredAmount lost = raidMoneyLoss(k.money, k.percent);
    EXPECT_DOUBLE_EQ(lost.value, k.lost.value) << k.text;
    EXPECT_EQ(lost.tier, k.lost.tier) << k.text;
    EXPECT_EQ(tieredText(lost.value, lost.tier), k.text);
  }
}

}  // namespace
