// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "state/fields_tower.h"

namespace {
// Each price pairs with the entry at the same place in the tier table below, so both must keep
// their length and order: the fourth is 1296000 at tier 3. A load does not rescale such a large
// value, since clampCorruptAmounts touches only non-finite halves and negative or fractional
// tiers.
constexpr double mainUpgradePrice[] = {3.7, 9000, 2250, 1296000, 155520, 18.6624, 2239.488, 268.73856};
constexpr double mainUpgradePriceTier[] = {0, 0, 2, 3, 5, 7, 8, 10};
constexpr double floorStructureFee[] = {5, 45000, 40500, 3240000, 388800000, 46656000, 5598.72, 671.8464};
constexpr double floorStructureFeeTier[] = {0, 0, 2, 3, 4, 6, 8, 10};
// Serve time of a guest in seconds: 4 times 1, 3, 6, 12, 24, 96, 384, 1536.
constexpr double floorLoadingBarMax[] = {4, 12, 24, 48, 96, 384, 1536, 6144};
// 0.005 / 5^f
constexpr double floorLoadingBarGain[] = {0.005, 0.001, 0.0002, 0.00004, 0.000008, 0.0000016,
                                          0.00000032, 0.000000064};

// The ranges a damaged file is held to: the ladder of levels, stars and tiers, the serve
// speed steps and the seats a floor can hold.
constexpr double levelCap = 2549;
// The lower bound also keeps a loaded bar limit from being zero.
constexpr double firstLevelsPerStar = 10, lastLevelsPerStar = 100;
constexpr double starsPerTier = 5, floorTiers = 5;
// A loaded DurationBar is held to 0 to 19, one short of these 20 steps, so a full bar never comes
// out of the file.
constexpr double speedStepsPerRank = 20;
constexpr double maxSeats = 8;
}  // namespace

