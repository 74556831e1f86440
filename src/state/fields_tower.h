#pragma once
// Fields of the tower, its floors, money, guest arrival, floor prices, floor building,
// the last-visit stamps and ascension. Tiered pairs are two numbers, X and XMonada.
#include "state/field_table.h"

struct TowerFields {
  // scr_createTower
  double baseLimit = 0;
  double curHotel = 0;
  double maxHotels = 0;
  double trueMaxFloors = 0;
  PerHotel curFloors{};
  PerHotelFloor isBuilding{}, BuildableFloor{}, CurrentSpots{}, TotalSpot{};
  PerHotelFloor StructuresFloorBar{}, StructuresFloorBarLimit{}, FloorTotalLevel{}, FloorTotalLevelNext{};
  PerHotelFloor FloorStars{}, BronzeTemLevel{}, BronzeTemId{};
  PerHotelFloor DurationBar{}, DurationRank{}, UpgradeTemLock{}, DurationLevelReq{}, SeatsLevelReq{};
  PerHotelFloor FloorAscesionLevel{}, FloorMaxed{};
  double DurationLvUnlockReq = 0, CapacityLvUnlockReq = 0;

  // Set by scr_createIMPORTANT, saved with the tower and the money.
  PerHotel totalFloors{};
  double Diamonds = 0;

  // scr_createMoney
  double Money = 0, MoneyMonada = 0;
  PerHotel CustomerFrequency{}, BrandLv{}, BrandLvPrice{}, BrandLvPriceMonada{};

  // scr_createPrices: the per-hotel rows are set and saved for hotel 1 only.
  PerHotelFloor MainUpgradePrice{}, MainUpgradePriceMonada{};
  PerHotelFloor DurationPrice{}, DurationPriceMonada{};
  PerHotelFloor SeatPrice{}, SeatPriceMonada{};
  PerHotelFloor FloorStructureFee{}, FloorStructureFeeMonada{};
  PerHotelFloor FloorStructureWait{}, FloorStructureWaitGain{}, StructureAmount{};
  // The stars' income factor outgrows a double after a few climbs to the cap, so it carries
  // a tier like an amount.
  PerFloor FeeMultiplier{}, FeeMultiplierMonada{};
  PerFloor FloorLoadingBarMax{}, FloorLoadingBarGain{};

  // scr_createBuidling
  PerHotel BuildingHours{}, BuildingMins{}, BuildingSecs{};
  PerHotel BuildingHoursMax{}, BuildingMinsMax{}, BuildingSecsMax{};
  PerHotel GeneralBuild{}, BuildTimerLv{}, BuyFloorPrice{}, BuyFloorPriceMonada{};

  // scr_newHotels: the last-visit stamps, device-clock seconds in UTC. A save without
  // StampsInUTC stamped the wall clock and is brought to UTC once as it is read.
  PerHotel LastTimeVisited{};
  double StampsInUTC = 0;

  // scr_Ascesion
  PerFloor FloorAscesionBonus{};
  double GlobalAscesionBonus = 0;

  // The gold per second of a hotel, written by itself at every recompute of the gold per
  // minute and never read back.
  PerHotel GoldMinSave{}, GoldMinMonadaSave{};

  void describe(FieldTable& t);
};
