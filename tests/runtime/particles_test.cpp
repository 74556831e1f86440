// Particles: the life rule, drawing order, sub-emission, values over the life, motion.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "runtime/draw/recording_canvas.h"
#include "runtime/fx/particles.h"
#include "runtime/services/random.h"

using namespace rt;

namespace {

// Drives a ParticleService through whole frames and checks what reaches a recording canvas. Tests
// create types, emit into a system and call endFrame(), which updates first and draws second, so
// an emitted particle is already at age 1 when first drawn. Trail and death particles are born
// inside the update and are first drawn at age 0. The service, one system and the canvas belong to
// the fixture, so each test starts without particles. Several type settings are read while
// particles live, which lets tests change a type between frames.
constexpr int picture = 7;

// One system drawn into a recording canvas; frames are "handlers, then endFrame()".
class Particles : public ::testing::Test {
 protected:
  ParticleService ps;
  int sys = ps.createSystem(-5);
  RecordingCanvas canvas;

  int newType(int life, int pic = picture) {
    const int t = ps.createType();
    ps.type(t).picture = pic;
    // Equal bounds leave nothing to chance, so tests can count frames exactly; the ones that want
    // a spread widen the bounds afterwards.
    ps.type(t).lifeMin = ps.type(t).lifeMax = life;
    return t;
  }
  // The update after the handlers, then this system's drawing.
  const std::vector<RecordingCanvas::SpriteCall>& endFrame() {
    ps.update();
    // Without this the list would also hold earlier frames. The returned reference is to the
    // canvas's own list, so the next endFrame() changes what a caller still holds.
    canvas.sprites.clear();
    ps.drawSystem(sys, canvas);
    return canvas.sprites;
  }
};

TEST_F(Particles, LifeOfLIsDrawnOnLMinusOneFramesStartingAtEmission) {
  // Life 1 is the edge case: its first update already ends it, so it is never drawn. Life 5 shows
  // on frames 0 to 3 at ages 1 to 4. The three extra frames would catch a particle that lingers or
  // returns.
  for (int life : {1, 2, 3, 5, 12}) {
    const int t = newType(life);
    ps.emit(sys, 10, 20, t, 1);
    std::vector<int> drawnOn;
    for (int frame = 0; frame < life + 3; ++frame)
      if (!endFrame().empty()) drawnOn.push_back(frame);
    ASSERT_EQ(int(drawnOn.size()), life - 1) << "life " << life;
    if (life > 1) {
      EXPECT_EQ(drawnOn.front(), 0) << "life " << life;
    }
    EXPECT_EQ(ps.liveCount(), 0);
  }
}

TEST_F(Particles, StampedPictureFollowsItsOwnerAndVanishesWhenNoLongerEmitted) {
  // Life 2 gives exactly one drawing. The update that brings the new stamp to age 1 takes the
  // previous one to age 2 and removes it, so an owner emitting every frame shows neither a gap nor
  // a double.
  const int stamp = newType(2);
  for (int frame = 0; frame < 4; ++frame) {
    const double ownerY = 100 + 30 * frame;  // the owner scrolls
    ps.emit(sys, 50, ownerY, stamp, 1);
    const auto& drawn = endFrame();
    ASSERT_EQ(drawn.size(), 1u) << "frame " << frame;
    EXPECT_DOUBLE_EQ(drawn[0].y, ownerY);
  }
  EXPECT_TRUE(endFrame().empty());
}

TEST_F(Particles, StampedPictureEmittedTwiceShowsTwoCopiesOlderFirst) {
  const int stamp = newType(2);
  for (int frame = 0; frame < 3; ++frame) {
    ps.emit(sys, 10, 0, stamp, 1);
    ps.emit(sys, 20, 0, stamp, 1);
    const auto& drawn = endFrame();
    ASSERT_EQ(drawn.size(), 2u);
    // Drawing follows emission order, so the later copy lies on top even after the previous
    // frame's pair has been removed.
    EXPECT_EQ(drawn[0].x, 10);
    EXPECT_EQ(drawn[1].x, 20);
  }
}

TEST_F(Particles, EmissionOrderSurvivesTheRemovalOfOlderParticles) {
  const int shortLived = newType(3, 1), longLived = newType(10, 2);
  ps.emit(sys, 0, 0, shortLived, 1);
  ps.emit(sys, 0, 0, longLived, 1);
  ps.emit(sys, 0, 0, shortLived, 1);
  ps.emit(sys, 0, 0, longLived, 1);
  endFrame();
  // Emitted one frame after the others, so it belongs at the end of the list whatever is removed
  // before it.
  ps.emit(sys, 0, 0, newType(10, 3), 1);
  auto pictures = [&] {
    std::vector<int> v;
    for (const auto& c : endFrame()) v.push_back(c.spr);
    return v;
  };
  // The short ones have life 3: the earlier endFrame() took them to age 1, this one to age 2, and
  // the next to age 3, where they go. Removal has to keep the survivors in order; filling a gap
  // with the last particle would put picture 3 between the two 2s.
  EXPECT_EQ(pictures(), (std::vector<int>{1, 2, 1, 2, 3}));
  EXPECT_EQ(pictures(), (std::vector<int>{2, 2, 3}));  // the short ones died in this update
}

TEST_F(Particles, TrailIsLeftWhereTheParticleWasAndStartsUnaged) {
  const int trail = newType(3, 2);
  const int comet = newType(4, 1);
  ps.type(comet).dirMin = ps.type(comet).dirMax = 0;
  ps.type(comet).speedMin = ps.type(comet).speedMax = 10;
  ps.type(comet).stepType = trail;
  ps.type(comet).stepCount = 2;
  ps.emit(sys, 0, 0, comet, 1);
  endFrame();  // the comet moved to 10 and left two trail pieces at 0
  const auto& live = ps.particles(sys);
  ASSERT_EQ(live.size(), 3u);
  EXPECT_EQ(live[0].type, comet);
  EXPECT_DOUBLE_EQ(live[0].x, 10);
  // New pieces are appended behind the living particles, at the place the comet had before this
  // update moved it. They are not aged in the update that creates them.
  for (int i : {1, 2}) {
    EXPECT_EQ(live[i].type, trail);
    EXPECT_DOUBLE_EQ(live[i].x, 0);
    EXPECT_EQ(live[i].age, 0);
  }
  // Comet ages 1..3 each leave 2 pieces of life 3, each shown on ages 0..2.
  int trailDraws = int(canvas.sprites.size()) - 1;
  // The first frame was counted above, less the comet itself. The last pieces are left on frame 2
  // and drawn on frames 2, 3 and 4, so running to frame 7 also shows that nothing outstays its
  // life.
  for (int frame = 1; frame < 8; ++frame)
    for (const auto& c : endFrame()) trailDraws += c.spr == 2;
  // The comet has life 4, so its fourth update ends it and leaves no pieces: 3 updates x 2 pieces
  // x 3 drawings = 18.
  EXPECT_EQ(trailDraws, 3 * 2 * 3);
  EXPECT_EQ(ps.liveCount(), 0);
}

TEST_F(Particles, DeathBurstAppearsWhereTheParticleDied) {
  const int spark = newType(2, 2);
  const int shell = newType(3, 1);
  ps.type(shell).dirMin = ps.type(shell).dirMax = 90;
  ps.type(shell).speedMin = ps.type(shell).speedMax = 5;
  ps.type(shell).deathType = spark;
  ps.type(shell).deathCount = 4;
  ps.emit(sys, 100, 100, shell, 1);
  endFrame();
  endFrame();  // the shell is drawn at y 90
  const auto& drawn = endFrame();
  // The sparks are drawn on the very frame the shell disappears, so there is no empty frame
  // between shell and burst.
  ASSERT_EQ(drawn.size(), 4u);
  for (const auto& c : drawn) {
    EXPECT_EQ(c.spr, 2);
    // Moving 5 up per update, the shell was at 95 and then at 90. The update that ends it does not
    // move it again, or the burst would be at 85.
    EXPECT_DOUBLE_EQ(c.y, 90);
  }
}

TEST_F(Particles, BadLinksAndSelfLinksStaySafe) {
  const int lost = newType(5);
  // Neither -4 nor 999 is a type here. The step link is tried while the particle lives and the
  // death link when it ends, so six updates at life 5 go through both.
  ps.type(lost).stepType = -4;
  ps.type(lost).stepCount = 3;
  ps.type(lost).deathType = 999;
  ps.type(lost).deathCount = 3;
  ps.emit(sys, 0, 0, lost, 1);
  for (int i = 0; i < 6; ++i) endFrame();
  EXPECT_EQ(ps.liveCount(), 0);

  // Each particle leaves one of its own kind per update, so the number doubles: 1, 2, 4, 8. Life
  // 100 outlasts the 40 updates, so nothing dies meanwhile and only the limit per system stops the
  // growth.
  const int breeder = newType(100);
  ps.type(breeder).stepType = breeder;
  ps.type(breeder).stepCount = 1;
  ps.emit(sys, 0, 0, breeder, 1);
  for (int i = 0; i < 40; ++i) ps.update();
  EXPECT_EQ(ps.liveCount(sys), ParticleService::maxPerSystem);
}

TEST(ParticleValues, AlphaOverTheLife) {
  struct Case {
    int count;
    double values[3];
    double fraction, expected;
  };
  const Case cases[] = {
      {1, {0.6, 0, 0}, 0, 0.6},    {1, {0.6, 0, 0}, 1, 0.6}, {2, {1, 0, 0}, 0, 1},
      {2, {1, 0, 0}, 0.25, 0.75},  {2, {1, 0, 0}, 1, 0},     {3, {0, 1, 0.5}, 0, 0},
      {3, {0, 1, 0.5}, 0.25, 0.5}, {3, {0, 1, 0.5}, 0.5, 1}, {3, {0, 1, 0.5}, 0.75, 0.75},
      {3, {0, 1, 0.5}, 1, 0.5},
  };
  // Two values run in a straight line over the life. With three, the middle one is reached at half
  // the life: for 0, 1, 0.5 the fraction 0.75 is halfway from 1 to 0.5 and gives 0.75.
  for (const Case& c : cases) {
    ParticleType t;
    t.alphaCount = c.count;
    // All three slots are copied whatever the count is; alphaCount decides how many matter.
    std::copy(c.values, c.values + 3, t.alpha);
    EXPECT_DOUBLE_EQ(alphaOverLife(t, c.fraction), c.expected) << c.count << " values at " << c.fraction;
  }
}

TEST(ParticleValues, TintBlendsEachChannelOnItsOwn) {
  ParticleType t;
  EXPECT_EQ(tintOverLife(t, 0.3), 16777215);  // no tint draws white
  t.colourCount = 1;
  t.colour[0] = 65280;
  EXPECT_EQ(tintOverLife(t, 0.7), 65280);
  t.colourCount = 2;
  t.colour[0] = 255;       // red
  t.colour[1] = 16711680;  // blue
  EXPECT_EQ(tintOverLife(t, 0), 255);
  // Red sits in the low byte and blue in the third. Halfway, each is 127.5 and rounds to 128.
  // Blending the whole numbers instead would let one channel spill into the next.
  EXPECT_EQ(tintOverLife(t, 0.5), 128 | 128 << 16);
  EXPECT_EQ(tintOverLife(t, 1), 16711680);
  t.colour[0] = 65535;  // yellow to white: only blue rises
  t.colour[1] = 16777215;
  EXPECT_EQ(tintOverLife(t, 0.5), 65535 | 128 << 16);
}

TEST_F(Particles, DrawnAlphaAndTintFollowTheAge) {
  const int t = newType(4);
  ps.type(t).alphaCount = 3;
  ps.type(t).alpha[0] = 0;
  ps.type(t).alpha[1] = 1;
  ps.type(t).alpha[2] = 0.5;
  ps.type(t).colourCount = 2;
  ps.type(t).colour[0] = 0;
  ps.type(t).colour[1] = 200;
  ps.type(t).additive = true;
  ps.emit(sys, 0, 0, t, 1);
  // With life 4 the drawn ages 1, 2 and 3 are the fractions 0.25, 0.5 and 0.75. The first is
  // halfway from alpha 0 to 1, giving 0.5, and its red is 200 x 0.25 = 50.
  const double alphas[] = {0.5, 1, 0.75};
  const int reds[] = {50, 100, 150};
  for (int i = 0; i < 3; ++i) {
    const auto& drawn = endFrame();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_DOUBLE_EQ(drawn[0].alpha, alphas[i]);
    EXPECT_EQ(drawn[0].blend, reds[i]);
    EXPECT_TRUE(drawn[0].additive);
  }
}

TEST_F(Particles, MotionDirectionSpeedAndGravity) {
  struct Case {
    const char* name;
    double dir, speed, speedIncr, dirIncr, gravity, gravityDir;
    double x[3], y[3];  // drawn positions on the first three frames, from (0, 0)
  };
  // Speed, direction and gravity change before the move. Gravity 1 therefore steps by 1, 2, 3 and
  // reaches 1, 3, 6, and the turning particle already heads up on its first frame, then left, then
  // down. Slowing goes from 1 to 0.4 and then stops at 0 instead of reversing.
  const Case cases[] = {
      {"90 is up", 90, 2, 0, 0, 0, 270, {0, 0, 0}, {-2, -4, -6}},
      {"0 is right", 0, 3, 0, 0, 0, 270, {3, 6, 9}, {0, 0, 0}},
      {"180 is left", 180, 1, 0, 0, 0, 270, {-1, -2, -3}, {0, 0, 0}},
      {"gravity pulls down", 0, 0, 0, 0, 1, 270, {0, 0, 0}, {1, 3, 6}},
      {"gravity against a throw", 90, 3, 0, 0, 1, 270, {0, 0, 0}, {-2, -3, -3}},
      {"slowing stops at 0", 0, 1, -0.6, 0, 0, 270, {0.4, 0.4, 0.4}, {0, 0, 0}},
      {"speeding up keeps a stopped heading", 90, 0, 1, 0, 0, 270, {0, 0, 0}, {-1, -3, -6}},
      {"turning", 0, 1, 0, 90, 0, 270, {0, -1, -1}, {-1, -1, 0}},
  };
  for (const Case& c : cases) {
    // The previous row's particle has life 10 and would still be drawn, breaking the count of one.
    // The system itself must survive clear(), since sys is used again.
    ps.clear();
    const int t = newType(10);
    ParticleType& pt = ps.type(t);
    pt.dirMin = pt.dirMax = c.dir;
    pt.speedMin = pt.speedMax = c.speed;
    pt.speedIncr = c.speedIncr;
    pt.dirIncr = c.dirIncr;
    pt.gravity = c.gravity;
    pt.gravityDir = c.gravityDir;
    ps.emit(sys, 0, 0, t, 1);
    for (int i = 0; i < 3; ++i) {
      const auto& drawn = endFrame();
      ASSERT_EQ(drawn.size(), 1u);
      // Sines and cosines of right angles are not exactly 0 or 1 in floating point, hence a
      // tolerance instead of equality.
      EXPECT_NEAR(drawn[0].x, c.x[i], 1e-9) << c.name << " frame " << i;
      EXPECT_NEAR(drawn[0].y, c.y[i], 1e-9) << c.name << " frame " << i;
    }
  }
}

TEST_F(Particles, OrientationTurnsAndCanFollowTheMotion) {
  const int t = newType(10);
  ps.type(t).orientMin = ps.type(t).orientMax = 10;
  ps.type(t).orientIncr = 5;
  ps.type(t).dirMin = ps.type(t).dirMax = 90;
  ps.emit(sys, 0, 0, t, 1);
  // The turn of 5 is added before the first drawing: 10 + 5 = 15.
  EXPECT_DOUBLE_EQ(endFrame()[0].angle, 15);
  ps.type(t).orientRelative = true;
  // The setting is changed on a living particle and applies at once. Its own angle has gone on to
  // 20, and the heading of 90 is added to that.
  EXPECT_DOUBLE_EQ(endFrame()[0].angle, 20 + 90);
}

TEST_F(Particles, SizeShrinksToZeroAndNoFurtherWithScaleMultipliedIn) {
  const int t = newType(10);
  ps.type(t).sizeMin = ps.type(t).sizeMax = 0.5;
  ps.type(t).sizeIncr = -0.2;
  ps.type(t).xscale = -2;  // mirrored
  ps.type(t).yscale = 3;
  ps.emit(sys, 0, 0, t, 1);
  // From 0.5 the size drops to 0.3 and 0.1; the next step would give -0.1 and is held at 0. A
  // negative size would flip the picture, which only the sign of the scale may do.
  const double sizes[] = {0.3, 0.1, 0, 0};
  for (double size : sizes) {
    const auto& drawn = endFrame();
    EXPECT_NEAR(drawn[0].xs, -2 * size, 1e-12);
    EXPECT_NEAR(drawn[0].ys, 3 * size, 1e-12);
  }
  ps.type(t).sizeIncr = 0.25;  // grows back from 0, not from below it
  EXPECT_NEAR(endFrame()[0].ys, 3 * 0.25, 1e-12);
}

TEST_F(Particles, WiggleNeverDrawsANegativeSize) {
  Random random(3);
  ps.setRandom(&random);
  const int t = newType(50);
  // A size of 0.05 with a wiggle of 0.1 reaches from -0.05 to 0.15, so many draws would fall below
  // 0 if they were not held there.
  ps.type(t).sizeMin = ps.type(t).sizeMax = 0.05;
  ps.type(t).sizeWiggle = 0.1;
  ps.emit(sys, 0, 0, t, 20);
  std::set<double> seen;
  for (int frame = 0; frame < 40; ++frame)
    for (const auto& c : endFrame()) {
      EXPECT_GE(c.xs, 0);
      EXPECT_LE(c.xs, 0.15);
      seen.insert(c.xs);
    }
  EXPECT_GT(seen.size(), 10u);  // it does wiggle
}

TEST_F(Particles, AnimatedFramesPlayOnceOverTheLife) {
  ps.setFrameCounts([](int spr) { return spr == picture ? 4 : 1; });
  const int t = newType(8);
  ps.type(t).frameMode = FrameMode::animate;
  ps.emit(sys, 0, 0, t, 1);
  std::vector<int> frames;
  for (int i = 0; i < 8; ++i)
    for (const auto& c : endFrame()) frames.push_back(c.frame);
  // The frame is age x 4 / 8 rounded down: age 1 gives 0, ages 2 and 3 give 1, and age 7 gives 3.
  // Eight updates make seven drawings because the particle ends at age 8.
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 3, 3}));
}