// Each add() ties a save family to the elements walked and to the fields with their defaults.
// routine() names the routine that sets the defaults of the groups after it, and by() overrides
// that for one field. The quoted names build the save keys, so renaming one leaves its stored
// value unread, and an XMonada name must match its X for the load to check the pair.
void TowerFields::describe(FieldTable& t) {
  using enum Family;
  using R = Routine;
  using D = Default;

  t.routine(R::scr_createTower);
  // Kept out of the file, so a changed number here also reaches existing games. The two slot
  // limits are top indexes, one below the array size.
  t.add(notSaved, scalars(), {
      num("baseLimit", baseLimit, 0),
      num("maxHotels", maxHotels, hotelSlots - 1),
      num("trueMaxFloors", trueMaxFloors, floorSlots - 1),
      num("DurationLvUnlockReq", DurationLvUnlockReq, 100),
      num("CapacityLvUnlockReq", CapacityLvUnlockReq, 200),
  });
  // The upper bound is the last valid floor index, so a damaged count cannot lead a loop past its
  // row.
  t.add(tower, hotels(allHotels, currentHotel, currentHotel), {
      num("curFloors", curFloors, 0).within(0, floorSlots - 1),
      num("totalFloors", totalFloors, 0).by(R::scr_createIMPORTANT).within(0, floorSlots - 1),
  });
  // The next level goal may stand one past the cap: 2550 when the level is 2549. CurrentSpots may
  // be 0, while TotalSpot keeps at least one seat.
  t.add(tower, hotelFloors(allHotels, currentHotel, currentHotel), {
      num("isBuilding", isBuilding, 0),
      num("BuildableFloor", BuildableFloor, 0),
      num("CurrentSpots", CurrentSpots, 1).within(0, maxSeats),
      num("TotalSpot", TotalSpot, 1).within(1, maxSeats),
      num("StructuresFloorBar", StructuresFloorBar, 1).within(0, lastLevelsPerStar),
      num("StructuresFloorBarLimit", StructuresFloorBarLimit, 10).within(firstLevelsPerStar, lastLevelsPerStar),
      num("FloorTotalLevel", FloorTotalLevel, 1).within(1, levelCap),
      num("FloorTotalLevelNext", FloorTotalLevelNext, 10).within(firstLevelsPerStar, levelCap + 1),
      num("FloorStars", FloorStars, 0).within(0, starsPerTier),
      num("BronzeTemLevel", BronzeTemLevel, 1).within(1, floorTiers),
      num("BronzeTemId", BronzeTemId, -4),
      num("DurationBar", DurationBar, 0).within(0, speedStepsPerRank - 1),
      num("DurationRank", DurationRank, 1).within(1, farCeiling),
      num("UpgradeTemLock", UpgradeTemLock, 2).within(0, 2),
      num("DurationLevelReq", DurationLevelReq, 25),
      num("SeatsLevelReq", SeatsLevelReq, 50),
      num("FloorAscesionLevel", FloorAscesionLevel, 1).within(1, farCeiling),
      num("FloorMaxed", FloorMaxed, 0),
  });

  t.routine(R::scr_createMoney);
  // Diamonds is saved with the cash, but its 500 is set by scr_createIMPORTANT, so the
  // scr_createMoney defaults leave the gems alone.
  t.add(money, scalars(), {
      num("Money", Money, 0),
      num("MoneyMonada", MoneyMonada, 0),
      num("Diamonds", Diamonds, 500).by(R::scr_createIMPORTANT),
  });
  t.add(money, hotels(allHotels, currentHotel, allHotels), {
      num("CustomerFrequency", CustomerFrequency, 0.0168),
      num("BrandLv", BrandLv, 0).within(0, farCeiling),
      num("BrandLvPrice", BrandLvPrice, 20000),
      num("BrandLvPriceMonada", BrandLvPriceMonada, 0),
  });

  t.routine(R::scr_createPrices);
  // All three selections name the current hotel, so the rows of other hotels get neither defaults
  // nor saved values here.
  t.add(prices, hotelFloors(currentHotel, currentHotel, currentHotel), {
      num("MainUpgradePrice", MainUpgradePrice, D::byIndex(mainUpgradePrice)),
      num("MainUpgradePriceMonada", MainUpgradePriceMonada, D::byIndex(mainUpgradePriceTier)),
      num("DurationPrice", DurationPrice, 2500),
      num("DurationPriceMonada", DurationPriceMonada, 0),
      num("SeatPrice", SeatPrice, 50),
      num("SeatPriceMonada", SeatPriceMonada, 1),
      num("FloorStructureFee", FloorStructureFee, D::byIndex(floorStructureFee)),
      num("FloorStructureFeeMonada", FloorStructureFeeMonada, D::byIndex(floorStructureFeeTier)),
      num("FloorStructureWait", FloorStructureWait, 0.01),
      num("FloorStructureWaitGain", FloorStructureWaitGain, 0.002),
      num("StructureAmount", StructureAmount, 1).within(1, maxSeats),
      num("FeeMultiplier", FeeMultiplier, 1),
      num("FeeMultiplierMonada", FeeMultiplierMonada, 0),
  });
  t.add(notSaved, each(floors.first, floors.last), {
      num("FloorLoadingBarMax", FloorLoadingBarMax, D::byIndex(floorLoadingBarMax)),
      num("FloorLoadingBarGain", FloorLoadingBarGain, D::byIndex(floorLoadingBarGain)),
  });

  t.routine(R::scr_createBuidling);
  // The running and the Max time start equal, at 10 minutes. Hours have only the far ceiling,
  // while minutes and seconds are held to 59. scr_buildingSave can also write this family without
  // a full save.
  t.add(building, hotels(allHotels, currentHotel, allHotels), {
      num("BuildingHours", BuildingHours, 0).within(0, farCeiling),
      num("BuildingMins", BuildingMins, 10).within(0, 59),
      num("BuildingSecs", BuildingSecs, 0).within(0, 59),
      num("BuildingHoursMax", BuildingHoursMax, 0).within(0, farCeiling),
      num("BuildingMinsMax", BuildingMinsMax, 10).within(0, 59),
      num("BuildingSecsMax", BuildingSecsMax, 0).within(0, 59),
      num("GeneralBuild", GeneralBuild, 0),
      num("BuildTimerLv", BuildTimerLv, 1).within(1, farCeiling),
      num("BuyFloorPrice", BuyFloorPrice, 5000),
      num("BuyFloorPriceMonada", BuyFloorPriceMonada, 0),
  });

  // The range 1 to 1 makes every loaded value come out as hotel 1.
  t.add(nextHotel, scalars(), {num("curHotel", curHotel, 1).by(R::scr_createTower).within(1, 1)});
  t.add(nextHotel, hotels(allHotels, allHotels, allHotels), {
      num("LastTimeVisited", LastTimeVisited, D::clockAtStart()).by(R::scr_newHotels),
  });
  // A missing key leaves the value in memory, so this field alone cannot reveal a save with
  // wall-clock stamps; the load hands the open file to bringWallClockStampsToUtc for that.
  t.add(nextHotel, scalars(), {num("StampsInUTC", StampsInUTC, 1).by(R::scr_newHotels)});

  t.routine(R::scr_Ascesion);
  t.add(ascesion, each(floors.first, floors.last), {num("FloorAscesionBonus", FloorAscesionBonus, 1)});
  t.add(ascesion, scalars(), {num("GlobalAscesionBonus", GlobalAscesionBonus, 1)});

  // The empty last selection keeps these from being read back, and they have no default to set.
  t.add(selfWritten, hotels(currentHotel, currentHotel, {}), {
      num("GoldMinSave", GoldMinSave).by(R::none),
      num("GoldMinMonadaSave", GoldMinMonadaSave).by(R::none),
  });
}
