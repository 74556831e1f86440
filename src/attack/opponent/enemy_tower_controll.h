#pragma once
// The opponent hotel of a battle: generated from the player's own hotel at the scene's
// start, its treasure split evenly over its floors, drawn floor by floor in its own look.
// It is the scene's scroller too, so its y is the scroll offset.
#include <string>

#include "attack/opponent/enemy_tower_move.h"
#include "state/tiered_amount.h"
#include "tower/play/tower_geometry.h"

class EnemyTowerControll : public EnemyTowerMove {
 public:
  void onCreate() override;
  void onTimer(int slot) override;

  enum Timer { drawOpponentTower = 0 };
  static constexpr rt::TimerSlots timers = EnemyTowerMove::timers.with({drawOpponentTower});

  static constexpr int slots = tower::trueMaxFloors + 1;
  static constexpr double floorH = tower::floorH, BotHeight = 520, totalHeight = tower::totalHeight;
  static constexpr double ExtraBronzeTemY = 110;
  double ActualY = 0;  // massY + totalHeight as of the last drawing step

  // The profile: floors 0..totalFloors, each with stars within its rank.
  int totalFloors = 1, curFloors = 1;
  int FloorStars[slots] = {};
  int FloorRank[slots] = {};
  int hotelStars = 0, hotelRank = 1, hotelSkin = 1;
  double hotelSkinStarsHold = 0;
  double LootDistributePercent = 0.5;
  double FloorLoot[slots] = {}, FloorLootMonada[slots] = {};
  std::string rewardText, rewardTextStollen;

  // Per-floor pictures: interior, tier plate, business icon; no pillars for an opponent.
  int FloorID[slots];
  int BronzeTemId[slots];
  int SuperIcon[slots];
  int PillarLeft[slots];
  int PillarRight[slots];

  // The base line of opponent floor f on the screen.
  static double floorBaseLine(double f) { return massY + totalHeight - BotHeight - floorH * f; }

  void computeTreasure();
  void normaliseFloorLoot();
  void generateOpponentHotel();
  void refreshTreasureText();
  void pickOpponentSkin();
  void refreshStolenLootText();
  void styleHotelStars();
  void styleOpponentWalls();
  void styleOpponentFloors();

 private:
  void resetProfile();
  void splitTreasure();
  void emitTower();
};
