// Guests arrive, queue, are served, pay, climb and leave; bored guests leave unpaid.
#include <gtest/gtest.h>

#include "harness/timer_test_access.h"
#include "state/amount_text.h"
#include "tower/guests/income.h"
#include "tower/tower_game.h"

namespace {

// The frames, counted from the start of Play, at which the first guests come in.
std::vector<long> arrivalFrames(TowerGame& t, int count, int maxFrames) {
  std::vector<long> at;
  double seen = Co().CustomersVisited;
  for (int i = 0; i < maxFrames && int(at.size()) < count; ++i) {
    t.g.step();
    if (Co().CustomersVisited != seen) {
      seen = Co().CustomersVisited;
      at.push_back(t.framesIn());
    }
  }
  return at;
}

}  // namespace

struct ArrivalCase {
  const char* name;
  int topFloor;
  long first, second;  // frames into the scene
};
void PrintTo(const ArrivalCase& k, std::ostream* os) { *os << k.name; }

class GuestArrivals : public testing::TestWithParam<ArrivalCase> {};

// A tick every 10 frames from frame 1; the first guest comes with a tenfold rate, and a
// hotel of one floor draws 2.25 times as many guests.
TEST_P(GuestArrivals, ComeOnTheTicksTheRateGives) {
  TowerGame t;
  t.start([&](Controller& c) { TowerGame::openFloors(c, GetParam().topFloor); });
  const std::vector<long> at = arrivalFrames(t, 2, 2000);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_EQ(at[0], GetParam().first);
  EXPECT_EQ(at[1], GetParam().second);
  EXPECT_EQ(t.flow().ServeIdGive[0], 3);
}

