/*
 * Follows two kinds of pointer arrow over a plain target instance: one that falls onto it and then
 * sticks to it, and one that stands at an offset from its button. Both stay hidden on their first
 * frame and show on the second, which leaves time to set the target's id after creation. Frame
 * counts start at creation.
 */
#include "presentation/pointer_arrows.h"
#include "harness/timer_test_access.h"

#include "presentation/art_suk.h"
#include "presentation_world.h"

namespace {

class Target : public rt::Instance {};

class PointerArrows : public PresentationWorld {
 protected:
  ArtSUK* art = nullptr;
  Target* target = nullptr;
  void SetUp() override {
    art = w().create<ArtSUK>(0, 0, 0);
    // With its own timers off, art emits no comets or sudden stars among the particles the flash
    // test counts.
    rt::TimerTestAccess::disarm(*art, ArtSUK::emitComet);
    rt::TimerTestAccess::disarm(*art, ArtSUK::emitSuddenStar);
    target = w().create<Target>(300, 900, 0);
  }
  TutorialSArrow* placeArrow(double depth) {
    auto* a = w().create<TutorialSArrow>(0, 0, 0);
    a->specialID = target->id;
    a->depth = depth;
    return a;
  }
};

TEST_F(PointerArrows, FallsOntoTargetIn16FramesThenFollowsIt) {
  TutorialSArrow* a = placeArrow(-20);
  EXPECT_EQ(a->depth, -20);
  step();
  EXPECT_FALSE(a->visible);
  step();  // frame 2: shown 700 above the target and falling
  EXPECT_TRUE(a->visible);
  EXPECT_EQ(a->x, 300);
  // Starts at 1 because the step that showed the arrow was already the first frame of the fall.
  int fall = 1;
  while (a->Phase == TutorialSArrow::falling && fall < 40) {
    step();
    ++fall;
  }
  EXPECT_EQ(fall, 16);
  EXPECT_EQ(a->y, 900 - 80);
  target->x = 320;
  target->y = 700;  // the tower scrolls
  step();
  EXPECT_EQ(a->x, 320);
  EXPECT_EQ(a->y, 620);
}

TEST_F(PointerArrows, LandsOnTheTargetsCurrentPlaceWhenItMovesDuringTheFall) {
  TutorialSArrow* a = placeArrow(-15);
  step(5);
  target->y = 1000;
  while (a->Phase == TutorialSArrow::falling) step();
  // 1000 - 80: the landing height comes from where the target is now, not from the 820 it had at
  // the start.
  EXPECT_EQ(a->y, 920);
}

TEST_F(PointerArrows, ShrinksFadesInAndFlashesEvery90Frames) {
  TutorialSArrow* a = placeArrow(-15);
  step(2);
  step(16);
  EXPECT_NEAR(a->Size, 0.3, 1e-9);
  step(100);
  EXPECT_NEAR(a->Size, 0.3, 1e-9);
  EXPECT_NEAR(a->image_alpha, 1, 1e-9);
  w().particles().clear();
  int flashes = 0;
  for (int f = 0; f < 180; ++f) {
    step();
    // The count is checked first because back() needs a particle. Age 1 means born this frame, so
    // a flash that lives on is counted once.
    flashes += w().particles().liveCount(art->SnameM25) > 0 &&
               w().particles().particles(art->SnameM25).back().age == 1;
  }
  EXPECT_EQ(flashes, 2);
}

TEST_F(PointerArrows, ArrowWhoseTargetVanishedRemovesItself) {
  // Keeps the id, not the pointer, since the arrow is gone by the time it is checked.
  const rt::InstanceId arrow = placeArrow(-15)->id;
  step(5);
  target->destroy();
  step();
  EXPECT_FALSE(w().exists(arrow));
}

TEST_F(PointerArrows, GeneralArrowShowsAfterTwoFramesAndStandsAboveItsButton) {
  auto* a = w().create<GeneralArrow>(0, 0, 0);
  a->ButtonID = target->id;
  a->ExtraX = -55;
  a->ExtraY = 20;
  EXPECT_EQ(a->depth, -29);
  step();
  EXPECT_FALSE(a->visible);
  step();
  EXPECT_TRUE(a->visible);
  step();
  // 300 - 55 across; down, 900 + 20 less a further 50 gives 870.
  EXPECT_EQ(a->x, 245);
  EXPECT_EQ(a->y, 870);
  auto* hidden = w().create<GeneralArrow>(0, 0, 0);
  hidden->canGetVisible = 0;
  step(3);
  EXPECT_FALSE(hidden->visible);
}

}  // namespace
