#pragma once
// The game's adding and paying routines, on the pair of fields each one changes.
// The state holder's members of the same names (scr_addMoney(value, tier) on Money and
// MoneyMonada, with the quest hook before and the money-change count after) come with the
// state holder and call these with ::, as do the per-instance ones for AllFloorsMoney.
#include "state/tiered_amount.h"

// Every adding routine: tieredAdd, then tieredNormaliseUp.
void tieredAddNormalised(double& v, double& t, double x, double tx);
// Every paying routine: tieredPay, then tieredNormaliseDown.
void tieredPayNormalised(double& v, double& t, double x, double tx);

inline constexpr auto& scr_addMoney = tieredAddNormalised;       // Money
inline constexpr auto& scr_addIdleMoney = tieredAddNormalised;   // IdleMoney
inline constexpr auto& scr_addFee = tieredAddNormalised;         // FloorStructureFee[curHotel][floor]
inline constexpr auto& scr_addStolenLoot = tieredAddNormalised;  // ActualLootM
inline constexpr auto& scr_addGoldMin = tieredAddNormalised;     // AllFloorsMoney
inline constexpr auto& scr_payMoney = tieredPayNormalised;       // Money

// Takes a floor's share off the treasure left (AvailableLootM). Unlike tieredPay it pays
// across tiers exactly, so the treasure keeps shrinking after it has dropped below the tier
// its shares were cut at, and the last share leaves 0 rather than a rounding crumb.
void scr_payAvailableLoot(double& v, double& t, double x, double tx);

inline bool scr_canBuyLoop(double have, double haveTier, double price, double priceTier) {
  return tieredCanBuy(have, haveTier, price, priceTier);
}

// An income per minute as the amount per second, in normal form. A zero income is 0 at
// tier 0.
TieredAmount tieredPerSecond(double perMinute, double perMinuteTier);

// The income sum of all floors as the income per minute (GoldMin) and per second for the
// display (GoldMinDraw); the sum itself is left unchanged. A sum that is not a number
// changes nothing.
void scr_allFloorsMoneyLaunder(double AllFloorsMoney, double AllFloorsMoneyMonada, double& GoldMin,
                               double& GoldMinMonada, double& GoldMinDraw, double& GoldMinMonadaDraw);
