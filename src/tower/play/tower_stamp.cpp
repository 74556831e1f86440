/*
 * Stamps the parts of a tower as particles, each on its layer, and restyles the particle types
 * that carry the skin. The emit functions keep no state and take positions worked out by the
 * caller. styleTowerSkin changes the wall and roof types that emitTowerShell emits, so it is
 * needed only when the skin or the height changes.
 */
#include "tower/play/tower_stamp.h"

#include "presentation/art_suk.h"
#include "runtime/draw/view.h"

namespace {
// The walls mirror each other about x 360, as 61 + 659 = 720.
constexpr double wallX = 61, mirroredWallX = 659;
constexpr double plateBelow = 199, floorStarsX = 200, floorStarStep = 43.2, floorStarsBelow = 160;
constexpr double hotelStarStep = 100;

void styleWall(int type, double mirror, double stretch, int picture) {
  ParticleRestyle r;
  r.picture = picture;
  r.frame = rt::FrameMode::first;
  // A scale of -1 flips the picture, so one wall picture serves both sides.
  r.xscale = mirror;
  r.yscale = stretch;
  restyleParticleType(type, r);
}
}  // namespace

void emitTowerShell(const TowerShellSpots& at) {
  const ArtSUK& a = Art();
  emitParticles(a.SnameM5, wallX, at.wallY, a.floorSideLeftP);
  emitParticles(a.SnameM5, mirroredWallX, at.wallY, a.floorSideRightP);
  emitParticles(a.SnameM3, wallX, at.wallY, a.floorSideXLeftP);
  emitParticles(a.SnameM3, mirroredWallX, at.wallY, a.floorSideXRightP);
  emitParticles(a.SnameM1, 0, 0, a.BackBackP);
  emitParticles(at.frontLayer, 0, at.frontY, a.BackFrontP);
  emitParticles(a.SnameM7, rt::screenMidX, at.roofY, a.CellingP);
}

void emitFloorBody(double baseLine, double interiorBelow, int interior, int plate) {
  const ArtSUK& a = Art();
  emitParticles(a.SnameM8, rt::screenMidX, baseLine + interiorBelow, interior);
  emitParticles(a.SnameM14, rt::screenMidX, baseLine + plateBelow, plate);
}

void emitFloorStars(double baseLine, int stars, int picture) {
  // No stars emit nothing; five run from x 200 to 372.8.
  for (int j = 0; j < stars; ++j)
    emitParticles(Art().SnameM15, floorStarsX + floorStarStep * j, baseLine + floorStarsBelow, picture);
}

void emitHotelStars(int stars, double x, double y) {
  // x is the first star's place, not the row's centre: five stars from 160 end at 560.
  for (int i = 0; i < stars; ++i)
    emitParticles(Art().SnameM11, x + hotelStarStep * i, y, Art().ActualHotelStarsP);
}

void styleTowerSkin(const SkinPictures& skin, double stretch) {
  const ArtSUK& a = Art();
  styleWall(a.floorSideLeftP, 1, stretch, skin.wall);
  styleWall(a.floorSideRightP, -1, stretch, skin.wall);
  styleWall(a.floorSideXLeftP, 1, stretch, skin.outerWall);
  styleWall(a.floorSideXRightP, -1, stretch, skin.outerWall);
  // The roof takes no stretch; its height comes from roofY at each stamp.
  ParticleRestyle roof;
  roof.picture = skin.roof;
  roof.frame = rt::FrameMode::first;
  restyleParticleType(a.CellingP, roof);
}
