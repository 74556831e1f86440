// The opponent hotel's look: its skin's walls and roof, its floors' plates, interiors and
// business icons, its hotel stars, all stamped once per frame as the play screen's tower is.
#include <algorithm>

#include "attack/battle/enemy_vegas.h"
#include "attack/opponent/enemy_tower_controll.h"
#include "presentation/art_suk.h"
#include "runtime/core/world.h"
#include "runtime/draw/view.h"
#include "state/controller.h"
#include "tower/play/tower_skins.h"
#include "tower/play/tower_stamp.h"

namespace {

// The opponent wears one of the first five looks.
constexpr int opponentLooks = 5;
constexpr double wallStretchPerFloor = 1.207;
constexpr int mostFloorIcon = 30;

constexpr int ArtSUK::*plates[] = {&ArtSUK::BronzeFloorTemP, &ArtSUK::SilverFloorTemP, &ArtSUK::GoldFloorTemP,
                                   &ArtSUK::PlatinumFloorTemP, &ArtSUK::DiamondFloorTemP};

}  // namespace

// Unlike the play screen, the fifth level's stars are not drawn smaller.
void EnemyTowerControll::styleHotelStars() {
  ParticleRestyle star;
  star.picture = hotelStarPicture(hotelRank);
  star.size = 1.0;
  restyleParticleType(Art().ActualHotelStarsP, star);
}

void EnemyTowerControll::styleOpponentWalls() {
  styleTowerSkin(skinPictures(std::clamp(hotelSkin, 1, opponentLooks)),
                 (totalFloors + 1) * wallStretchPerFloor);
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
  // The opponent's walls, front layer, roof, interiors and hotel stars stand a few points
  // off where the play screen's tower puts them; the battle is drawn with these spots.
  emitTowerShell({.wallY = ActualY - 321, .frontLayer = a.SnameM1, .frontY = ActualY, .roofY = top + 199});
  for (int i = totalFloors; i >= 0; --i) {
    const double b = floorBaseLine(i);
    emitFloorBody(b, 123, FloorID[i], BronzeTemId[i]);
    if (battle && battle->maxHp[i] > 0 && battle->curHp[i] <= 0) {
      emitParticles(a.SnameM14, rt::screenMidX, b + 202, a.BronzeLosingTemP);
      emitParticles(a.SnameM14, rt::screenMidX, b + 132, a.InsideFloorLoseP);
    }
    emitParticles(a.SnameM15, 120, b + 152, SuperIcon[i]);
    emitFloorStars(b, FloorStars[i], a.temStarP);
  }
  if (battle && battle->BattleEnded == 0) {
    emitParticles(a.SnameM24, 0, Co().TheNotchY - 20, a.PvPTopUIP);
    emitParticles(a.SnameM31, 0, 1280, a.ElectricBarBottomUIP);
  }
  emitHotelStars(hotelStars, 160, top + 146);
}
