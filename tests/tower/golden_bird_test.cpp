// The golden bird's flight and reward, the star messages, the first-tier showcase and the
// red news tick.
#include <gtest/gtest.h>

#include <vector>

#include "harness/timer_test_access.h"
#include "state/amount_text.h"
#include "tower/floor_panel/early_ranks_showcase.h"
#include "tower/floor_panel/star_messages.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/guests/coin.h"
#include "tower/guests/gold_bird.h"
#include "tower/hud/red_update_tick.h"
#include "tower_game.h"

namespace {

// The guest spawner's bird timer run out now; returns the bird once it has taken off.
GoldBird* launchBird(TowerGame& t) {
  rt::TimerTestAccess::arm(t.flow(), playControll::goldenBird, 1);
  GoldBird* bird = nullptr;
  t.stepUntil(
      [&] {
        bird = t.g.world().first<GoldBird>();
        return bird && bird->visible;
      },
      5);
  return bird && bird->visible ? bird : nullptr;
}

}  // namespace

TEST(GoldenBird, ComesWhileTheScreenIsFreeAndCrossesTheSkyUnpaid) {
  TowerGame t;
  t.start([](Controller& c) { c.Money = 0; });
  rt::World& w = t.g.world();
  ASSERT_TRUE(t.stepUntil([&] { return w.count<GoldBird>() == 1; }, 501));
  EXPECT_GE(t.framesIn(), 300);
  const GoldBird& bird = *w.first<GoldBird>();
  const rt::InstanceId id = bird.id;
  EXPECT_FALSE(bird.visible);
  t.g.step(2);
  ASSERT_TRUE(bird.visible);
  EXPECT_GE(bird.y, 300);
  EXPECT_LE(bird.y, 400);
  const bool toRight = bird.image_xscale < 0;  // mirrored to face its way
  EXPECT_NEAR(bird.x, toRight ? -100 : 820, 2);

  const double birds = Co().BirdsTapped;
  int frames = 0;
  while (w.find(id) && frames < 2000) {
    t.g.step();
    ++frames;
  }
  EXPECT_LT(frames, 2000);
  EXPECT_GT(frames, 500);  // a whole crossing at 1.8 points a frame
  EXPECT_EQ(Co().BirdsTapped, birds);
}

TEST(GoldenBird, WaitsWhileAPanelOwnsTheScreen) {
  TowerGame t;
  t.start();
  t.screen().State = Focus::Busy;
  rt::TimerTestAccess::arm(t.flow(), playControll::goldenBird, 1);
  t.g.step(200);
  EXPECT_EQ(t.g.world().count<GoldBird>(), 0);
  t.screen().State = Focus::Wait;
  ASSERT_TRUE(t.stepUntil([&] { return t.g.world().count<GoldBird>() == 1; }, 60));
}

// A tap pays two minutes of income at the rate of that moment and sends six coins home.
TEST(GoldenBird, TapPaysTwoMinutesOfIncome) {
  TowerGame t;
  t.start([](Controller& c) {
    TowerGame::openFloors(c, 3);
    c.Money = 0;
    c.MoneyMonada = 0;
  });
  t.flow().UnderRenovating = 1;  // no guest pays in between
  GoldBird* bird = launchBird(t);
  ASSERT_NE(bird, nullptr);
  const rt::InstanceId id = bird->id;
  // Clear of the multiplier icon at the left edge, which would take the tap first.
  ASSERT_TRUE(t.stepUntil([&] { return bird->x > 200 && bird->x < 520; }, 400));
  t.flow().GoldMin = 0;  // stale: the tap recomputes it first
  const double birds = Co().BirdsTapped;
  const int coins = t.g.world().count<Coin>();
  const double paidBefore = Co().Money;
  t.g.press(bird->x, bird->y);
  EXPECT_EQ(t.g.world().find(id), nullptr);
  const double perMinute = t.flow().GoldMin;
  ASSERT_GT(perMinute, 0);
  EXPECT_NEAR(Co().Money - paidBefore, 2 * perMinute, 1e-6);
  EXPECT_EQ(t.screen().rewardText, tieredText(Co().Money, Co().MoneyMonada));
  EXPECT_EQ(t.g.world().count<Coin>() - coins, 6);
  EXPECT_EQ(Co().BirdsTapped, birds + 1);
  t.g.release(0, 0);
}

TEST(GoldenBird, TapIsRefusedBeforeTakeOffAndWhileAnotherPanelOwnsTheScreen) {
  TowerGame t;
  t.start();
  rt::TimerTestAccess::arm(t.flow(), playControll::goldenBird, 1);
  t.g.step();
  GoldBird* waiting = t.g.world().first<GoldBird>();
  ASSERT_NE(waiting, nullptr);
  ASSERT_FALSE(waiting->visible);
  const double tapped = Co().BirdsTapped;
  t.g.press(waiting->x, waiting->y);
  t.g.release(waiting->x, waiting->y);
  EXPECT_EQ(Co().BirdsTapped, tapped);
  waiting->destroy();

  GoldBird* bird = launchBird(t);
  ASSERT_NE(bird, nullptr);
  const rt::InstanceId id = bird->id;
  t.screen().State = Focus::Busy;
  const double birds = Co().BirdsTapped;
  t.g.tap(bird->x, bird->y);
  ASSERT_NE(t.g.world().find(id), nullptr);  // it flies on
  EXPECT_EQ(Co().BirdsTapped, birds);

  t.g.world().create<UpgradeTem>(0, 0, -30);  // the floor panel keeps the screen busy
  bird = t.g.world().find<GoldBird>(id);
  t.g.tap(bird->x, bird->y);
  EXPECT_EQ(t.g.world().find(id), nullptr);
  EXPECT_EQ(Co().BirdsTapped, birds + 1);
}

