#pragma once
// What electricity costs and what money buys for it: the price of a strike and the three
// upgrades of the electricity panel, each with its button's place, its price and how the
// price grows.
#include "state/controller.h"
#include "state/tiered_amount.h"

// Every lightning strike spends this much, and a battle needs it to start.
inline constexpr double LightningStrikeCost = 25;

enum class ElectricUpgradeKind { Generator, Limit, LightningBolt };

struct ElectricUpgradeRow {
  ElectricUpgradeKind kind;
  double x, y;         // the button, inside the plate's rim
  double priceGrowth;  // the price is multiplied by it after each purchase
  double Controller::*price;
  double Controller::*priceTier;
  const char* caption;  // what the value beside the button is, written over it
};

// clang-format off
inline constexpr ElectricUpgradeRow electricUpgrades[] = {
    {ElectricUpgradeKind::Generator, 565, 910, 3.5,
     &Controller::ElectricGeneratorPrice, &Controller::ElectricGeneratorPriceMonada, "Power per second"},
    {ElectricUpgradeKind::Limit, 565, 727, 4,
     &Controller::ElectricLimitPrice, &Controller::ElectricLimitPriceMonada, "Power limit"},
    {ElectricUpgradeKind::LightningBolt, 565, 542, 4,
     &Controller::LightningBoltPrice, &Controller::LightningBoltPriceMonada, "Lightning damage"},
};
// clang-format on

inline const ElectricUpgradeRow& electricUpgrade(ElectricUpgradeKind k) { return electricUpgrades[int(k)]; }

// The stored price of an upgrade.
inline TieredAmount electricUpgradePrice(const Controller& c, ElectricUpgradeKind k) {
  const ElectricUpgradeRow& r = electricUpgrade(k);
  return {c.*r.price, c.*r.priceTier};
}

// Whether the money pays for at least one of the three upgrades.
inline bool anyElectricUpgradeAffordable(const Controller& c) {
  for (const ElectricUpgradeRow& r : electricUpgrades)
    if (tieredCanBuy({c.Money, c.MoneyMonada}, electricUpgradePrice(c, r.kind))) return true;
  return false;
}