INSTANTIATE_TEST_SUITE_P(Tower, GuestArrivals,
                         testing::Values(ArrivalCase{"oneFloor", 0, 21, 21 + 270},
                                         ArrivalCase{"twoFloors", 1, 51, 51 + 600}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GuestArrivals, WaitForTheFirstPlayTutorialAndStopForARenovation) {
  TowerGame t;
  t.start([](Controller& c) { c.CompletedFirstTutorial = 0; });
  t.g.step(300);
  for (Customer* c : t.guests()) EXPECT_EQ(c->Tutorial3, 1);
  t.g.world().destroyAll<Customer>();

  Co().CompletedFirstTutorial = 1;
  t.flow().UnderRenovating = 1;
  t.g.step(600);
  EXPECT_EQ(t.g.world().count<Customer>(), 0);
}

struct ServeCase {
  const char* name;
  int floor;
  double wait, epicBoost;
  long frames;  // from taking the seat to paying
};
void PrintTo(const ServeCase& k, std::ostream* os) { *os << k.name; }

class ServeTime : public testing::TestWithParam<ServeCase> {};

// The serve bar fills by speed / 30 every 2 frames from the frame after the guest sits, so
// a floor's serve time in seconds is divided by (1 + wait bonus) x the gem boost.
TEST_P(ServeTime, FollowsTheFloorsSpeedFactors) {
  const ServeCase sc = GetParam();
  TowerGame t;
  t.start([&](Controller& c) {
    TowerGame::openFloors(c, sc.floor);
    c.FloorStructureWait[1][sc.floor] = sc.wait;
    c.EpicServeBoost[1][sc.floor] = sc.epicBoost;
  });
  ASSERT_TRUE(t.stepUntil([&] { return !t.guests().empty(); }, 200));
  const rt::InstanceId id = t.guests().front()->id;
  t.flow().UnderRenovating = 1;  // this guest alone
  ASSERT_TRUE(t.stepUntil(
      [&] { return t.guest(id)->CurrentFloor == sc.floor && t.guest(id)->GetingServed == 1; }, 90000));
  const long seated = t.g.world().frame();
  const double served = Co().TotalCustomersServed;
  ASSERT_TRUE(t.stepUntil([&] { return Co().TotalCustomersServed > served; }, 400000));
  EXPECT_EQ(t.g.world().frame() - seated, sc.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Tower, ServeTime,
    testing::Values(ServeCase{"groundFloor", 0, 0, 1, 239},                 // 4 s at 1: 120 ticks
                    ServeCase{"floorOne", 1, 0, 1, 719},                    // 12 s at 1: 360 ticks
                    ServeCase{"smallWaitBonus", 0, 0.01, 1, 237},           // 4 s at 1.01: 119 ticks
                    ServeCase{"bigWaitBonus", 0, 2.03, 1, 79},              // 4 s at 3.03: 40 ticks
                    ServeCase{"gemBoost", 0, 0.01, 10, 23},                 // 4 s at 10.1: 12 ticks
                    ServeCase{"floorOneSmallWaitBonus", 1, 0.01, 1, 713}),  // 12 s at 1.01: 357 ticks
    [](const auto& info) { return std::string(info.param.name); });

// Every guest pays the fee times the floor and global factors, tier and all.
TEST(GuestPayment, MoneyGrowsByExactlyEachGuestsPay) {
  TowerGame t;
  t.start([](Controller& c) {
    c.FeeMultiplier[0] = 2;
    c.PernamentMultiplier = 3;
    c.PrestigeProfitGet[1] = 1.5;
  });
  const TieredAmount pay = floorPayment(0);
  EXPECT_EQ(pay.value, 45);
  EXPECT_EQ(pay.tier, 0);
  t.g.step(3 * 3600);
  const double served = Co().TotalCustomersServed;
  EXPECT_GE(served, 20);
  EXPECT_EQ(Co().Money, served * 45);
  EXPECT_EQ(Co().MoneyMonada, 0);
  EXPECT_EQ(t.screen().rewardText, tieredText(Co().Money, 0));
}

// A guest pays on every opened floor in turn, taking a new ticket on each, and leaves after
// the top one.
TEST(GuestClimb, PaysOnEachFloorThenLeavesAfterTheTop) {
  TowerGame t;
  t.start([](Controller& c) {
    TowerGame::openFloors(c, 2);
    for (int f = 0; f <= 2; ++f) c.FloorLoadingBarMax[f] = 2;
  });
  ASSERT_TRUE(t.stepUntil([&] { return !t.guests().empty(); }, 200));
  const rt::InstanceId id = t.guests().front()->id;
  t.flow().UnderRenovating = 1;

  std::vector<int> paidOn;
  std::vector<TieredAmount> deltas;
  double served = Co().TotalCustomersServed;
  TieredAmount before{Co().Money, Co().MoneyMonada};
  int lastFloor = 0;
  for (int i = 0; i < 20000 && t.guest(id); ++i) {
    lastFloor = t.guest(id)->CurrentFloor;
    t.g.step();
    if (Co().TotalCustomersServed == served) continue;
    served = Co().TotalCustomersServed;
    paidOn.push_back(lastFloor);
    deltas.push_back(floorPayment(lastFloor));
  }
  EXPECT_EQ(t.guest(id), nullptr);
  EXPECT_EQ(paidOn, (std::vector<int>{0, 1, 2}));
  TieredAmount expected = before;
  for (const TieredAmount& d : deltas) {
    tieredAdd(expected, d);
    tieredNormaliseUp(expected);
  }
  EXPECT_DOUBLE_EQ(Co().Money, expected.value);
  EXPECT_EQ(Co().MoneyMonada, expected.tier);
  EXPECT_EQ(t.flow().ServeIdGive[1], 2);
  EXPECT_EQ(t.flow().ServeIdGive[2], 2);
}

// A floor with one seat serves one guest; the next waits, grows bored and leaves unpaid.
TEST(GuestBoredom, AGuestWaitingTooLongLeavesUnpaid) {
  TowerGame t;
  t.start([](Controller& c) { c.FloorLoadingBarMax[0] = 1000; });
  ASSERT_TRUE(t.stepUntil([&] { return t.guests().size() == 2; }, 400));
  Customer* waiting = t.guests().back();
  const rt::InstanceId id = waiting->id;
  const long entered = t.g.world().frame();
  t.flow().UnderRenovating = 1;

  ASSERT_TRUE(t.stepUntil([&] { return t.guest(id)->Bored == 1; }, 1100));
  const long boredAfter = t.g.world().frame() - entered;
  EXPECT_GE(boredAfter, Customer::BoredTime1);
  EXPECT_LE(boredAfter, Customer::BoredTime2 + 1);
  EXPECT_EQ(t.guest(id)->State, GuestState::Wait);
  EXPECT_NE(t.g.world().find(t.guest(id)->BoredEmoteObject), nullptr);

  ASSERT_TRUE(t.stepUntil([&] { return t.guest(id) == nullptr; }, 200));
  EXPECT_EQ(Co().Money, 0);
  EXPECT_EQ(Co().TotalCustomersServed, 0);
  EXPECT_EQ(t.flow().CurrenctlyServing[0], 3);  // guest 1 called, guest 2 gave up
}

// Two guests wait for the one seat, tickets 2 and 3, ticket 2 called next. The later one
// tires first: it gives up its own ticket, so guest 2 is still called when the seat frees
// and the guest after them comes next.
TEST(GuestBoredom, ALaterGuestGivingUpDoesNotSkipTheOneAhead) {
  TowerGame t;
  t.start([](Controller& c) { c.FloorLoadingBarMax[0] = 1000; });
  ASSERT_TRUE(t.stepUntil([&] { return t.guests().size() == 3; }, 700));
  std::vector<Customer*> gs = t.guests();
  Customer *seated = gs[0], *second = gs[1], *third = gs[2];
  ASSERT_EQ(second->ServeID, 2);
  ASSERT_EQ(third->ServeID, 3);
  ASSERT_EQ(t.flow().CurrenctlyServing[0], 2);
  const rt::InstanceId secondId = second->id;
  rt::TimerTestAccess::arm(*second, Customer::boredom, 5000);
  rt::TimerTestAccess::arm(*third, Customer::boredom, 1);
  t.g.step(2);
  ASSERT_EQ(third->Bored, 1);
  EXPECT_EQ(t.flow().CurrenctlyServing[0], 2);

  seated->LoadTimer = 1000;  // its service ends at its next tick
  ASSERT_TRUE(t.stepUntil([&] { return t.guest(secondId)->State == GuestState::Walk; }, 40));
  EXPECT_EQ(t.flow().CurrenctlyServing[0], 4);
}

// A save that claims more opened floors than the tower has slots: the guest still leaves
// after the top slot instead of climbing past it.
TEST(GuestClimb, LeavesAfterTheTopSlotWhateverTheSaveClaims) {
  TowerGame t;
  t.start([](Controller& c) {
    TowerGame::openFloors(c, 7);
    c.curFloors[1] = 9;
    for (int f = 0; f <= 7; ++f) c.FloorLoadingBarMax[f] = 0.1;
  });
  ASSERT_TRUE(t.stepUntil([&] { return !t.guests().empty(); }, 200));
  const rt::InstanceId id = t.guests().front()->id;
  t.flow().UnderRenovating = 1;
  int highest = 0;
  for (int i = 0; i < 20000 && t.guest(id); ++i) {
    highest = std::max(highest, t.guest(id)->CurrentFloor);
    t.g.step();
  }
  EXPECT_EQ(t.guest(id), nullptr);
  EXPECT_EQ(highest, 7);
}
