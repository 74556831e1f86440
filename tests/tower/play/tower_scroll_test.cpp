// The tower follows the finger, flicks and glides, held within its limits.
#include <gtest/gtest.h>

#include <cmath>

#include "harness/timer_test_access.h"
#include "tower/play/tower_geometry.h"
#include "tower/tower_game.h"

namespace {

// Drags the finger from y0 to y1 in equal moves, one a frame; the first move only starts
// the drag. With hold, the finger rests a frame before it is lifted, so nothing flicks.
void dragTower(TowerGame& t, double y0, double y1, int moves, bool hold = true) {
  t.g.press(360, y0);
  for (int i = 1; i <= moves; ++i) {
    t.g.world().fingerMove(360, y0 + (y1 - y0) * i / moves);
    t.g.step();
  }
  if (hold) t.g.step();
  t.g.world().fingerUp(360, y1);
}

}  // namespace

TEST(TowerScroll, StartsAtTheBottomAndPublishesItsOffset) {
  TowerGame t;
  t.start();
  EXPECT_EQ(t.screen().y, -197);
  EXPECT_EQ(t.screen().ylimitS, -197);
  EXPECT_EQ(massY, -197);
  t.g.step();
  EXPECT_EQ(t.screen().ActualY, 1280);
}

struct LimitCase {
  const char* name;
  int floors, skin;
  double ylimit;
};
void PrintTo(const LimitCase& k, std::ostream* os) { *os << k.name; }

class ScrollLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(ScrollLimit, GrowsWithTheFloorsAndTheSkinsRoom) {
  TowerGame t;
  t.start([&](Controller& c) {
    TowerGame::openFloors(c, GetParam().floors);
    c.TowerSkin[1] = GetParam().skin;
  });
  EXPECT_EQ(t.screen().ylimit, GetParam().ylimit);
}

INSTANTIATE_TEST_SUITE_P(Tower, ScrollLimit,
                         testing::Values(LimitCase{"groundFloorSkin1", 0, 1, 50},
                                         LimitCase{"topFloor3Skin2", 3, 2, 1070},
                                         LimitCase{"topFloor7Skin6", 7, 6, 2580},
                                         LimitCase{"topFloor7Skin9", 7, 9, 2330},
                                         LimitCase{"topFloor2Skin15", 2, 15, 630}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TowerScroll, ADragFollowsTheFingerWithinTheLimits) {
  TowerGame t;
  t.start([](Controller& c) { TowerGame::openFloors(c, 3); });
  const double top = t.screen().ylimit;
  dragTower(t, 600, 700, 10);
  t.g.step();
  EXPECT_EQ(t.screen().y, -197 + 90);
  EXPECT_EQ(massY, t.screen().y);
  EXPECT_EQ(t.screen().flickVelY, 0);

  dragTower(t, 100, 1250, 30);
  t.g.step();
  EXPECT_EQ(t.screen().y, top);

  dragTower(t, 1250, 100, 30);
  t.g.step();
  dragTower(t, 1250, 100, 30);
  t.g.step();
  EXPECT_EQ(t.screen().y, -197);
}

struct FlickCase {
  const char* name;
  double velocity;
  double distance;  // sum of (v - 0.09 k) / 5 while the speed is above 0.09
};

void PrintTo(const FlickCase& k, std::ostream* os) { *os << k.name; }

class TowerFlick : public testing::TestWithParam<FlickCase> {};

// The last movement of the drag becomes the flick; it slows by 0.09 a step and moves a
// fifth of its speed, about v x v / 0.9 points in all.
TEST_P(TowerFlick, RunsOutAfterAboutVSquaredOver0_9) {
  TowerGame t;
  t.start([](Controller& c) { TowerGame::openFloors(c, 7); });
  const double v = GetParam().velocity;
  t.screen().y = 1000;
  t.g.step();
  dragTower(t, 640, 640 + 10 * v, 10, false);
  const double released = t.screen().y;
  t.g.step();
  EXPECT_DOUBLE_EQ(t.screen().flickVelY, v - 0.09 * (v > 0 ? 1 : -1));
  ASSERT_TRUE(t.stepUntil([&] { return t.screen().flickVelY == 0; }, 2000));
  EXPECT_NEAR(t.screen().y - released, GetParam().distance, 0.02);  // within its last step
  EXPECT_NEAR(t.screen().y - released, v * std::fabs(v) / 0.9, std::fabs(v) / 4);
}

INSTANTIATE_TEST_SUITE_P(Tower, TowerFlick,
                         testing::Values(FlickCase{"nine", 9, 90.9}, FlickCase{"twenty", 20, 446.442},
                                         FlickCase{"minusFifteen", -15, -251.49}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TowerFlick, StopsAtALimitAndAtATouch) {
  TowerGame t;
  t.start();
  dragTower(t, 400, 600, 5, false);  // 40 a frame: a flick of about 1778 points
  ASSERT_TRUE(t.stepUntil([&] { return t.screen().y == t.screen().ylimit; }, 100));
  EXPECT_NE(t.screen().flickVelY, 0);  // runs out against the limit
  t.g.step(30);
  EXPECT_EQ(t.screen().y, t.screen().ylimit);

  t.g.press(100, 900);
  EXPECT_EQ(t.screen().flickVelY, 0);
  t.g.release(100, 900);
}

TEST(TowerFlick, PausesWhileAPanelOwnsTheScreen) {
  TowerGame t;
  t.start([](Controller& c) { TowerGame::openFloors(c, 7); });
  t.screen().y = 1000;
  t.g.step();
  dragTower(t, 400, 500, 10, false);  // 10 a frame
  t.g.step();
  t.screen().State = Focus::Busy;
  const double y = t.screen().y, v = t.screen().flickVelY;
  t.g.step(20);
  EXPECT_EQ(t.screen().y, y);
  EXPECT_EQ(t.screen().flickVelY, v);
  dragTower(t, 400, 900, 10);  // ignored while busy
  t.g.step();
  EXPECT_EQ(t.screen().y, y);
  t.screen().State = Focus::Wait;
  t.g.step();
  EXPECT_DOUBLE_EQ(t.screen().y, y + v / 5);
}

TEST(TowerGlide, GoesToAFloorBelowTheLimitAndBack) {
  TowerGame t;
  t.start([](Controller& c) { TowerGame::openFloors(c, 2); });
  Vegas& v = t.screen();
  v.StoredY = v.y;
  v.ToFollowY = -700;  // floor 0
  v.ToFollow = 1;
  rt::TimerTestAccess::arm(v, Vegas::scrollTowerToFloor, 1);
  std::vector<double> path;
  for (int i = 0; i < 4; ++i) {
    t.g.step();
    path.push_back(massY);
  }
  EXPECT_EQ(path, (std::vector<double>{-448, -699, -700, -700}));
  EXPECT_EQ(v.ToFollow, 1);

  rt::TimerTestAccess::arm(v, Vegas::scrollTowerBack, 1);
  path.clear();
  for (int i = 0; i < 4; ++i) {
    t.g.step();
    path.push_back(massY);
  }
  EXPECT_EQ(path, (std::vector<double>{-449, -198, -197, -197}));
  EXPECT_EQ(v.ToFollow, 0);
}
