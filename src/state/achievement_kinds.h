#pragma once
// The achievement kinds: the lifetime counter each one follows, its first target, the step
// its target rises by at each claim and its plate text. The holder's defaults and the
// achievements read this one table.
// Hand-laid tables: kept as they are laid out.
// clang-format off
#include <array>
#include <string>

#include "state/controller.h"

enum class AchievementKind : int {
  ServeCustomer = 1, CustomersVisited, FloorUpgradeCoffee, FloorUpgradeFood, FloorUpgradeClothing,
  FloorUpgradeGym, BrandImage, AdCampaignsLaunched, Bird, TotalFloorsBuild, Prestige,
  BuildingRankUpgrade, DiamondEarnFromAds, TotalAdsWatched, FloorUpgradeElectronics,
  FloorUpgradeJewelry, FloorUpgradeClub, FloorUpgradeCasino,
};

// ShowAchievement[k]: open (below the target, or claimed), complete with its banner still
// to come, or complete and announced. A kind waits to be claimed while it is complete.
enum class AchievementShowState : int { open = 0, completeUnannounced = 1, completeAnnounced = 2 };
inline bool inShowState(double field, AchievementShowState s) { return field == static_cast<int>(s); }
inline void setShowState(double& field, AchievementShowState s) { field = static_cast<int>(s); }

struct AchievementKindRow {
  AchievementKind kind;
  double Controller::*counter;  // null for the floor kinds: AchFloorUpgradeAch[floorKind]
  int floorKind;                // the floor business whose level purchases count, or -1
  double firstTarget, step;
  // The plate's lines, counted by the current target (countedText).
  const char* line1;
  const char* line2;
};

inline constexpr int noFloorKind = -1;

// By id; index 0 is unused.
inline constexpr std::array<AchievementKindRow, achievementKinds + 1> achievementKindTable{{
  {},
  {AchievementKind::ServeCustomer,           &Controller::TotalCustomersServed,   noFloorKind, 400, 400, "Serve {N} guests",            ""},
  {AchievementKind::CustomersVisited,        &Controller::CustomersVisited,       noFloorKind, 400, 400, "Have {N} people visit",       "your Hotel"},
  {AchievementKind::FloorUpgradeCoffee,      nullptr,                             0,           50,  150, "Upgrade Coffee",              "{N} {time|times}"},
  {AchievementKind::FloorUpgradeFood,        nullptr,                             1,           50,  150, "Upgrade Food",                "{N} {time|times}"},
  {AchievementKind::FloorUpgradeClothing,    nullptr,                             2,           50,  150, "Upgrade Clothing",            "{N} {time|times}"},
  {AchievementKind::FloorUpgradeGym,         nullptr,                             3,           50,  150, "Upgrade Gym",                 "{N} {time|times}"},
  {AchievementKind::BrandImage,              &Controller::UpdatedBrandImage,      noFloorKind, 10,  5,   "Improve your brand image ",   "{N} {time|times}"},
  {AchievementKind::AdCampaignsLaunched,     &Controller::AdCampaignsLaunched,    noFloorKind, 1,   1,   "Launch {N} premium",          "ad {campaign|campaigns}"},
  {AchievementKind::Bird,                    &Controller::BirdsTapped,            noFloorKind, 3,   5,   "Tap the golden bird {N} {time|times}", ""},
  {AchievementKind::TotalFloorsBuild,        &Controller::TotalFloorsBuild,       noFloorKind, 1,   1,   "Build {N} {Floor|Floors}",    ""},
  {AchievementKind::Prestige,                &Controller::PrestigedTimes,         noFloorKind, 1,   2,   "Prestige {N} {time|times}",   ""},
  {AchievementKind::BuildingRankUpgrade,     &Controller::AchBuildingRankUpgrade, noFloorKind, 2,   2,   "Upgrade floor ranks {N} {time|times}", ""},
  {AchievementKind::DiamondEarnFromAds,      &Controller::DiamondEarnFromAds,     noFloorKind, 30,  50,  "Earn {N} diamonds",           "from Ads"},
  {AchievementKind::TotalAdsWatched,         &Controller::TotalAdsWatched,        noFloorKind, 1,   3,   "Watch {N} {video|videos}",    ""},
  {AchievementKind::FloorUpgradeElectronics, nullptr,                             4,           50,  150, "Upgrade Electronics",         "{N} {time|times}"},
  {AchievementKind::FloorUpgradeJewelry,     nullptr,                             5,           50,  150, "Upgrade Jewelry",             "{N} {time|times}"},
  {AchievementKind::FloorUpgradeClub,        nullptr,                             6,           50,  150, "Upgrade Club",                "{N} {time|times}"},
  {AchievementKind::FloorUpgradeCasino,      nullptr,                             7,           50,  150, "Upgrade Casino",              "{N} {time|times}"},
}};

inline const AchievementKindRow& achievementKindRow(AchievementKind k) {
  return achievementKindTable[static_cast<int>(k)];
}

// The lifetime counter a kind follows.
inline double& achievementCounter(Controller& c, const AchievementKindRow& row) {
  return row.counter ? c.*row.counter : c.AchFloorUpgradeAch[row.floorKind];
}

// The plate's two lines with the target written as a whole number; the second may be empty.
struct AchievementPlateText {
  std::string line1, line2;
};
AchievementPlateText achievementPlateText(AchievementKind k, double target);

// The columns the holder's defaults take: first targets and steps by id, and the kind of
// each floor's level purchases.
inline constexpr auto achievementFirstTargets = [] {
  std::array<double, achievementKinds + 1> v{};
  for (int k = 1; k <= achievementKinds; ++k) v[k] = achievementKindTable[k].firstTarget;
  return v;
}();
inline constexpr auto achievementSteps = [] {
  std::array<double, achievementKinds + 1> v{};
  for (int k = 1; k <= achievementKinds; ++k) v[k] = achievementKindTable[k].step;
  return v;
}();
inline constexpr auto achievementIdOfFloor = [] {
  std::array<double, floorSlots> v{};
  for (int k = 1; k <= achievementKinds; ++k)
    if (achievementKindTable[k].floorKind != noFloorKind) v[achievementKindTable[k].floorKind] = k;
  return v;
}();
