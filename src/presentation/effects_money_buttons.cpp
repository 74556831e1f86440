// Money and purchases: the paying guest's sign and coin, flying coins with trails, bubbles and
// rings, thrown bills, button glows and bursts, floor-star moments, pointer and message glows.
// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "presentation/effect_row.h"

using namespace fxdef;
using enum FxRoutine;

namespace {

// Rises straight up at a constant speed of 1, so its life also sets how far it gets: 55 to 100
// frames carry it 55 to 100 units. The last alpha of 0 lets it dissolve at the top of its path.
constexpr Fx bubble(int picture) {
  return effect(picture, R).life(55, 100).size(0.5, 1.2).alpha(1, 1, 0).dir(90, 90).speed(1, 1);
}
// Leaves anywhere within 45 degrees of straight up and comes back down, because gravity takes 1 a
// frame while the speed gains only 0.1. Even a picture thrown upwards at the top speed of 20 turns
// after some twenty-two frames, well inside the shortest life of 45. Lower the gravity or the life
// and it may vanish while still rising.
constexpr Fx thrownUp(int picture) {
  return effect(picture).life(45, 95).size(0.5, 1).alpha(1, 0.8, 0).dir(45, 135)
      .speed(10, 20, 0.1).gravity(1).orient(0, 359);
}
// A piece left behind by a moving coin. The final alpha is fixed at 0 so that the tail thins out
// towards its end. The shrinking is slight over lives this short: after 13 frames at 0.01 each, a
// MainCashTrashP piece is still at about 0.87.
constexpr Fx coinTrail(int lifeMin, int lifeMax, double a0, double a1, rt::Colour colour) {
  return effect(spr_coinIcon, R).life(lifeMin, lifeMax).size(1, 1, -0.01).alpha(a0, a1, 0)
      .colour(colour);
}

// CashFallP links to CashFallTrashP, whose row comes after it. The link holds a member pointer and
// not a handle's value, so it can name a type that is not defined yet; the handle has to be read
// once that later row has filled it. With one piece emitted each frame and each living 5 to 9
// frames, a falling coin drags roughly five to nine of them. Types that start at size 0 get their
// final size from growth times life: YellowCircleP reaches about 0.08 * 16 = 1.28 and MegaCircleP
// 0.25 * 32 = 8, so changing the life changes the size too.
constexpr FxRow rows[] = {
    {CashFX, FX_TYPE(DollarSignP),
     effect(spr_dollarSign, R).life(15, 25).size(0.55, 0.8, 0, 0.05).alpha(1, 1, 0.35)
         .dir(90, 90).speed(1, 2, -0.01)},
    {CashFX, FX_TYPE(CoinTossP),
     effect(spr_goldCoin, R).life(55, 95).size(1, 1.15).dir(0, 180).speed(6.5, 6.5).gravity(0.375)},
    {CashFX, FX_TYPE(CashFallP),
     effect(spr_coinIcon, R).life(25, 55).dir(0, 180).speed(6.5, 6.5).gravity(0.4),
     {&ArtSUK::CashFallTrashP, 1}},
    {CashFX, FX_TYPE(CashFallTrashP), coinTrail(5, 9, 0.5, 0.27, tint::green)},
    {CashFX, FX_TYPE(MainCashTrashP), coinTrail(10, 13, 0.6, 0.2, tint::yellow)},
    {CashFX, FX_TYPE(YellowCircleP),
     effect(spr_ring, R).life(16).size(0, 0, 0.08).alpha(1, 0.5, 0).colour(tint::yellow)},
    {cardsFX, FX_TYPE(CoinBubbleP), bubble(spr_coinBubble)},
    {cardsFX, FX_TYPE(GemBubbleP), bubble(spr_gemBubble)},
    {miscFX, FX_TYPE(ShinesP),
     effect(spr_smallShine, R).life(8, 25).size(0.2, 1, -0.01).alpha(1, 0.4, 0).orient(0, 359, 0.5)},
    {miscFX, FX_TYPE(BirdShinesP),
     effect(spr_smallShine, R).life(45, 105).size(0.2, 0.75, -0.0001).alpha(1, 0.4, 0)
         .gravity(0.09).orient(0, 359, 0.5)},

    {miscFX, FX_TYPE(ButtonWhiteGlowP), effect(spr_buttonWhiteGlow, R).life(30).alpha(1, 0.4, 0)},
    {UIFX, FX_TYPE(tapButtonFXP),
     effect(spr_starBurst, R).life(10, 25).size(0.52, 1.3, -0.0002).additive().dir(0, 359)
         .speed(1, 5).orient(0, 359)},
    {UpgradesFX, FX_TYPE(UpgradeShineP),
     effect(spr_starBurst).life(20, 30).size(0, 0, 0.07).alpha(1, 1, 0).additive()},
    {mainUpgradeFunction, FX_TYPE(upgradeButtonGreenGlowFXP),
     effect(spr_buyButtonGlow, R).life(15).size(1, 1, 0.0035).alpha(1, 0.9, 0).additive()
         .colour(tint::green)},
    {megaUpgradeFX, FX_TYPE(UpgradeCashDrawP), thrownUp(spr_banknote)},
    {megaUpgradeFX, FX_TYPE(UpgradeCoinDrawP), thrownUp(spr_coinIcon)},
    {mainUpgradeFunction, FX_TYPE(UpgradeArrowUpP),
     effect(spr_upgradeArrow).life(60).scale(0.5, -0.5).dir(90, 90).speed(2.2, 2.2)},
    {QuestsFX, FX_TYPE(MainButtonFlashesP), effect(spr_squareFlash, R).life(22).alpha(1, 0.9, 0)},
    {UpgradesFX, FX_TYPE(GreenButtonGlowP),
     effect(spr_greenGlow).life(16).size(1.3).scale(0.95, 1.07).alpha(0, 0.55, 0).additive()},
    {ShopFX, FX_TYPE(LongSquareFlashesP),
     effect(spr_squareFlash, R).life(65).size(0.5, 0.5, 0, 0.001).alpha(0.8, 0.5, 0)},

    {NewUpgradeFX, FX_TYPE(ShineCircleP),
     effect(spr_glowDisc).life(65).size(0, 0, 0.05).alpha(1, 0).additive().colour(tint::yellow)},
    {NewUpgradeFX, FX_TYPE(rombosSpareP),
     effect(spr_rhombusSparkle).life(65).size(0.2, 1, 0, 0.1).alpha(1, 0).additive().dir(90, 270)
         .speed(2, 5, 0.01).orient(0, 359)},
    {NewUpgradeFX, FX_TYPE(MegaCircleP),
     effect(spr_glowDisc).life(32).size(0, 0, 0.25).alpha(1, 0.4, 0).additive().colour(tint::yellow)},
    {megaUpgradeFX, FX_TYPE(UpgradeStarShrinkFX),
     effect(spr_largeStar).life(60).size(2, 2, -0.045).alpha(0.9, 0.8, 0).additive()
         .colour(tint::yellow)},
    {mainUpgradeFunction, FX_TYPE(SProduct_FlashP),
     effect(spr_glint).life(45).size(1, 1, 0.0001).alpha(1, 1, 0).additive()},
    {UIFX, FX_TYPE(LockFXP1), effect(spr_unlockFlashSpeed, R).life(25).alpha(1, 0.5, 0).additive()},
    {UIFX, FX_TYPE(LockFXP2), effect(spr_unlockFlashSeats, R).life(25).alpha(1, 0.5, 0).additive()},

    {miscFX, FX_TYPE(TutorialArrowFlashP),
     effect(spr_pointerFlash, R).life(45).size(0.3, 0.3, 0.02).alpha(0.7, 0).additive()},
    {Addiction1, FX_TYPE(RankUpMsgBlendP),
     effect(spr_messageGlow, R).life(45).alpha(1, 1, 0.5).additive()},
    {addictionFX, FX_TYPE(EarlyRanksShowCaseTemFadeP), effect(spr_rankShowcase, A).life(30).alpha(0, 1)},
    {addictionFX, FX_TYPE(EarlyRanksShowCaseTemP), stamp(spr_rankShowcase, A)},
};

}  // namespace

// The array is local to its file, and the other group files use the same name for theirs, so this
// function is the table's only way out.
std::span<const FxRow> moneyButtonTypes() { return rows; }
