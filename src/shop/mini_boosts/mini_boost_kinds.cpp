/*
 * Ties each mini boost to the Controller fields of its factor and time, its picture, and the
 * functions that find and make its icon, so that other code can treat the three alike.
 */
#include "shop/mini_boosts/mini_boost_kinds.h"

#include "presentation/sprite_table.h"
#include "runtime/core/world.h"

namespace {

template <class Icon>
MiniBoosterDraw* firstIcon() {
  return rt::world().first<Icon>();
}
template <class Icon>
void make() {
  rt::world().create<Icon>(0, 0, 0);
}

// In the order of MiniBoost.
constexpr MiniBoostKind kinds[miniBoostKinds] = {
    {&Controller::Extra5BonusCoins, &Controller::Extra5BonusCoinsMins, &Controller::Extra5BonusCoinsSecs,
     spr_extraCoinsMiniBooster, firstIcon<extraCoinsMiniBoosterDraw>, make<extraCoinsMiniBoosterDraw>},
    {&Controller::ExtraCustomersBonus, &Controller::ExtraCustomersBonusMins,
     &Controller::ExtraCustomersBonusSecs, spr_extraGuestsMiniBooster, firstIcon<extraGuestsMiniBoosterDraw>,
     make<extraGuestsMiniBoosterDraw>},
    {&Controller::ExtraServeBonus, &Controller::ExtraServeBonusMins, &Controller::ExtraServeBonusSecs,
     spr_extraServeMiniBooster, firstIcon<extraServeMiniBoosterDraw>, make<extraServeMiniBoosterDraw>},
};

}  // namespace

// The enum value is the row index, so a row out of order would run one boost on another's fields.
const MiniBoostKind& miniBoostKind(MiniBoost k) { return kinds[int(k)]; }
