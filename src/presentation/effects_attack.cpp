// Attack mode: the opponent screen's bars and the shades over destroyed floors, the fades
// into and out of a battle, the attack button's glow, the lightning strike and battle stars.
// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "presentation/effect_row.h"

using namespace fxdef;
using enum FxRoutine;

namespace {

constexpr Fx lostFloorShade(int picture) {
  return stamp(picture, R).size(1.035).alpha(0.6).colour(tint::black);
}
// One picture at ten times its size for 30 frames, its opacity going from a0 through a1 to a2. The
// two uses run in opposite directions: AttackFadeEnterP goes 0.885, 0.5, 0 and uncovers the
// screen, AttackFadeExitP goes 0, 0.5, 1 and ends opaque.
constexpr Fx battleFade(double a0, double a1, double a2) {
  return effect(spr_fullBlack, R).life(30).size(10).alpha(a0, a1, a2);
}

// FX_TYPE writes a field's name once and yields both the string and the member pointer, so the two
// cannot drift apart. Every setter returns a changed copy, which lets the whole table be
// constexpr; in a chain the later call wins where two set the same field. The third size argument
// is a change per frame: AttackButtonEnableP starts at 1 and grows by 0.0125 over 20 frames, to
// about 1.25.
constexpr FxRow rows[] = {
    {bronzeTemFX, FX_TYPE(PvPTopUIP), stamp(spr_pvpTopBar)},
    {AttackFX, FX_TYPE(ElectricBarBottomUIP), stamp(spr_electricBottomBar, R)},
    {AttackFX, FX_TYPE(InsideFloorLoseP), lostFloorShade(spr_floorInterior0)},
    {AttackFX, FX_TYPE(BronzeLosingTemP), lostFloorShade(spr_plateBronze)},

    {AttackFX, FX_TYPE(AttackFadeEnterP), battleFade(0.885, 0.5, 0)},
    {AttackFX, FX_TYPE(AttackFadeExitP), battleFade(0, 0.5, 1)},
    {AttackFX, FX_TYPE(AttackButtonEnableP),
     effect(spr_attackButtonGlow, R).life(20).size(1, 1, 0.0125).alpha(1, 0.5, 0).additive()
         .colour(tint::cyan)},
    {electricFX, FX_TYPE(ElectricFeelFullP),
     effect(spr_electricFullFlash, R).life(5).additive().colour(tint::cyan)},
    {AttackFX, FX_TYPE(ActualLightningFXP),
     effect(spr_lightningBolt, R).life(20).alpha(0.8, 0.5, 0).additive()},
    {electricAttackFX, FX_TYPE(ElectricScreenP),
     effect(spr_electricScreenFlash, R).life(120).size(10).alpha(0.62, 0.1, 0).additive()},
    {electricAttackFX, FX_TYPE(ImpactFlareFXP),
     effect(spr_impactFlare, A).life(40).size(2).alpha(0.9, 0.7, 0.5).additive()},
    {electricAttackFX, FX_TYPE(FinalElectricStrikeP),
     effect(spr_strikeImpact, R).life(35).alpha(1, 1, 0.1).additive()},
    {electricAttackFX, FX_TYPE(ElectricFloorFlashP),
     effect(spr_floorFlash).life(10, 20).additive().colour(tint::blue)},
    {electricAttackFX, FX_TYPE(SmallElectricBallsP),
     effect(spr_smallElectricBall, R).life(30, 130).size(0.25, 0.8).alpha(1, 0.95, 0.4)
         .dir(55, 125).speed(2, 13, -0.01).orient(0, 359, 2)},
    {electricAttackFX, FX_TYPE(SmallElectricBallsP2),
     effect(spr_smallElectricBall, R).life(30, 100).size(0.4, 0.885).alpha(1, 0.95, 0.4)
         .dir(35, 145).speed(0.25, 1, 0.005).orient(0, 359, 2)},
    {electricAttackFX, FX_TYPE(miniSparksFXP),
     effect(spr_miniSparks, A).life(20, 40).size(1, 1.2).alpha(1, 1, 0).additive().orient(0, 359)},
    {electricAttackFX, FX_TYPE(ElectricBallP),
     effect(spr_electricBall, R).life(30).size(1, 1, 0.005).alpha(0.5, 0.4, 0).additive()},
    {electricAttackFX, FX_TYPE(ElectricBallP2),
     effect(spr_electricBall, R).life(30).alpha(0.3, 0.2, 0).additive().colour(tint::purple)
         .orient(0, 359, 2)},
    {electricAttackFX, FX_TYPE(AroundThundersP),
     effect(spr_thunderRing, R).life(20, 55).size(0.8, 1.5).alpha(1, 1, 0.3).orient(0, 359)},
    {AttackFX, FX_TYPE(ElectricityExpenseUIP),
     effect(spr_electricitySpend, R).life(30).alpha(1, 1, 0).dir(90, 90).speed(1, 1)},
    {battleStarsFX, FX_TYPE(BattleStarTriggerFXP),
     effect(spr_bronzeStar, R).life(32).size(0.6, 0.6, 0.04).alpha(0.9, 0.3, 0).additive()
         .colour(tint::yellow)},
    {battleStarsFX, FX_TYPE(AttackStarTrashFXP),
     effect(spr_bronzeStar, R).life(30, 60).size(0.4).alpha(0.9, 0.5, 0).dir(0, 359).speed(2, 3)},
};

}  // namespace

// The array has static storage and is built at compile time, so the span stays valid for the whole
// run.
std::span<const FxRow> attackTypes() { return rows; }
