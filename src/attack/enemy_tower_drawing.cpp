// The opponent hotel's look: its skin's walls and roof, its floors' plates, interiors and
// business icons, its hotel stars, all stamped once per frame as the play screen's tower is.
#include <algorithm>

#include "attack/enemy_tower_controll.h"
#include "attack/enemy_vegas.h"
#include "presentation/art_suk.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/play/tower_skins.h"

namespace {

// The opponent wears one of the first five looks.
constexpr int opponentLooks = 5;
constexpr double wallStretchPerFloor = 1.207;
constexpr int mostFloorIcon = 30;

constexpr int ArtSUK::*plates[] = {&ArtSUK::BronzeFloorTemP, &ArtSUK::SilverFloorTemP, &ArtSUK::GoldFloorTemP,
                                   &ArtSUK::PlatinumFloorTemP, &ArtSUK::DiamondFloorTemP};

void restyleWall(int type, double mirror, double stretch, int picture) {
  ParticleRestyle r;
  r.picture = picture;
  r.frame = rt::FrameMode::first;
  r.xscale = mirror;
  r.yscale = stretch;
  restyleParticleType(type, r);
}

}  // namespace

// Unlike the play screen, the fifth level's stars are not drawn smaller.
void EnemyTowerControll::styleHotelStars() {
  ParticleRestyle star;
  star.picture = hotelStarPicture(hotelRank);
  star.size = 1.0;
  restyleParticleType(Art().ActualHotelStarsP, star);
}

void EnemyTowerControll::styleOpponentWalls() {
  const ArtSUK& a = Art();
  const double stretch = (totalFloors + 1) * wallStretchPerFloor;
  const SkinPictures skin = skinPictures(std::clamp(hotelSkin, 1, opponentLooks));
  restyleWall(a.floorSideLeftP, 1, stretch, skin.wall);
  restyleWall(a.floorSideRightP, -1, stretch, skin.wall);
  restyleWall(a.floorSideXLeftP, 1, stretch, skin.outerWall);
  restyleWall(a.floorSideXRightP, -1, stretch, skin.outerWall);
  ParticleRestyle roof;
  roof.picture = skin.roof;
  roof.frame = rt::FrameMode::first;
  restyleParticleType(a.CellingP, roof);
}

void EnemyTowerControll::styleOpponentFloors() {
  const ArtSUK& a = Art();
  for (int i = 0; i < slots; ++i) {
    BronzeTemId[i] = a.*plates[std::clamp(FloorRank[i], 1, 5) - 1];
    FloorID[i] = a.FloorP[i];
    SuperIcon[i] = a.SuperIconP[std::min(FloorStars[i] + 1 + (FloorRank[i] - 1) * 6, mostFloorIcon)];
  }
}

void EnemyTowerControll::onTimer(int slot) {
  if (slot != drawOpponentTower) return;
  emitTower();
  arm(drawOpponentTower, 1);
}

// A fallen floor stays darkened for the rest of the battle; floors whose hit points are not
// rolled yet stand.
void EnemyTowerControll::emitTower() {
  const ArtSUK& a = Art();
  const EnemyVegas* battle = rt::world().first<EnemyVegas>();
  ActualY = massY + totalHeight;
  const double top = ActualY - BotHeight - floorH * (totalFloors + 1);
  const double wallY = ActualY - 321;
  emitParticles(a.SnameM5, 61, wallY, a.floorSideLeftP);
  emitParticles(a.SnameM5, 659, wallY, a.floorSideRightP);
  emitParticles(a.SnameM3, 61, wallY, a.floorSideXLeftP);
  emitParticles(a.SnameM3, 659, wallY, a.floorSideXRightP);
  emitParticles(a.SnameM1, 0, 0, a.BackBackP);
  emitParticles(a.SnameM1, 0, ActualY, a.BackFrontP);
  emitParticles(a.SnameM7, 360, top + 199, a.CellingP);
  for (int i = totalFloors; i >= 0; --i) {
    const double b = floorBaseLine(i);
    emitParticles(a.SnameM8, 360, b + 123, FloorID[i]);
    emitParticles(a.SnameM14, 360, b + 199, BronzeTemId[i]);
    if (battle && battle->maxHp[i] > 0 && battle->curHp[i] <= 0) {
      emitParticles(a.SnameM14, 360, b + 202, a.BronzeLosingTemP);
      emitParticles(a.SnameM14, 360, b + 132, a.InsideFloorLoseP);
    }
    emitParticles(a.SnameM15, 120, b + 152, SuperIcon[i]);
    for (int j = 0; j < FloorStars[i]; ++j) emitParticles(a.SnameM15, 200 + 43.2 * j, b + 160, a.temStarP);
  }
  if (battle && battle->BattleEnded == 0) {
    emitParticles(a.SnameM24, 0, Co().TheNotchY - 20, a.PvPTopUIP);
    emitParticles(a.SnameM31, 0, 1280, a.ElectricBarBottomUIP);
  }
  for (int i = 0; i < hotelStars; ++i)
    emitParticles(a.SnameM11, 160 + 100 * i, top + 146, a.ActualHotelStarsP);
}
