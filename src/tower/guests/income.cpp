/*
 * Multiplies a floor's fee by the floor's own factor and by the shared factor to get one guest's
 * pay in the live hotel. The raw product feeds the income per minute, and its normal form is what
 * the guest pays.
 */
#include "tower/guests/income.h"

#include "state/controller.h"
#include "tower/guests/customer.h"
#include "tower/play/tower_geometry.h"

TieredAmount scr_floorMulti(int f) {
  Controller& c = Co();
  const int h = tower::liveHotel;
  // Brought to normal form first: a save from before the tier kept the whole factor.
  TieredAmount stars{c.FeeMultiplier[f], c.FeeMultiplierMonada[f]};
  tieredNormaliseUp(stars);
  TieredAmount m{c.FloorAscesionBonus[f] * c.EpicUpgradeMoneyBoost[h][f] * c.Card_ProdBonus[f] * stars.value,
                 stars.tier};
  // The stars are already in normal form, but the other factors can push the product out of it
  // again.
  tieredNormaliseUp(m);
  return m;
}

double scr_totalMulti() {
  Controller& c = Co();
  const int h = tower::liveHotel;
  return c.PrestigeProfitGet[h] * c.PernamentMultiplier * c.Extra5BonusCoins * c.CurrentAdMultiplier *
         c.MultiBadge * c.GlobalAscesionBonus;
}

TieredAmount floorPaymentAtFeeTier(int f) {
  Controller& c = Co();
  const int h = tower::liveHotel;
  const TieredAmount floor = scr_floorMulti(f);
  // The shared factor has no tier, so it multiplies the value alone and the floor factor's tier
  // passes through unchanged.
  return tieredProduct({c.FloorStructureFee[h][f], c.FloorStructureFeeMonada[h][f]},
                       {floor.value * scr_totalMulti(), floor.tier});
}

TieredAmount floorPayment(int f) {
  TieredAmount pay = floorPaymentAtFeeTier(f);
  tieredNormaliseUp(pay);
  return pay;
}

int scr_makeMoney(Customer& guest) {
  const TieredAmount pay = floorPayment(guest.CurrentFloor);
  // The guest records the very amount that goes into the cash.
  guest.MoneyDraw = pay.value;
  guest.MoneyDrawMonada = pay.tier;
  Co().scr_addMoney(pay.value, pay.tier);
  return 0;
}
