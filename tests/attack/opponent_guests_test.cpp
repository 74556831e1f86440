// The guests strolling on the opponent's floors: they fade in, head left first, keep to
// their floor's walk and breathe on the guests' timeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "attack/opponent/mini_customer.h"
#include "attack/opponent_game.h"

namespace {

TEST(OpponentGuests, WalkLeftFirstFadeInAndStayOnTheirFloor) {
  OpponentGame g;
  g.enter(11, [](Controller& c) { TowerGame::openFloors(c, 2); });
  rt::World& w = g.t.g.world();
  std::vector<miniCustomer*> guests;
  for (int i = 0; i < 12; ++i) {
    auto* m = w.create<miniCustomer>(0, 0, 0);
    m->idd = i % 3;
    guests.push_back(m);
  }
  for (miniCustomer* m : guests) {
    EXPECT_EQ(m->Phase, 2);
    EXPECT_EQ(m->facing, -1);
    EXPECT_EQ(m->image_alpha, 0);
  }
  g.t.g.step(20);
  for (miniCustomer* m : guests) {
    EXPECT_LT(m->x, 415);
    EXPECT_GT(m->image_alpha, 0.4);
    EXPECT_LT(m->image_alpha, 0.6);
  }
  double lowest = 1e9, highest = -1e9, leastBreath = 1;
  bool stood = false, walkedRight = false;
  for (int f = 0; f < 2400; ++f) {
    g.t.g.step();
    for (miniCustomer* m : guests) {
      lowest = std::min(lowest, m->x);
      highest = std::max(highest, m->x);
      leastBreath = std::min(leastBreath, m->breath);
      stood |= m->Phase == 3;
      walkedRight |= m->Phase == 1;
      ASSERT_DOUBLE_EQ(m->y, EnemyTowerControll::floorBaseLine(m->idd) + 85);
    }
  }
  // A guest turns once past a bound, so it oversteps by less than one step (at most 2.75).
  EXPECT_GT(lowest, 250 - 2.75);
  EXPECT_LT(highest, 600 + 2.75);
  EXPECT_LT(lowest, 260);
  EXPECT_GT(highest, 590);
  EXPECT_TRUE(stood);
  EXPECT_TRUE(walkedRight);
  EXPECT_LT(leastBreath, 1);
  for (miniCustomer* m : guests) EXPECT_EQ(m->image_alpha, 1);
}

}  // namespace