TEST_F(Particles, EachParticleDrawsItsOwnStartValues) {
  Random random(11);
  ps.setRandom(&random);
  ps.setFrameCounts([](int) { return 3; });
  // The life given here is only a placeholder; both bounds are set below, before anything is
  // emitted.
  const int t = newType(0);
  ParticleType& pt = ps.type(t);
  pt.frameMode = FrameMode::random;
  pt.lifeMin = 2;
  pt.lifeMax = 4;
  pt.sizeMin = 0.5;
  pt.sizeMax = 1.5;
  pt.orientMin = 0;
  pt.orientMax = 359;
  ps.emit(sys, 0, 0, t, 300);
  std::set<int> lives, frames;
  std::set<double> sizes, angles;
  // Read straight after emission with no update in between, so these are the start values
  // themselves.
  for (const Particle& p : ps.particles(sys)) {
    lives.insert(p.life);
    frames.insert(p.frame);
    sizes.insert(p.size);
    angles.insert(p.orient);
    EXPECT_GE(p.size, 0.5);
    EXPECT_LE(p.size, 1.5);
  }
  // Whole-number ranges include both ends. With 300 particles, missing one of three values is
  // practically impossible.
  EXPECT_EQ(lives, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(frames, (std::set<int>{0, 1, 2}));
  // Real-valued draws should nearly all differ; asking for 250 of 300 leaves room for chance
  // repeats, yet fails if particles share one draw.
  EXPECT_GT(sizes.size(), 250u);
  EXPECT_GT(angles.size(), 250u);
}

TEST_F(Particles, BadTypeOrSystemEmitsNothing) {
  const int t = newType(5);
  // typeCount() is the first id past the end, the likeliest off-by-one mistake. The same holds for
  // systemCount() below.
  for (int badType : {-4, -1, ps.typeCount(), 1000}) ps.emit(sys, 0, 0, badType, 3);
  for (int badSys : {-1, ps.systemCount(), 28}) ps.emit(badSys, 0, 0, t, 3);
  ps.emit(sys, 0, 0, t, 0);
  ps.emit(sys, 0, 0, t, -2);
  EXPECT_TRUE(endFrame().empty());
  EXPECT_EQ(ps.liveCount(), 0);
  ps.drawSystem(-1, canvas);
  ps.drawSystem(99, canvas);
  EXPECT_TRUE(canvas.sprites.empty());
  // Unlike emit() and drawSystem(), which ignore a bad id, type() has to return a reference and so
  // throws.
  EXPECT_THROW(ps.type(-4), std::out_of_range);

  ps.emit(sys, 0, 0, newType(5, -1), 1);  // a type without a picture lives but shows nothing
  EXPECT_TRUE(endFrame().empty());
  EXPECT_EQ(ps.liveCount(sys), 1);
}

TEST_F(Particles, SteadyEmissionKeepsItsStorage) {
  const int stamp = newType(2);
  const int other = ps.createSystem(-8);
  auto frame = [&] {
    for (int i = 0; i < 600; ++i) ps.emit(sys, i, 0, stamp, 1);
    ps.emit(other, 0, 0, stamp, 1);
    endFrame();
  };
  // Two frames let the storage reach its full size: from the second one on, the 600 stamps of the
  // frame before are still held while 600 new ones arrive.
  frame();
  frame();
  const Particle* storage = ps.particles(sys).data();
  for (int i = 0; i < 50; ++i) frame();
  // A different address would mean the vector had been allocated again during steady play.
  EXPECT_EQ(ps.particles(sys).data(), storage);
  EXPECT_EQ(ps.liveCount(sys), 600);
  EXPECT_EQ(ps.liveCount(), 601);
  ps.clear();
  EXPECT_EQ(ps.liveCount(), 0);
}

}  // namespace
