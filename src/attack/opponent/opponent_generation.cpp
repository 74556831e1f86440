// The opponent hotel's creation: a fresh opponent from the player's hotel 1, nudged by the
// difficulty, with its treasure priced from the player's income and split over its floors.
#include <algorithm>

#include "attack/opponent/enemy_tower_controll.h"
#include "attack/opponent/opponent_jitter.h"
#include "inventory/chests/chest_price.h"
#include "presentation/art_suk.h"
#include "runtime/draw/view.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/common/held_index.h"

namespace {

constexpr int h = tower::liveHotel;
constexpr int starsPerRank = 5;
constexpr double floorsWeight = 0.05, floorStarsWeight = 0.285, hotelStarsWeight = 0.0325;
// Each further look asks for more hotel stars than the one before.
constexpr double skinSteps[] = {3, 5, 8, 12};
// The first battle's opponent carries a fixed treasure, whatever the player earns.
constexpr double tutorialTreasure = 50000;
// The scroll offset that puts the tower's bottom on the screen's bottom.
constexpr double restingScroll = -(tower::totalHeight - 1280);
// A renovation level beyond any the game reaches; a damaged one is held to it.
constexpr int mostPrestigeLevel = 1000;

// Whole stars above five move up a rank, five at a time.
void splitIntoRank(double& stars, int& rank) {
  while (stars > starsPerRank) {
    stars -= starsPerRank;
    rank += 1;
  }
}

}  // namespace

void EnemyTowerControll::onCreate() {
  Controller& c = Co();
  c.AttackIdleDisable = 1;
  EnemyTowerMove::onCreate();
  depth = -40;
  ActualY = massY + totalHeight;
  resetProfile();
  generateOpponentHotel();
  massY = restingScroll;
  y = restingScroll;
  ylimitS = restingScroll;
  ylimit = c.baseLimit + floorH * totalFloors;
  computeTreasure();
  splitTreasure();
  normaliseFloorLoot();
  const ArtSUK& a = Art();
  emitParticles(a.SnameM48, rt::screenMidX, 640, a.AttackFadeEnterP);
  rewardTextStollen = "";
  refreshStolenLootText();
  arm(drawOpponentTower, 2);
}

void EnemyTowerControll::resetProfile() {
  curFloors = totalFloors = 1;
  std::fill(std::begin(FloorRank), std::end(FloorRank), 1);
  std::fill(std::begin(FloorStars), std::end(FloorStars), 0);
  hotelStars = 0;
  hotelRank = 1;
  hotelSkinStarsHold = 0;
  hotelSkin = 1;
  for (int* pictures : {FloorID, BronzeTemId, SuperIcon, PillarLeft, PillarRight})
    std::fill(pictures, pictures + slots, rt::noInstance);
}

void EnemyTowerControll::generateOpponentHotel() {
  const Controller& c = Co();
  const double floors = opponentJitter(heldIndex(c.curFloors[h], 0, tower::trueMaxFloors), floorsWeight);
  totalFloors = c.TutorialAttack == 1 ? 1 : std::clamp(int(floors), 1, tower::trueMaxFloors);
  curFloors = totalFloors;
  for (int i = 0; i < slots; ++i) {
    const int base = heldIndex(c.FloorStars[h][i], 0, starsPerRank) +
                     (heldIndex(c.BronzeTemLevel[h][i], 1, 5) - 1) * starsPerRank;
    double s = std::max(opponentJitter(base, floorStarsWeight), 0.0);
    splitIntoRank(s, FloorRank[i]);
    FloorStars[i] = int(s);
  }
  const int base = heldIndex(c.hotelStars[h], 0, starsPerRank) +
                   (heldIndex(c.PrestigeLevel[h], 1, mostPrestigeLevel) - 1) * starsPerRank;
  double stars = opponentJitter(base, hotelStarsWeight);
  hotelSkinStarsHold = stars;
  pickOpponentSkin();
  splitIntoRank(stars, hotelRank);
  hotelStars = int(std::max(stars, 0.0));
  styleHotelStars();
  styleOpponentWalls();
  styleOpponentFloors();
}

void EnemyTowerControll::pickOpponentSkin() {
  double t = hotelSkinStarsHold;
  for (double step : skinSteps) {
    if (t < step) break;
    hotelSkin += 1;
    t -= step;
  }
}

void EnemyTowerControll::computeTreasure() {
  Controller& c = Co();
  c.ActualLootM = 0;
  c.ActualLootMonada = 0;
  const double m = c.EnemyPowerMultiplier >= 1 ? c.EnemyPowerMultiplier : 1;
  c.AvailableLootM = c.GoldPerMin * scr_getChestPrice() * m / tower::uniform(30, 580);
  c.AvailableLootMonada = c.GoldPerMinMonada;
  if (c.TutorialAttack == 1) {
    c.AvailableLootM = tutorialTreasure;
    c.AvailableLootMonada = 0;
  }
  tieredNormaliseUp(c.AvailableLootM, c.AvailableLootMonada);
  tieredNormaliseDown(c.AvailableLootM, c.AvailableLootMonada);
  refreshTreasureText();
}

void EnemyTowerControll::splitTreasure() {
  const Controller& c = Co();
  LootDistributePercent = 1.0 / (totalFloors + 1);
  for (int i = 0; i <= totalFloors; ++i) {
    FloorLoot[i] = c.AvailableLootM * LootDistributePercent;
    FloorLootMonada[i] = c.AvailableLootMonada;
  }
}

// A share is never larger than the whole, so this only guards the form; a share below 1
// at a tier stays there (0.25 at tier 1 pays 250,000).
void EnemyTowerControll::normaliseFloorLoot() {
  for (int i = 0; i <= totalFloors; ++i) tieredNormaliseUp(FloorLoot[i], FloorLootMonada[i]);
}

void EnemyTowerControll::refreshTreasureText() {
  const Controller& c = Co();
  rewardText = tieredText(c.AvailableLootM, c.AvailableLootMonada);
}

void EnemyTowerControll::refreshStolenLootText() {
  const Controller& c = Co();
  rewardTextStollen = tieredText(c.ActualLootM, c.ActualLootMonada);
}
