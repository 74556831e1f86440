// A device's first start: the main screen stays busy while the tutorial guest is served,
// and guests come once first play is done.
#include <gtest/gtest.h>

#include "journey/tutorial_steps.h"
#include "journey/tutorials/first_play_tutorial.h"
#include "journey/tutorials/tutorial_controll.h"
#include "tower/guests/tutorial_arrow.h"
#include "tower_game.h"

// The served-guest box is left alone here: the guest's payment removes it, and the first
// sale's box follows 90 frames later.
TEST(FirstPlay, TheTutorialGuestIsServedThenGuestsCome) {
  TowerGame t(rt::osAndroid);
  t.start();
  ASSERT_EQ(Co().CompletedFirstTutorial, 0);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  ASSERT_TRUE(tutorial::readAndDismiss<StartTutorial1>(t.g));
  ASSERT_TRUE(tutorial::readAndDismiss<StartTutorial2>(t.g));

  ASSERT_EQ(t.guests().size(), 1u);
  Customer* tutor = t.guests().front();
  const rt::InstanceId id = tutor->id;
  EXPECT_EQ(tutor->Tutorial3, 1);
  EXPECT_EQ(tutor->x, 87);
  EXPECT_EQ(tutor->depth, -33);
  EXPECT_EQ(t.g.world().count<TutorialArrow>(), 1);

  ASSERT_TRUE(t.stepUntil([&] { return t.guest(id)->GetingServed == 1; }, 300));
  EXPECT_EQ(t.guest(id)->x, 250);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  EXPECT_EQ(t.g.world().count<StartTutorial3>(), 1);

  ASSERT_TRUE(t.stepUntil([&] { return Co().Money > 0; }, 300));
  EXPECT_EQ(Co().Money, 5);
  EXPECT_EQ(t.g.world().count<Customer>(), 1);  // no other guest during first play
  t.g.step();
  EXPECT_EQ(t.g.world().count<StartTutorial3>(), 0);
  TutorialControll& tc = *t.g.world().first<TutorialControll>();
  EXPECT_EQ(tc.CanShowTutorial5, 1);
  EXPECT_EQ(tc.framesLeft(TutorialControll::showFirstSaleTutorial), 89);
  t.g.step(89);
  EXPECT_EQ(t.g.world().count<StartTutorial5>(), 1);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  ASSERT_TRUE(tutorial::readAndDismiss<StartTutorial5>(t.g));
  EXPECT_EQ(Co().CompletedFirstTutorial, 1);
  EXPECT_EQ(t.screen().State, Focus::Wait);
  EXPECT_EQ(t.guest(id), nullptr);
  EXPECT_EQ(t.g.world().count<TutorialArrow>(), 0);

  const double visited = Co().CustomersVisited;
  t.g.step(600);
  EXPECT_GT(Co().CustomersVisited, visited);
}
