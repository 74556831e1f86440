/*
 * Checks the particle layers and particle types that an ArtSUK instance sets up, reading them back
 * through the particle service and the sprite table. Most tests share a fixture that creates the
 * instance, then emit particles by hand or let its timers run, and step frames before looking at
 * live counts, positions or drawn sprites. One test boots the game instead, to follow the same
 * instance across scenes. Frame counts matter throughout: a check holds only for the exact number
 * of steps taken since the fixture was built.
 */
#include "presentation/art_suk.h"
#include "harness/timer_test_access.h"

#include <set>
#include <string>

#include "presentation/effect_row.h"
#include "presentation/sprite_table.h"
#include "presentation_world.h"
#include "runtime/draw/sprite_bank.h"

namespace {

class Catalogue : public PresentationWorld {
 protected:
  ArtSUK* art = nullptr;
  rt::ParticleService& ps() { return w().particles(); }
  // Each test gets a new fixture object, so timers count from frame 0 and handles start afresh in
  // every test body.
  void SetUp() override { art = w().create<ArtSUK>(0, 0, 0); }
  int live(int layer) { return ps().liveCount(layer); }
};

TEST_F(Catalogue, LayersAreCreatedInIncreasingDepthOrder) {
  // Position in this list is the layer handle and the value is the negated depth: SnameM9 has
  // handle 6 because 9 is the seventh entry, and its depth is -9.
  const int n[] = {1,  2,  3,  5,  7,  8,  9,  11, 13, 14, 15, 24, 25, 26,
                   27, 29, 30, 31, 32, 33, 36, 40, 43, 45, 46, 48, 54, 56};
  ASSERT_EQ(ps().systemCount(), 28);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(ps().systemDepth(i), -n[i]) << "layer " << i;
  EXPECT_EQ(art->SnameM1, 0);
  EXPECT_EQ(art->SnameM9, 6);
  EXPECT_EQ(art->SnameM56, 27);
  EXPECT_EQ(ps().systemDepth(art->SnameM30), -30);
}

TEST_F(Catalogue, EveryNamedTypeExistsOnceWithItsPicture) {
  std::set<int> handles;
  std::set<std::string> names;
  auto check = [&](const std::string& name, int handle, const std::string& picture) {
    EXPECT_TRUE(ps().validType(handle)) << name;
    EXPECT_TRUE(handles.insert(handle).second) << name << " shares a handle";
    // An invalid handle has no type to read, so the check stops before looking one up.
    if (!ps().validType(handle)) return;
    const int spr = ps().type(handle).picture;
    // A failed ASSERT here leaves only the lambda, so the remaining names are still checked.
    ASSERT_TRUE(rt::sprites().valid(spr)) << name << " has no picture";
    if (!picture.empty()) {
      EXPECT_EQ(rt::sprites().info(spr).name, picture) << name;
    }
  };
  for (auto group : {towerSkyTypes(), moneyButtonTypes(), panelRewardTypes(), attackTypes()})
    for (const FxRow& row : group) {
      // The set of names catches one row listed twice, while the set of handles catches two names
      // pointing at one type.
      EXPECT_TRUE(names.insert(row.name).second) << row.name << " defined twice";
      check(row.name, art->*row.handle, "");
    }
  EXPECT_EQ(names.size(), 142u);
  for (int f = 0; f <= 7; ++f)
    check("FloorP" + std::to_string(f), art->FloorP[f], "spr_floorInterior" + std::to_string(f));
  for (int k = 1; k <= 30; ++k)
    check("SuperIconP" + std::to_string(k), art->SuperIconP[k], "spr_rankBadge" + std::to_string(k));
  // Badges are numbered from 1, so slot 0 must stay without a type.
  EXPECT_EQ(art->SuperIconP[0], rt::noInstance);
  // All 180 handles were shown to be distinct and valid above, so an equal total means no type
  // exists outside these lists.
  EXPECT_EQ(ps().typeCount(), 142 + 8 + 30);
}

TEST_F(Catalogue, TypesAreDefinedInRoutineOrder) {
  // The first routine's sky comes first, the season pass's glow last.
  EXPECT_EQ(art->BackBackP, 0);
  EXPECT_LT(art->CellingP, art->BronzeFloorTemP);  // tower assets before tier plates
  EXPECT_LT(art->FloorP[7], art->SuperIconP[1]);   // plates' routine before the badges'
  EXPECT_EQ(art->MainButtonGlowP, ps().typeCount() - 1);
}

TEST(CatalogueLifetime, OneCatalogueFromTheLoaderSceneOn) {
  GameHarness g;
  g.boot();
  ArtSUK* art = g.world().first<ArtSUK>();
  ASSERT_NE(art, nullptr);
  EXPECT_TRUE(art->persistent);
  for (const char* scene : {"GameShowcase", "Play"}) {
    ASSERT_TRUE(g.stepUntilScene(scene)) << scene;
    // Pointer equality together with a count of one shows that the instance survived the scene
    // change and was not replaced or duplicated.
    EXPECT_EQ(&Art(), art) << scene;
    EXPECT_EQ(g.world().count<ArtSUK>(), 1) << scene;
  }
  EXPECT_EQ(g.world().particles().systemCount(), 28);
}

TEST_F(Catalogue, CometAndTwinklingStarsRunOnTheirOwnTimers) {
  step(49);
  EXPECT_EQ(live(art->SnameM5), 0);
  step();  // frame 50
  EXPECT_EQ(live(art->SnameM5), 1);
  const auto& star = ps().particles(art->SnameM5).front();
  EXPECT_GE(star.x, 50);
  EXPECT_LE(star.x, 670);
  EXPECT_GE(star.life, 5);
  EXPECT_LE(star.life, 50);
  step(49);
  EXPECT_EQ(live(art->SnameM1), 0);
  step();  // frame 100
  // At least one, not exactly one, because the comet drops sparkles into its own layer.
  ASSERT_GE(live(art->SnameM1), 1);
  EXPECT_EQ(ps().particles(art->SnameM1).front().type, art->CometFallP);
  EXPECT_GE(art->framesLeft(ArtSUK::emitComet), 1000);
  EXPECT_LE(art->framesLeft(ArtSUK::emitComet), 2500);
  // The star timer may have fired again since frame 50, so only its whole range can be checked,
  // not a value near a fresh start.
  EXPECT_GE(art->framesLeft(ArtSUK::emitSuddenStar), 1);
  EXPECT_LE(art->framesLeft(ArtSUK::emitSuddenStar), 550);
}

TEST_F(Catalogue, CometFallsDownLeftTrailedEveryFrame) {
  // With both timers off, the layer holds only what this test emits and the count at the end is
  // exact.
  rt::TimerTestAccess::disarm(*art, ArtSUK::emitComet);
  rt::TimerTestAccess::disarm(*art, ArtSUK::emitSuddenStar);
  emitParticles(art->SnameM1, 720, 0, art->CometFallP);
  step();
  // Copied by value so that it keeps the position from before the next ten steps.
  const rt::Particle first = ps().particles(art->SnameM1).front();
  step(10);
  const rt::Particle& later = ps().particles(art->SnameM1).front();
  const double moved = std::hypot(later.x - first.x, later.y - first.y);
  // Ten frames at 10 pixels each, measured along the diagonal.
  EXPECT_NEAR(moved, 100, 1);
  EXPECT_LT(later.x, first.x);
  EXPECT_GT(later.y, first.y);
  // The comet and one fresh sparkle per frame lived so far, none older than 20 frames.
  EXPECT_EQ(live(art->SnameM1), 1 + 11);
}

TEST_F(Catalogue, StampedPictureDrawsOnExactlyOneFrame) {
  const int sky = art->BackBackP;
  emitParticles(art->SnameM1, 0, 0, sky);
  emitParticles(art->SnameM1, 0, 0, sky);  // two emissions, two copies
  auto skies = [&] {
    int n = 0;
    // Counts by picture, so other sprites on the canvas do not disturb the result.
    for (const auto& s : g.canvas().sprites) n += s.spr == ps().type(sky).picture;
    return n;
  };
  step();
  EXPECT_EQ(skies(), 2);
  step();
  EXPECT_EQ(skies(), 0);
}

TEST_F(Catalogue, RestyleChangesLaterEmissionsOnly) {
  const int coin = spr_goldCoin;
  emitParticles(art->SnameM13, 100, 100, art->MainCashTrashP);
  // Only the named parts are set; xscale is left out and must keep its 1.0.
  restyleParticleType(art->MainCashTrashP, {.picture = coin, .yscale = 2.0});
  emitParticles(art->SnameM13, 100, 100, art->MainCashTrashP);
  EXPECT_EQ(ps().type(art->MainCashTrashP).picture, coin);
  EXPECT_EQ(ps().type(art->MainCashTrashP).yscale, 2.0);
  EXPECT_EQ(ps().type(art->MainCashTrashP).xscale, 1.0);  // untouched parts stay
  restyleParticleType(rt::noInstance, {.size = 3.0});     // no type: nothing happens
}

TEST_F(Catalogue, EmittingThroughNoTypeDrawsNothing) {
  // The first call lacks a type and the second lacks a layer; either gap alone must prevent a
  // particle. A single step stays well short of the first timed star at frame 50, so the total
  // over all layers can be zero.
  emitParticles(art->SnameM8, 360, 640, rt::noInstance);
  emitParticles(rt::noInstance, 360, 640, art->FloorP[0]);
  step();
  EXPECT_EQ(ps().liveCount(), 0);
}

// A few types whose numbers other features rely on, checked through the particles they make.
TEST_F(Catalogue, EffectShapesHoldOverTheirLives) {
  rt::TimerTestAccess::disarm(*art, ArtSUK::emitComet);
  rt::TimerTestAccess::disarm(*art, ArtSUK::emitSuddenStar);
  // Returns a copy of the layer's first particle, so the layer must not be empty when this is
  // called.
  auto only = [&](int layer) { return ps().particles(layer).front(); };

  emitParticles(art->SnameM45, 0, 0, art->YellowCircleP);
  step();
  EXPECT_NEAR(only(art->SnameM45).size, 0.08, 1e-9);  // grows from nothing
  // Brings the total to 15 steps, the last on which the circle is still alive.
  step(14);
  EXPECT_EQ(live(art->SnameM45), 1);
  step();  // its 16th frame of life
  EXPECT_EQ(live(art->SnameM45), 0);

  const rt::ParticleType& enter = ps().type(art->AttackFadeEnterP);
  EXPECT_DOUBLE_EQ(rt::alphaOverLife(enter, 0), 0.885);
  EXPECT_DOUBLE_EQ(rt::alphaOverLife(enter, 1), 0);
  EXPECT_DOUBLE_EQ(rt::alphaOverLife(ps().type(art->AttackFadeExitP), 1), 1);

  emitParticles(art->SnameM7, 360, 640, art->CashFallP);
  step(3);
  int trail = 0;
  for (const auto& p : ps().particles(art->SnameM7)) trail += p.type == art->CashFallTrashP;
  // One trail particle per frame for three frames, with none expired yet; the falling cash itself
  // is left out by the type comparison.
  EXPECT_EQ(trail, 3);
  // 65280 is 0x00FF00, read halfway through the life.
  EXPECT_EQ(rt::tintOverLife(ps().type(art->CashFallTrashP), 0.5), 65280);
}

}  // namespace
