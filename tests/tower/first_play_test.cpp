// A device's first start: the main screen stays busy while the tutorial guest is served,
// and guests come once first play is done.
#include <gtest/gtest.h>

#include "journey/tutorial_controll.h"
#include "tower/guests/tutorial_arrow.h"
#include "tower_game.h"

TEST(FirstPlay, TheTutorialGuestIsServedThenGuestsCome) {
  TowerGame t(rt::osAndroid);
  t.start();
  ASSERT_EQ(Co().CompletedFirstTutorial, 0);
  EXPECT_EQ(t.screen().State, Focus::Busy);

  ASSERT_TRUE(t.stepUntil([&] { return !t.guests().empty(); }, 200));
  Customer* tutor = t.guests().front();
  const rt::InstanceId id = tutor->id;
  EXPECT_EQ(tutor->Tutorial3, 1);
  EXPECT_EQ(tutor->x, 87);
  EXPECT_EQ(tutor->depth, -33);
  EXPECT_EQ(t.g.world().count<TutorialArrow>(), 1);

  ASSERT_TRUE(t.stepUntil([&] { return t.guest(id)->GetingServed == 1; }, 300));
  EXPECT_EQ(t.guest(id)->x, 250);
  EXPECT_EQ(t.screen().State, Focus::Busy);

  ASSERT_TRUE(t.stepUntil([&] { return Co().Money > 0; }, 300));
  EXPECT_EQ(Co().Money, 5);
  EXPECT_EQ(t.g.world().count<Customer>(), 1);  // no other guest during first play
  ASSERT_TRUE(t.stepUntil([&] { return Co().CompletedFirstTutorial == 1; }, 91));
  EXPECT_EQ(t.screen().State, Focus::Wait);
  EXPECT_EQ(t.guest(id), nullptr);
  EXPECT_EQ(t.g.world().count<TutorialArrow>(), 0);

  const double visited = Co().CustomersVisited;
  t.g.step(600);
  EXPECT_GT(Co().CustomersVisited, visited);
}
