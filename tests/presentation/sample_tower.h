#pragma once
// A full eight-floor tower stamped from the catalogue as the play screen lays it out: walls,
// sky, ground, roof, each floor's interior, plate, pillars, badge, marker and stars, the top
// and bottom bars and the hotel stars. Floor f shows tier 1 + f % 5 with f % 6 stars.
#include <algorithm>

#include "presentation/art_suk.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"

struct SampleTower {
  static constexpr int floors = 8, topFloor = floors - 1;
  double massY = -197;
  int hotelStars = 3;

  static int tierOf(int f) { return 1 + f % 5; }
  static int starsOf(int f) { return f % 6; }
  double baseLine(int f) const { return massY + 932 - 290 * f; }

  // The walls stretched to the tower's height, as the tower owner restyles them.
  static void fitWalls(ArtSUK& a) {
    const double n = topFloor + 1;  // all eight floors
    for (int t : {a.floorSideLeftP, a.floorSideXLeftP})
      restyleParticleType(t, {.xscale = 1.0, .yscale = 1.25 * n});
    for (int t : {a.floorSideRightP, a.floorSideXRightP})
      restyleParticleType(t, {.xscale = -1.0, .yscale = 1.25 * n});
  }

  void emit(ArtSUK& a) const {
    const int plates[] = {a.BronzeFloorTemP, a.SilverFloorTemP, a.GoldFloorTemP, a.PlatinumFloorTemP,
                          a.DiamondFloorTemP};
    const int stars[] = {a.temStarP, a.temStarP2, a.temStarP3, a.temStarP4, a.temStarP5};
    const int pillars[][2] = {{a.BronzePillarsP, a.BronzePillarsRightP},
                              {a.SilverPillarsP, a.SilverPillarsRightP},
                              {a.GoldPillarsP, a.GoldPillarsRightP},
                              {a.PlatinumPillarsP, a.PlatinumPillarsRightP},
                              {a.DiamondPillarsP, a.DiamondPillarsRightP}};
    const double actualY = massY + 1477, topZ = baseLine(floors) + 10;
    emitParticles(a.SnameM5, 61, actualY - 346, a.floorSideLeftP);
    emitParticles(a.SnameM5, 659, actualY - 346, a.floorSideRightP);
    emitParticles(a.SnameM3, 61, actualY - 346, a.floorSideXLeftP);
    emitParticles(a.SnameM3, 659, actualY - 346, a.floorSideXRightP);
    emitParticles(a.SnameM1, 0, 0, a.BackBackP);
    emitParticles(a.SnameM11, 0, actualY - 35, a.BackFrontP);
    emitParticles(a.SnameM7, 360, topZ + 192, a.CellingP);
    for (int f = topFloor; f >= 0; --f) {
      const double y1 = baseLine(f);
      const int t = tierOf(f) - 1;
      emitParticles(a.SnameM8, 360, y1 + 125, a.FloorP[f]);
      emitParticles(a.SnameM14, 360, y1 + 199, plates[t]);
      emitParticles(a.SnameM13, 125, y1 + 126, pillars[t][0]);
      emitParticles(a.SnameM13, 595, y1 + 126, pillars[t][1]);
      emitParticles(a.SnameM25, 120, y1 + 152, a.SuperIconP[std::min(30, starsOf(f) + 1 + t * 6)]);
      emitParticles(a.SnameM15, 42, y1, a.FloorMarkP);
      for (int j = 0; j < starsOf(f); ++j) emitParticles(a.SnameM15, 200 + 43.2 * j, y1 + 160, stars[t]);
    }
    emitParticles(a.SnameM27, 360, 0, a.TopDarkBackP);
    emitParticles(a.SnameM27, 0, 1280, a.BottomUI);
    for (int i = 0; i < hotelStars; ++i)
      emitParticles(a.SnameM11, 160 + 100 * i, topZ + 141, a.ActualHotelStarsP);
  }

  // The floor numbers, as the guest controller draws them.
  void drawNumbers(rt::Draw& d) const {
    for (int f = 0; f < floors; ++f)
      draw_outline2(d, 40, baseLine(f) - 17, std::to_string(f + 1), rt::Colour::yellow);
  }
};

// Stamps the sample tower every frame, as a tower owner does.
class SampleTowerOwner : public rt::Instance {
 public:
  SampleTower tower;
  void onStep() override { tower.emit(Art()); }
  void onDraw(rt::Draw& d) override { tower.drawNumbers(d); }
};
