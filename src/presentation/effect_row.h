#pragma once
// One row of the catalogue's type tables: which routine defines the type, the handle field
// it fills, its picture by sprite name and its settings, built as a readable chain.
// Hand-laid tables: kept as they are laid out.
// clang-format off
#include <span>

#include "presentation/art_suk.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/colour.h"

// The type-definition routines, in the order the catalogue runs them.
enum class FxRoutine {
  BackgroundsFX, miscFX, towerAssetsFX, marketingFX, UpgradesFX, BoostingBoothFX, bronzeTemFX,
  prestigeFX, UIFX, ShopFX, managerFX, CashFX, IdleFX, starryNightFX, achievementsFX,
  NewUpgradeFX, epicUpgradesFX, AdsFX, IAPsFX, megaUpgradeFX, addictionFX, superIconsFX,
  openingFX, cardsFX, QuestsFX, AttackFX, electricFX, electricAttackFX, battleStarsFX,
  researchCardsFX, Addiction1, creditCardFX, mainUpgradeFunction, seasonPassFX,
};
constexpr int fxRoutineCount = int(FxRoutine::seasonPassFX) + 1;

namespace fxdef {

// The colours the types tint with.
using tint = rt::Colour;

// A particle type's settings with its picture; the setters mirror the table columns.
struct Fx {
  int picture = rt::noSprite;
  rt::ParticleType t{};

  constexpr Fx life(int a, int b) const { Fx f = *this; f.t.lifeMin = a; f.t.lifeMax = b; return f; }
  constexpr Fx life(int a) const { return life(a, a); }
  constexpr Fx size(double a, double b, double incr = 0, double wiggle = 0) const {
    Fx f = *this;
    f.t.sizeMin = a; f.t.sizeMax = b; f.t.sizeIncr = incr; f.t.sizeWiggle = wiggle;
    return f;
  }
  constexpr Fx size(double a) const { return size(a, a); }
  constexpr Fx scale(double xs, double ys) const { Fx f = *this; f.t.xscale = xs; f.t.yscale = ys; return f; }
  constexpr Fx alpha(double a) const { Fx f = *this; f.t.alphaCount = 1; f.t.alpha[0] = a; return f; }
  constexpr Fx alpha(double a, double b) const {
    Fx f = *this; f.t.alphaCount = 2; f.t.alpha[0] = a; f.t.alpha[1] = b; return f;
  }
  constexpr Fx alpha(double a, double b, double c) const {
    Fx f = *this; f.t.alphaCount = 3; f.t.alpha[0] = a; f.t.alpha[1] = b; f.t.alpha[2] = c; return f;
  }
  constexpr Fx additive() const { Fx f = *this; f.t.additive = true; return f; }
  constexpr Fx colour(rt::Colour c) const { Fx f = *this; f.t.colourCount = 1; f.t.colour[0] = c.packed; return f; }
  constexpr Fx colour(rt::Colour a, rt::Colour b) const {
    Fx f = *this; f.t.colourCount = 2; f.t.colour[0] = a.packed; f.t.colour[1] = b.packed; return f;
  }
  constexpr Fx dir(double a, double b, double incr = 0) const {
    Fx f = *this; f.t.dirMin = a; f.t.dirMax = b; f.t.dirIncr = incr; return f;
  }
  constexpr Fx speed(double a, double b, double incr = 0) const {
    Fx f = *this; f.t.speedMin = a; f.t.speedMax = b; f.t.speedIncr = incr; return f;
  }
  constexpr Fx gravity(double amount, double towards = 270) const {
    Fx f = *this; f.t.gravity = amount; f.t.gravityDir = towards; return f;
  }
  constexpr Fx orient(double a, double b, double incr = 0, bool relative = false) const {
    Fx f = *this;
    f.t.orientMin = a; f.t.orientMax = b; f.t.orientIncr = incr; f.t.orientRelative = relative;
    return f;
  }
};

// Which frame of the picture a particle shows.
constexpr rt::FrameMode First = rt::FrameMode::first;
constexpr rt::FrameMode R = rt::FrameMode::random;   // a random frame at emission
constexpr rt::FrameMode A = rt::FrameMode::animate;  // the frames once over the life

constexpr Fx effect(int picture, rt::FrameMode frame = First) {
  Fx f;
  f.picture = picture;
  f.t.frameMode = frame;
  return f;
}
// A StampedPicture: two frames of life and no motion, re-emitted by its owner every frame.
constexpr Fx stamp(int picture, rt::FrameMode frame = First) {
  return effect(picture, frame).life(2);
}

}  // namespace fxdef

// A sub-emission: n particles of another type emitted each frame at the particle.
struct FxLink {
  int ArtSUK::*type = nullptr;
  int count = 0;
};

struct FxRow {
  FxRoutine routine;
  const char* name;
  int ArtSUK::*handle;
  fxdef::Fx fx;
  FxLink eachFrame{};
};

// A family of types, one picture each: handles[first..last], the pictures consecutive
// sprites from that of the first.
struct FxFamily {
  FxRoutine routine;
  const char* name;
  int* (*handles)(ArtSUK&);
  int first, last;
  fxdef::Fx fx;  // with the first one's picture
};

#define FX_TYPE(name) #name, &ArtSUK::name

// The four group tables, each in the text's order.
std::span<const FxRow> towerSkyTypes();
std::span<const FxFamily> towerSkyFamilies();
std::span<const FxRow> moneyButtonTypes();
std::span<const FxRow> panelRewardTypes();
std::span<const FxRow> attackTypes();
