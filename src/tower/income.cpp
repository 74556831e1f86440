/*
 * Turns one served guest into cash: the floor's fee takes a floor factor and a shared factor, is
 * brought to normal form, recorded on the guest and added to the money.
 */
#include "tower/income.h"

#include "state/controller.h"
#include "tower/customer.h"
#include "tower/tower_geometry.h"

double scr_floorMulti(int f) {
  Controller& c = Co();
  const int h = tower::liveHotel;
  return c.FloorAscesionBonus[f] * c.EpicUpgradeMoneyBoost[h][f] * c.Card_ProdBonus[f] *
         c.FeeMultiplier[f];
}

double scr_totalMulti() {
  Controller& c = Co();
  const int h = tower::liveHotel;
  return c.PrestigeProfitGet[h] * c.PernamentMultiplier * c.Extra5BonusCoins *
         c.CurrentAdMultiplier * c.MultiBadge * c.GlobalAscesionBonus;
}

TieredAmount floorPayment(int f) {
  Controller& c = Co();
  const int h = tower::liveHotel;
  // Both factors go into the value alone and the tier stays the fee's, so the normalising step
  // must follow before the pair is used.
  TieredAmount pay{c.FloorStructureFee[h][f] * (scr_floorMulti(f) * scr_totalMulti()),
                   c.FloorStructureFeeMonada[h][f]};
  tieredNormaliseUp(pay);
  return pay;
}

int scr_makeMoney(Customer& guest) {
  const TieredAmount pay = floorPayment(guest.CurrentFloor);
  guest.MoneyDraw = pay.value;
  guest.MoneyDrawMonada = pay.tier;
  Co().scr_addMoney(pay.value, pay.tier);
  return 0;
}
