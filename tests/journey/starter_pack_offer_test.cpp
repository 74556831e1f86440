// The starter-pack offer: its icon's countdown, live and across time away, its window and
// purchase.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "harness/reopened_game.h"
#include "harness/timer_test_access.h"
#include "journey/left_row/left_side_icons.h"
#include "shop/offers/starter_pack.h"
#include "shop/packs/pack_id.h"
#include "state/state_test_support.h"
#include "tower/tower_game.h"

namespace {

struct Countdown {
  double days, hours, mins, secs;
  bool operator==(const Countdown&) const = default;
};

Countdown countdown() {
  const Controller& c = Co();
  return {c.StartPackDays, c.StartPackHours, c.StartPackMins, c.StartPackSecs};
}

void setCountdown(Controller& c, Countdown t) {
  c.StartPackDays = t.days;
  c.StartPackHours = t.hours;
  c.StartPackMins = t.mins;
  c.StartPackSecs = t.secs;
}

// The offer unlocked and waiting, its icon standing in the row.
StarterPackIcon& iconOf(TowerGame& t, const std::function<void(Controller&)>& more = {}) {
  t.start([&](Controller& c) {
    c.StarterPackOn = 1;
    if (more) more(c);
  });
  EXPECT_TRUE(t.stepUntil([&] { return t.g.world().first<StarterPackIcon>() != nullptr; }, 30));
  return *t.g.world().first<StarterPackIcon>();
}

}  // namespace

TEST(StarterPackIcon, CountsOneSecondASecond) {
  TowerGame t;
  iconOf(t);
  t.g.step(2);
  const Countdown from = countdown();
  EXPECT_EQ(from, (Countdown{1, 23, 59, 59}));
  t.g.step(90 * 60);
  EXPECT_EQ(countdown(), (Countdown{1, 23, 58, 29})) << "90 seconds of play take 90 seconds off";
  EXPECT_TRUE(t.g.drewText("1d 23h "));
}

namespace {

struct CatchUpCase {
  const char* name;
  Countdown from;
  double away;
  Countdown left;  // unused when the offer ends
  bool ends;
};

}  // namespace

class StarterPackCatchUp : public ::testing::TestWithParam<CatchUpCase> {};