// Sizes 0.1 .. 1.2, then 1.2, 1.1, 1.0, 0.9, 0.9, 1.0, 1.0, 1.0; a hold of 90 frames;
// fifteen fade steps 2 frames apart lift it about 60 points.
TEST(StarMessages, WobbleInHoldAndFloatAway) {
  TowerGame t;
  t.start();
  rt::World& w = t.g.world();
  showStarMessages();
  const IncomeBoostMsg& msg = *w.first<IncomeBoostMsg>();
  const rt::InstanceId id = msg.id;
  ASSERT_EQ(w.count<GemGetMsg>(), 1);
  EXPECT_EQ(msg.x, 360);
  EXPECT_EQ(msg.y, 245);
  t.g.step(1);
  EXPECT_EQ(msg.WobbleSize, 0);
  std::vector<double> sizes;
  for (int i = 0; i < 21; ++i) {
    t.g.step();
    sizes.push_back(msg.WobbleSize);
  }
  const std::vector<double> expected = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1,
                                        1.2, 1.2, 1.1, 1.0, 0.9, 0.9, 1.0, 1.0, 1.0, 1.0};
  ASSERT_EQ(sizes.size(), expected.size());
  for (size_t i = 0; i < sizes.size(); ++i) EXPECT_DOUBLE_EQ(sizes[i], expected[i]) << i;

  // The wobble ended on its 20th frame; the fade starts 90 frames after it.
  t.g.step(88);
  EXPECT_EQ(msg.image_alpha, 1);
  t.g.step();
  EXPECT_LT(msg.image_alpha, 1);
  int alive = 0;
  double lastY = msg.y;
  while (const auto* m = w.find<IncomeBoostMsg>(id)) {
    lastY = m->y;
    t.g.step();
    ++alive;
  }
  EXPECT_EQ(alive, 28);                   // 15 steps, the last one 28 frames after the first
  EXPECT_NEAR(245 - lastY, 54.74, 0.01);  // 14 steps up; the 15th would make it 60
}

// Two stars close together: one message of each kind, whose fade starts 90 frames after the
// later of the last star and the end of its own wobble.
TEST(StarMessages, AStarWhileShownRestartsOnlyTheHold) {
  TowerGame t;
  t.start();
  rt::World& w = t.g.world();
  showStarMessages();
  t.g.step(10);
  showStarMessages();
  EXPECT_EQ(w.count<IncomeBoostMsg>(), 1);
  EXPECT_EQ(w.count<GemGetMsg>(), 1);
  const GemGetMsg& gem = *w.first<GemGetMsg>();
  const IncomeBoostMsg& income = *w.first<IncomeBoostMsg>();
  // Income: wobble 2..21, fade from 111. Gem: wobble 25..44, fade from 134.
  t.g.step(100);
  EXPECT_EQ(income.image_alpha, 1);
  t.g.step();
  EXPECT_LT(income.image_alpha, 1);
  t.g.step(22);
  EXPECT_EQ(gem.image_alpha, 1);
  t.g.step();
  EXPECT_LT(gem.image_alpha, 1);

  // A star during the fade: it holds where it is, then fades on from there.
  const double y = gem.y, alpha = gem.image_alpha;
  showStarMessages();
  t.g.step(89);
  EXPECT_EQ(gem.y, y);
  EXPECT_EQ(gem.image_alpha, alpha);
  t.g.step();
  EXPECT_LT(gem.image_alpha, alpha);
}

TEST(EarlyRanksShowcase, HoldsThePanelUntilATapAfterNinetyFrames) {
  TowerGame t;
  t.start();
  rt::World& w = t.g.world();
  UpgradeTem& panel = *w.create<UpgradeTem>(0, 0, -30);
  t.g.step(60);  // landed
  panel.State = Focus::Wait;
  w.create<EarlyRanksShowcase>(0, 0, 0);
  EXPECT_EQ(panel.State, Focus::Busy);
  t.g.step(60);
  EXPECT_FALSE(t.g.drewText("Tap to continue")) << "no hint while a tap does nothing";
  t.g.tap(100, 100);
  EXPECT_EQ(w.count<EarlyRanksShowcase>(), 1);
  t.g.step(28);
  ASSERT_EQ(w.first<EarlyRanksShowcase>()->CanDestroy, 1);
  EXPECT_TRUE(t.g.drewText("Tap to continue")) << "it says how to close it";
  t.g.tap(100, 100);
  EXPECT_EQ(w.count<EarlyRanksShowcase>(), 0);
  EXPECT_EQ(panel.State, Focus::Wait);
}

TEST(RedUpdateTick, ShowsAsTheAdvertsSwitchSaysUnlessTheFloorPanelIsOpen) {
  TowerGame t;
  t.start();
  rt::World& w = t.g.world();
  Co().VisibleAds = 1;
  EXPECT_TRUE(w.create<redUpdateTick>(100, 100, 0)->visible);
  Co().VisibleAds = 0;
  EXPECT_FALSE(w.create<redUpdateTick>(100, 100, 0)->visible);
  Co().VisibleAds = 1;
  w.create<UpgradeTem>(0, 0, -30);
  const redUpdateTick& tick = *w.create<redUpdateTick>(100, 100, 0);
  EXPECT_FALSE(tick.visible);
  EXPECT_EQ(tick.depth, -29);
  EXPECT_EQ(tick.image_xscale, 0.875);
}
