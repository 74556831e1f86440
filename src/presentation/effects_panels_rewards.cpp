// The large windows' backdrops and fixed bars, and the effects of rewards and offers: chest
// openings, card reveals, advert icons, offer popups, achievement badges, the manager card.
// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "presentation/effect_row.h"

using namespace fxdef;
using enum FxRoutine;

namespace {

// Stays in place at a constant size and fades from 0.7 to nothing over 60 frames. Being additive,
// it can only brighten what it covers, so the icon under it stays visible.
constexpr Fx iconGlow(int picture) {
  return effect(picture, R).life(60).size(0.8).alpha(0.7, 0).additive();
}
// Plays the picture's frames once, spread over the life, so the 20 here sets both the length and
// the playback speed. The last alpha is the caller's: the two uses end at 0.2 and 0.5, so the
// picture is still faintly there when the particle dies.
constexpr Fx flashOnce(int picture, double a0, double a1, double a2) {
  return effect(picture, A).life(20).alpha(a0, a1, a2).additive();
}

// The stamps in the first half stand still and show only while their owner emits them; the types
// after MainButtonGlowP run out their own life after one emission. Rows follow the windows and not
// the routines, creditCardFX for one appearing in two places, so each row carries its own routine
// tag. ChestShockwaveFXP grows from 0.1 by 0.0525 a frame, to about 5.35 after 100 frames.
// CoinFallAboveP sets no speed and is moved by gravity alone: from rest, 0.3 a frame carries it
// some 1500 units in its shortest life, more than the default design height of 1280.
constexpr FxRow rows[] = {
    {Addiction1, FX_TYPE(EarlyGameShowcaseP), stamp(spr_loadingBack, R)},
    {marketingFX, FX_TYPE(MarketingBackP), stamp(spr_marketingBack, R)},
    {prestigeFX, FX_TYPE(RenovationBackP), stamp(spr_renovationBack)},
    {managerFX, FX_TYPE(ManagerTemP), stamp(spr_managerBack, R)},
    {IdleFX, FX_TYPE(IdleBackgroundP), stamp(spr_offlineBack, R)},
    {IdleFX, FX_TYPE(ManagerTabP), stamp(spr_managerTab, R)},
    {BoostingBoothFX, FX_TYPE(BoostersBackP), stamp(spr_boothBack, R)},
    {creditCardFX, FX_TYPE(CreditCardBonusCardsAdP), stamp(spr_bonusCardsBanner, R)},
    {creditCardFX, FX_TYPE(CreditCardBonusCardsActiveP), stamp(spr_bonusCardsBannerOn, R).size(1.05)},
    {researchCardsFX, FX_TYPE(CardBackInfoP), stamp(spr_cardInfoBack)},
    {ShopFX, FX_TYPE(ShopTemP), stamp(spr_shopBack, R)},
    {ShopFX, FX_TYPE(ShopYellowTopBackP), stamp(spr_shopTop, A)},
    {ShopFX, FX_TYPE(ShopBottomUIP), stamp(spr_shopBottomBar)},
    {ShopFX, FX_TYPE(ShopTitleP), stamp(spr_shopTitle, A)},
    {ShopFX, FX_TYPE(NextPurchaseTagP), stamp(spr_nextPurchaseTag, A)},
    {ShopFX, FX_TYPE(MegaNextPurchaseTagP), stamp(spr_megaPurchaseTag, A).size(0.656)},
    {ShopFX, FX_TYPE(GemCardBackP1), stamp(spr_gemCardBack1, A)},
    {ShopFX, FX_TYPE(GemCardBackP2), stamp(spr_gemCardBack2, A)},
    {ShopFX, FX_TYPE(GemCardBackP3), stamp(spr_gemCardBack3, A)},
    {ShopFX, FX_TYPE(GemCardBackP4), stamp(spr_gemCardBack4, A)},
    {ShopFX, FX_TYPE(GoldCreditCardP), stamp(spr_goldCreditCard, A)},
    {creditCardFX, FX_TYPE(CreditCardStuffedBackP), stamp(spr_cardOfferBack, R)},
    {creditCardFX, FX_TYPE(CreditCardBottomP), stamp(spr_cardOfferBottom, R)},
    {creditCardFX, FX_TYPE(CreditCardTitleP), stamp(spr_cardOfferTitle, R)},
    {achievementsFX, FX_TYPE(AchievementsBackP), stamp(spr_achievementsBack, R)},
    {achievementsFX, FX_TYPE(AchievementsTopTemP), stamp(spr_achievementsTop, R)},
    {achievementsFX, FX_TYPE(AchievementsBronzePlateP), stamp(spr_achievementPlate, R)},
    {seasonPassFX, FX_TYPE(SeasonPassBackP), stamp(spr_seasonPassBack, R)},
    {seasonPassFX, FX_TYPE(SeasonPassTopBackP), stamp(spr_seasonPassTop, R)},
    {seasonPassFX, FX_TYPE(SeasonPassBottomUIP), stamp(spr_seasonPassBottom, R)},
    {electricFX, FX_TYPE(ResearchTemP), stamp(spr_researchBack, R)},
    {electricFX, FX_TYPE(ElectricTemP), stamp(spr_researchPlate, R)},
    {seasonPassFX, FX_TYPE(MainButtonGlowP),
     stamp(spr_seasonButtonGlow, R).size(1.085).alpha(0.8, 0.6, 0.2).additive()},

    {openingFX, FX_TYPE(ChestShockwaveFXP),
     effect(spr_shockwave, R).life(100).size(0.1, 0.1, 0.0525).alpha(0.25, 0.05, 0).additive()},
    {openingFX, FX_TYPE(ShinesApartFXP),
     effect(spr_rhombusSparkle, R).life(50, 150).size(0.5, 0.875, -0.001).alpha(1, 0.85, 0)
         .additive().colour(tint::white, tint::yellow).dir(0, 359).speed(2.25, 4, 0.02).orient(0, 359)},
    {CashFX, FX_TYPE(CoinFallAboveP),
     effect(spr_goldCoin, R).life(100, 150).size(1, 1.5, -0.0025).alpha(1, 0.55).gravity(0.3)},
    {cardsFX, FX_TYPE(CardGrowFXP), effect(spr_cardOutline, R).life(30).size(1, 1, 0.01).alpha(0.7, 0)},
    {cardsFX, FX_TYPE(CardGlowFXP), effect(spr_cardOutline, R).life(40).alpha(0.5, 0).additive()},
    {cardsFX, FX_TYPE(CircularFlashP),
     effect(spr_circularFlash, R).life(90, 120).size(0.7, 1.3).alpha(0.5, 0).additive().dir(0, 359)
         .speed(2, 5).orient(0, 359)},
    {AdsFX, FX_TYPE(ComboChestFlashP), effect(spr_chestFlash, A).life(60).alpha(1, 0.6).additive()},
    {AdsFX, FX_TYPE(ChestShinesP),
     effect(spr_smallShine, R).life(30, 50).size(0.5, 1.3, -0.02).alpha(0.8, 0).additive()
         .orient(0, 359, 1)},
    {AdsFX, FX_TYPE(AdsShinesP),
     effect(spr_rhombusSparkle, R).life(30, 130).size(0.2, 0.85).alpha(0.8, 0).additive()
         .dir(0, 359).speed(0.5, 2, -0.007).orient(0, 359, 1)},
    {AdsFX, FX_TYPE(times3AdsPinkGlowP), iconGlow(spr_pinkIconGlow)},
    {AdsFX, FX_TYPE(VIPAdsGlowP), iconGlow(spr_chestIconGlow)},
    {UIFX, FX_TYPE(BurnAdsFXLeftP),
     effect(spr_flame, A).life(26).size(0.9).scale(-1, 1).additive().colour(tint::yellow)},
    {UIFX, FX_TYPE(BurnAdsFXP), effect(spr_flame, A).life(26).size(0.8).additive().colour(tint::yellow)},
    {IAPsFX, FX_TYPE(ManagerCardFlashP), flashOnce(spr_managerCardFlash, 0.8, 0.6, 0.2)},
    {achievementsFX, FX_TYPE(BadgeFlashP), flashOnce(spr_badgeFlash, 1, 0.9, 0.5)},
    {achievementsFX, FX_TYPE(BadgeShineP),
     effect(spr_rhombusSparkle).life(20, 30).size(0, 0, 0.1).alpha(1, 1, 0).additive()},
    {achievementsFX, FX_TYPE(AchievementsBronzePlateGlowP),
     effect(spr_achievementPlate, A).life(20).size(1, 1, 0.01).alpha(1, 0).additive()},
};

}  // namespace

// The span takes its length from the array, so a row added above is handed out with the rest and
// there is no count to keep in step. Callers get a read-only view and copy nothing.
std::span<const FxRow> panelRewardTypes() { return rows; }