TEST_P(StarterPackCatchUp, TakesTheTimeAwayWithBorrows) {
  const CatchUpCase& k = GetParam();
  TowerGame t;
  StarterPackIcon& icon = iconOf(t, [&](Controller& c) { setCountdown(c, k.from); });
  icon.TotalSecsGone = k.away;
  icon.catchUpStarterPackTimer();
  t.g.step();
  if (k.ends) {
    EXPECT_EQ(Co().StarterPackOn, 2);
    EXPECT_EQ(t.g.world().count<StarterPackIcon>(), 0);
    EXPECT_EQ(savedText(t.g.saveFileText(), "StarterPackOn"), "2");
  } else {
    EXPECT_EQ(countdown(), k.left);
    EXPECT_EQ(Co().StarterPackOn, 1);
    EXPECT_EQ(icon.TotalSecsGone, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StarterPackCatchUp,
    ::testing::Values(
        CatchUpCase{"OddSecondsBorrowAMinuteAndAnHour", {0, 2, 0, 30}, 45, {0, 1, 59, 45}, false},
        CatchUpCase{"MinutesThenSeconds", {1, 0, 10, 20}, 3 * 60 + 5, {1, 0, 7, 15}, false},
        CatchUpCase{"HoursBorrowADay", {1, 0, 0, 59}, 60, {0, 23, 59, 59}, false},
        CatchUpCase{"ReachingZeroEnds", {0, 0, 1, 30}, 90, {}, true},
        CatchUpCase{"GoingBelowZeroDaysEnds", {0, 3, 0, 0}, 4 * 3600, {}, true},
        // Whole seconds only, taken by arithmetic: years or a broken stamp end it at once.
        CatchUpCase{"FractionsOfASecondCountNothing", {0, 2, 0, 30}, 45.75, {0, 1, 59, 45}, false},
        CatchUpCase{"AClockJumpOfYearsEnds", {1, 23, 59, 59}, 1e10, {}, true},
        CatchUpCase{"AFarOffStampEnds", {1, 23, 59, 59}, 1e308, {}, true},
        CatchUpCase{"ABrokenSpanTakesNothing", {1, 5, 10, 30}, std::nan(""), {1, 5, 10, 30}, false}),
    [](const ::testing::TestParamInfo<CatchUpCase>& i) { return std::string(i.param.name); });

TEST(StarterPackIcon, LiveCountdownRunningOutEndsTheOffer) {
  TowerGame t;
  iconOf(t, [](Controller& c) { setCountdown(c, {0, 0, 0, 2}); });
  t.g.step(4 * 60);
  EXPECT_EQ(Co().StarterPackOn, 2);
  EXPECT_EQ(t.g.world().count<StarterPackIcon>(), 0);
}

class StarterPackAway : public ReopenedGame {};

// A game left with the offer waiting and come back to 2 hours and 45 seconds later: the
// offline report hands the time to the icon, which takes it off at once and saves.
TEST_F(StarterPackAway, TheTimeAwayIsTakenOffOnReturn) {
  open(0);
  Controller& c = Co();
  c.CompletedFirstTutorial = 1;
  c.StarterPackOn = 1;
  setCountdown(c, {1, 5, 10, 30});
  c.Saving();

  open(2 * 3600 + 45);
  ASSERT_TRUE(stepPastTimeAwayHandOut());
  EXPECT_EQ(Co().StartPackDays, 1);
  EXPECT_EQ(Co().StartPackHours, 3);
  EXPECT_EQ(Co().StartPackMins, 9);
  EXPECT_NEAR(Co().StartPackSecs, 45, 1);
  EXPECT_EQ(fileEntries(game->saveFileText())["StartPackHours"], "3");
}

// Unlocked while the row stands, the offer is shown at the next hand-back of the main screen:
// its window opens and its icon joins the end of the row, once, and the showing is saved.
TEST(StarterPack, IsOfferedAtTheHandBackAfterItsUnlock) {
  TowerGame t;
  t.start([](Controller& c) {
    c.CompletedFirstTutorial = 1;
    c.GoldCreditCardUnlocked = 1;
  });
  t.g.step(30);
  rt::World& w = t.g.world();
  ASSERT_EQ(w.count<StarterPackIcon>(), 0);
  Co().StarterPackOn = 1;  // as the upgrade milestone sets it
  rt::TimerTestAccess::arm(t.screen(), Vegas::resumeMainScreen, 1);
  t.g.step(3);
  EXPECT_EQ(Co().StarterPackOn, 2);
  EXPECT_EQ(fileEntries(t.g.saveFileText())["StarterPackOn"], "2");
  EXPECT_EQ(w.count<StarterPack>(), 1);
  ASSERT_EQ(w.count<StarterPackIcon>(), 1);
  EXPECT_EQ(w.first<StarterPackIcon>()->x, 185);
  EXPECT_EQ(t.screen().State, Focus::Busy);
}

// Opened from its icon, the window sells the pack once per paid answer of the store, and the
// grant ends the offer: the icon leaves the row and the window slides out.
TEST(StarterPack, IsBoughtOnceThroughTheStore) {
  TowerGame t;
  StarterPackIcon& icon = iconOf(t);
  t.g.step(2);
  t.g.tap(icon.x, icon.y);
  ASSERT_TRUE(t.stepUntil([&] { return t.g.world().first<StarterPackBuyButton>() != nullptr; }, 120));
  EXPECT_EQ(t.screen().State, Focus::Busy);
  t.g.step(2);
  const StarterPackBuyButton* buy = t.g.world().first<StarterPackBuyButton>();
  const double gems = Co().Diamonds;
  const rt::Point buyAt{buy->x, buy->y};
  t.g.tap(buyAt.x, buyAt.y);
  ASSERT_EQ(t.g.purchases().requests.size(), 1u);
  EXPECT_EQ(t.g.purchases().requests[0], packRow(PackId::StarterPack)->productId);
  const rt::PurchaseReply paid = t.g.answerPurchase(rt::PurchaseOutcome::purchased, "starter-1");
  t.g.step(2);
  EXPECT_EQ(Co().Diamonds, gems + 2400);
  EXPECT_EQ(Co().StarterPackOn, 2);
  EXPECT_EQ(t.g.world().count<StarterPackIcon>(), 0);
  EXPECT_EQ(t.g.world().count<StarterPackBuyButton>(), 0);
  ASSERT_TRUE(t.stepUntil([&] { return t.g.world().count<StarterPack>() == 0; }, 200));
  EXPECT_TRUE(t.stepUntil([&] { return t.screen().State == Focus::Wait; }, 60));

  t.g.purchases().send(paid);  // the store confirms the same purchase again
  t.g.step();
  t.g.tap(buyAt.x, buyAt.y);
  EXPECT_EQ(Co().Diamonds, gems + 2400) << "granted once";
  EXPECT_EQ(t.g.purchases().requests.size(), 1u);
}
