/*
 * Builds the particle layers and types, keeps their handles in the catalogue's fields, and gives
 * other code the means to emit through them. onCreate makes the systems, then defineTypes copies
 * the effect tables into the particle service, and the sky timers are armed last because they emit
 * through both kinds of handle. The free functions look up the current world at each call, so they
 * can be called when there is none.
 */
#include "presentation/art_suk.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "presentation/effect_row.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"

namespace {

// Pairs a layer number with the field that receives its system; n = 5 creates a system at depth -5
// and stores it in SnameM5.
struct Layer {
  int n;
  int ArtSUK::*field;
};
constexpr Layer layers[] = {
    {1, &ArtSUK::SnameM1},   {2, &ArtSUK::SnameM2},   {3, &ArtSUK::SnameM3},   {5, &ArtSUK::SnameM5},
    {7, &ArtSUK::SnameM7},   {8, &ArtSUK::SnameM8},   {9, &ArtSUK::SnameM9},   {11, &ArtSUK::SnameM11},
    {13, &ArtSUK::SnameM13}, {14, &ArtSUK::SnameM14}, {15, &ArtSUK::SnameM15}, {24, &ArtSUK::SnameM24},
    {25, &ArtSUK::SnameM25}, {26, &ArtSUK::SnameM26}, {27, &ArtSUK::SnameM27}, {29, &ArtSUK::SnameM29},
    {30, &ArtSUK::SnameM30}, {31, &ArtSUK::SnameM31}, {32, &ArtSUK::SnameM32}, {33, &ArtSUK::SnameM33},
    {36, &ArtSUK::SnameM36}, {40, &ArtSUK::SnameM40}, {43, &ArtSUK::SnameM43}, {45, &ArtSUK::SnameM45},
    {46, &ArtSUK::SnameM46}, {48, &ArtSUK::SnameM48}, {54, &ArtSUK::SnameM54}, {56, &ArtSUK::SnameM56},
};

// The ambient sky: the first comet and twinkling star, then random gaps.
constexpr int firstComet = 100, cometGapMin = 1000, cometGapMax = 2500;
constexpr int firstStar = 50, starGapMin = 100, starGapMax = 550;

int defineType(rt::ParticleService& ps, const fxdef::Fx& fx, int picture) {
  const int t = ps.createType();
  // The whole definition is copied first, then the picture is replaced, so members of a family can
  // share one definition and differ in picture.
  ps.type(t) = fx.t;
  ps.type(t).picture = picture;
  return t;
}

std::array<std::span<const FxRow>, 4> groups() {
  return {towerSkyTypes(), moneyButtonTypes(), panelRewardTypes(), attackTypes()};
}

rt::Random& rng() { return *rt::world().platform().random; }

// A whole number of frames drawn uniformly from [a, b].
int framesBetween(int a, int b) {
  // For 100 to 550 the draw covers 0 to 451, so each whole number gets an equal share; min catches
  // a draw of exactly 451, which would give 551.
  return std::min(b, a + int(std::floor(rng().uniform(0, double(b - a + 1)))));
}

}  // namespace

// This array has no initializer in the class, unlike the other handles, and entries outside the
// family's range must still read as no type.
ArtSUK::ArtSUK() { std::fill(std::begin(SuperIconP), std::end(SuperIconP), rt::noInstance); }

void ArtSUK::onCreate() {
  persistent = true;
  rt::ParticleService& ps = rt::world().particles();
  for (const Layer& l : layers) this->*l.field = ps.createSystem(-l.n);
  defineTypes();
  arm(emitComet, firstComet);
  arm(emitSuddenStar, firstStar);
}

void ArtSUK::defineTypes() {
  rt::ParticleService& ps = rt::world().particles();
  // The outer loop makes types in routine order across all groups, not in the order the tables are
  // listed.
  for (int r = 0; r < fxRoutineCount; ++r) {
    const auto routine = FxRoutine(r);
    for (auto group : groups())
      for (const FxRow& row : group)
        if (row.routine == routine) this->*row.handle = defineType(ps, row.fx, row.fx.picture);
    // A family fills an array by its own index while pictures count from its first member: with
    // first = 1 and picture 100, entry 3 gets picture 102 and entry 0 is left alone.
    for (const FxFamily& fam : towerSkyFamilies())
      if (fam.routine == routine)
        for (int i = fam.first; i <= fam.last; ++i)
          fam.handles(*this)[i] = defineType(ps, fam.fx, fam.fx.picture + (i - fam.first));
  }
  // Links once both ends exist.
  for (auto group : groups())
    for (const FxRow& row : group)
      if (row.eachFrame.type) {
        // A row may name a type defined after it, whose handle was still noInstance in the first
        // pass; linking there would have stored that.
        rt::ParticleType& t = ps.type(this->*row.handle);
        t.stepType = this->*row.eachFrame.type;
        t.stepCount = row.eachFrame.count;
      }
}

void ArtSUK::onTimer(int slot) {
  if (slot == emitComet) {
    emitParticles(SnameM1, 720, 0, CometFallP);
    // Each slot re-arms itself after emitting; without this the sky would show one comet and no
    // more.
    arm(emitComet, framesBetween(cometGapMin, cometGapMax));
  } else if (slot == emitSuddenStar) {
    const double sx = rng().uniform(50, 670), sy = rng().uniform(50, 1230);
    emitParticles(SnameM5, sx, sy, SuddenStarP);
    arm(emitSuddenStar, framesBetween(starGapMin, starGapMax));
  }
}

ArtSUK& Art() {
  // It is only constructed, and onCreate never runs on it, so no handle is filled. The object is
  // shared by all callers that find no catalogue.
  static ArtSUK none;  // every handle noInstance
  if (rt::World* w = rt::World::current())
    if (ArtSUK* a = w->first<ArtSUK>()) return *a;
  return none;
}

void emitParticles(int layer, double x, double y, int type, int count) {
  if (rt::World* w = rt::World::current()) w->particles().emit(layer, x, y, type, count);
}

void restyleParticleType(int type, const ParticleRestyle& change) {
  rt::World* w = rt::World::current();
  // The handle is checked before type() is used, so restyling through the empty catalogue changes
  // nothing.
  if (!w || !w->particles().validType(type)) return;
  rt::ParticleType& t = w->particles().type(type);
  if (change.picture) t.picture = *change.picture;
  if (change.frame) t.frameMode = *change.frame;
  if (change.xscale) t.xscale = *change.xscale;
  if (change.yscale) t.yscale = *change.yscale;
  // Giving both ends the same value removes the random spread of the start size.
  if (change.size) t.sizeMin = t.sizeMax = *change.size;
}
