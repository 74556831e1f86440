// The life every tutorial box shares: typing, the tap rules, the fade and a hand-off that
// runs once; and first play, which waits for the offline report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journey/tutorials/tutorial_parent.h"
#include "presentation/sprite_table.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/tower_game.h"

namespace {

constexpr const char* page1 = "Hello#there";  // typed from frame 40 to 50
constexpr const char* page2 = "Bye";

// A box that covers no screen and counts its hand-offs.
class CountingBox : public TutorialParent {
 public:
  CountingBox(bool picture, std::string second, int* handOffs)
      : picture_(picture), second_(std::move(second)), handOffs_(handOffs) {}
  void onCreate() override {
    TutorialParent::onCreate();
    if (picture_) {
      startPictureBox(spr_floorTutorial1, 1, 45, "A line under the picture");
    } else {
      startTextBox(page1, second_);
    }
  }

 protected:
  void handOff() override { ++*handOffs_; }

 private:
  bool picture_;
  std::string second_;
  int* handOffs_;
};

enum class Kind { onePage, twoPages, picture };

struct LifeCase {
  const char* name;
  Kind kind;
  std::vector<int> taps;  // finger-down frames after the box's creation, each held one frame
  // Text shown right after each tap (text boxes): a page shown at once is not typed on.
  std::vector<std::string> shown;
  int handOffAt;  // the frame of the hand-off
};

class BoxLife : public ::testing::TestWithParam<LifeCase> {};

TEST_P(BoxLife, TapsShowFlipAndDismissAsTheRulesSay) {
  const LifeCase& k = GetParam();
  TowerGame t;
  t.start();
  int handOffs = 0;
  rt::World& w = t.g.world();
  auto* box = w.create<CountingBox>(0, 0, -32, k.kind == Kind::picture, k.kind == Kind::twoPages ? page2 : "",
                                    &handOffs);
  const rt::InstanceId id = box->id;
  const long born = w.frame();
  auto at = [&] { return w.frame() - born; };
  for (size_t i = 0; i < k.taps.size(); ++i) {
    SCOPED_TRACE(k.taps[i]);
    while (at() < k.taps[i] - 1) t.g.step();
    ASSERT_TRUE(w.exists(id));
    EXPECT_EQ(box->Fading, 0) << "an earlier tap ended the box";
    t.g.press(360, 1010);
    if (i < k.shown.size()) {
      EXPECT_EQ(box->Text_Out, k.shown[i]);
    }
    t.g.release(360, 1010);
  }
  while (at() < k.handOffAt - 1) t.g.step();
  ASSERT_TRUE(w.exists(id));
  EXPECT_EQ(handOffs, 0);
  t.g.step();
  EXPECT_EQ(handOffs, 1);
  EXPECT_FALSE(w.exists(id));
  t.g.step(60);
  t.g.tap(360, 1010);
  EXPECT_EQ(handOffs, 1);
}

// From a full presence the fade takes 14 steps, the last 29 frames after the dismissing tap.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, BoxLife,
    ::testing::Values(
        LifeCase{"TapBeforeTypingShowsThePage", Kind::onePage, {10, 60}, {page1, page1}, 89},
        LifeCase{"TapDuringTypingShowsTheWholePage", Kind::onePage, {45, 60}, {page1, page1}, 89},
        LifeCase{"TypedOutOnePageGoesAtTheFirstTap", Kind::onePage, {60}, {page1}, 89},
        LifeCase{"TwoTypedOutPagesTakeTwoTaps", Kind::twoPages, {60, 80}, {"", page2}, 109},
        LifeCase{
            "TwoPagesTappedEarlyTakeFour", Kind::twoPages, {45, 48, 49, 60}, {page1, "", page2, page2}, 89},
        LifeCase{"PictureIgnoresTapsBeforeItsDelay", Kind::picture, {10, 43, 45}, {}, 74}),
    [](const auto& info) { return std::string(info.param.name); });

// A box dismissed while it still fades in fades out from where it stands, and sooner.
TEST(BoxLife, EarlyDismissalFadesFromThePresenceReached) {
  TowerGame t;
  t.start();
  int handOffs = 0;
  rt::World& w = t.g.world();
  auto* box = w.create<CountingBox>(0, 0, -32, false, "", &handOffs);
  const rt::InstanceId id = box->id;
  t.g.tap(360, 1010);  // the page at once
  t.g.tap(360, 1010);  // the fade, with presence near 0
  EXPECT_EQ(box->Fading, 1);
  EXPECT_TRUE(t.stepUntil([&] { return !w.exists(id); }, 10));
  EXPECT_EQ(handOffs, 1);
}

// The panel pops: 0.87 at frames 5, 7 and 9, then 1 from frame 11.
TEST(BoxLife, ThePanelPopsInThreeStepsThenRests) {
  TowerGame t;
  t.start();
  int handOffs = 0;
  auto* box = t.g.world().create<CountingBox>(0, 0, -32, false, "", &handOffs);
  std::vector<double> sizes;
  for (int f = 1; f <= 12; ++f) {
    t.g.step();
    sizes.push_back(box->TemSize);
  }
  const std::vector<double> expected = {0, 0, 0, 0, 0.87, 0.87, 0.87, 0.87, 0.87, 0.87, 1, 1};
  for (size_t i = 0; i < sizes.size(); ++i) EXPECT_NEAR(sizes[i], expected[i], 1e-9) << "frame " << i + 1;
  EXPECT_EQ(box->TemAlpha, 1);
  EXPECT_EQ(box->TemAnimationPhase, 4);
}

// The tap that dismisses a box is not taken from what lies under it: a control whose screen
// takes taps acts on the same finger.
TEST(BoxLife, TheDismissingTapAlsoReachesTheControlUnderIt) {
  TowerGame t;
  t.start();
  int handOffs = 0;
  rt::World& w = t.g.world();
  auto* box = w.create<CountingBox>(0, 0, -32, false, "", &handOffs);
  t.g.step(60);
  ASSERT_EQ(box->TextEnded, 1);
  const upgradeButton* ground = nullptr;
  w.forEach<upgradeButton>([&](upgradeButton& b) {
    if (b.idd == 0) ground = &b;
  });
  ASSERT_NE(ground, nullptr);
  ASSERT_EQ(w.first<UpgradeTem>(), nullptr);
  t.g.tap(ground->x, ground->y);
  EXPECT_EQ(box->Fading, 1);
  EXPECT_NE(w.first<UpgradeTem>(), nullptr);
}

}  // namespace
