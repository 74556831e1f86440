#pragma once
// The effects catalogue: the one particle service of the game. Its 28 layers and every
// named particle type through which scenery, panel backdrops and effects are drawn.
// Created once before the first frame and alive for the whole run.
// Hand-laid tables: kept as they are laid out.
// clang-format off
#include <optional>

#include "runtime/core/instance.h"
#include "runtime/fx/particles.h"

class ArtSUK : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;

  enum Timer { emitComet = 0, emitSuddenStar = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({emitComet, emitSuddenStar});

  // Layers: the particle system at drawing depth -n.
  int SnameM1 = rt::noInstance, SnameM2 = rt::noInstance, SnameM3 = rt::noInstance,
      SnameM5 = rt::noInstance, SnameM7 = rt::noInstance, SnameM8 = rt::noInstance,
      SnameM9 = rt::noInstance, SnameM11 = rt::noInstance, SnameM13 = rt::noInstance,
      SnameM14 = rt::noInstance, SnameM15 = rt::noInstance, SnameM24 = rt::noInstance,
      SnameM25 = rt::noInstance, SnameM26 = rt::noInstance, SnameM27 = rt::noInstance,
      SnameM29 = rt::noInstance, SnameM30 = rt::noInstance, SnameM31 = rt::noInstance,
      SnameM32 = rt::noInstance, SnameM33 = rt::noInstance, SnameM36 = rt::noInstance,
      SnameM40 = rt::noInstance, SnameM43 = rt::noInstance, SnameM45 = rt::noInstance,
      SnameM46 = rt::noInstance, SnameM48 = rt::noInstance, SnameM54 = rt::noInstance,
      SnameM56 = rt::noInstance;

  // Tower and sky.
  int BackBackP = rt::noInstance, BackFrontP = rt::noInstance, TopDarkBackP = rt::noInstance,
      BottomUI = rt::noInstance, CellingP = rt::noInstance, floorSideLeftP = rt::noInstance,
      floorSideRightP = rt::noInstance, floorSideXLeftP = rt::noInstance,
      floorSideXRightP = rt::noInstance, FloorZeroP = rt::noInstance,
      FloorZeroBuildingP = rt::noInstance, FloorMarkP = rt::noInstance,
      ActualHotelStarsP = rt::noInstance;
  int FloorP[8] = {rt::noInstance, rt::noInstance, rt::noInstance, rt::noInstance,
                   rt::noInstance, rt::noInstance, rt::noInstance, rt::noInstance};
  int ZeroFloorTemP = rt::noInstance, BronzeFloorTemP = rt::noInstance,
      SilverFloorTemP = rt::noInstance, GoldFloorTemP = rt::noInstance,
      PlatinumFloorTemP = rt::noInstance, DiamondFloorTemP = rt::noInstance;
  int temStarP = rt::noInstance, temStarP2 = rt::noInstance, temStarP3 = rt::noInstance,
      temStarP4 = rt::noInstance, temStarP5 = rt::noInstance;
  int BronzePillarsP = rt::noInstance, BronzePillarsRightP = rt::noInstance,
      SilverPillarsP = rt::noInstance, SilverPillarsRightP = rt::noInstance,
      GoldPillarsP = rt::noInstance, GoldPillarsRightP = rt::noInstance,
      PlatinumPillarsP = rt::noInstance, PlatinumPillarsRightP = rt::noInstance,
      DiamondPillarsP = rt::noInstance, DiamondPillarsRightP = rt::noInstance;
  int SuperIconP[31];  // badges 1..30; [0] is never a type
  int CloudsLeftP = rt::noInstance, CloudsRightP = rt::noInstance, CometFallP = rt::noInstance,
      CometFallTrashP = rt::noInstance, SuddenStarP = rt::noInstance;

  // Money, buttons and upgrades.
  int DollarSignP = rt::noInstance, CoinTossP = rt::noInstance, CashFallP = rt::noInstance,
      CashFallTrashP = rt::noInstance, MainCashTrashP = rt::noInstance,
      YellowCircleP = rt::noInstance, CoinBubbleP = rt::noInstance, GemBubbleP = rt::noInstance,
      ShinesP = rt::noInstance, BirdShinesP = rt::noInstance;
  int ButtonWhiteGlowP = rt::noInstance, tapButtonFXP = rt::noInstance,
      UpgradeShineP = rt::noInstance, upgradeButtonGreenGlowFXP = rt::noInstance,
      UpgradeCashDrawP = rt::noInstance, UpgradeCoinDrawP = rt::noInstance,
      UpgradeArrowUpP = rt::noInstance, MainButtonFlashesP = rt::noInstance,
      GreenButtonGlowP = rt::noInstance, LongSquareFlashesP = rt::noInstance;
  int ShineCircleP = rt::noInstance, rombosSpareP = rt::noInstance, MegaCircleP = rt::noInstance,
      UpgradeStarShrinkFX = rt::noInstance, SProduct_FlashP = rt::noInstance,
      LockFXP1 = rt::noInstance, LockFXP2 = rt::noInstance;
  int TutorialArrowFlashP = rt::noInstance, RankUpMsgBlendP = rt::noInstance,
      EarlyRanksShowCaseTemFadeP = rt::noInstance, EarlyRanksShowCaseTemP = rt::noInstance;

  // Panel backdrops and rewards.
  int EarlyGameShowcaseP = rt::noInstance, MarketingBackP = rt::noInstance,
      RenovationBackP = rt::noInstance, ManagerTemP = rt::noInstance,
      IdleBackgroundP = rt::noInstance, ManagerTabP = rt::noInstance,
      BoostersBackP = rt::noInstance, CreditCardBonusCardsAdP = rt::noInstance,
      CreditCardBonusCardsActiveP = rt::noInstance, CardBackInfoP = rt::noInstance;
  int ShopTemP = rt::noInstance, ShopYellowTopBackP = rt::noInstance,
      ShopBottomUIP = rt::noInstance, ShopTitleP = rt::noInstance,
      NextPurchaseTagP = rt::noInstance, MegaNextPurchaseTagP = rt::noInstance,
      GemCardBackP1 = rt::noInstance, GemCardBackP2 = rt::noInstance,
      GemCardBackP3 = rt::noInstance, GemCardBackP4 = rt::noInstance,
      GoldCreditCardP = rt::noInstance;
  int CreditCardStuffedBackP = rt::noInstance, CreditCardBottomP = rt::noInstance,
      CreditCardTitleP = rt::noInstance, AchievementsBackP = rt::noInstance,
      AchievementsTopTemP = rt::noInstance, AchievementsBronzePlateP = rt::noInstance,
      SeasonPassBackP = rt::noInstance, SeasonPassTopBackP = rt::noInstance,
      SeasonPassBottomUIP = rt::noInstance, ResearchTemP = rt::noInstance,
      ElectricTemP = rt::noInstance, MainButtonGlowP = rt::noInstance;
  int ChestShockwaveFXP = rt::noInstance, ShinesApartFXP = rt::noInstance,
      CoinFallAboveP = rt::noInstance, CardGrowFXP = rt::noInstance, CardGlowFXP = rt::noInstance,
      CircularFlashP = rt::noInstance, ComboChestFlashP = rt::noInstance,
      ChestShinesP = rt::noInstance, AdsShinesP = rt::noInstance,
      times3AdsPinkGlowP = rt::noInstance, VIPAdsGlowP = rt::noInstance,
      BurnAdsFXLeftP = rt::noInstance, BurnAdsFXP = rt::noInstance,
      ManagerCardFlashP = rt::noInstance, BadgeFlashP = rt::noInstance,
      BadgeShineP = rt::noInstance, AchievementsBronzePlateGlowP = rt::noInstance;

  // Attack mode.
  int PvPTopUIP = rt::noInstance, ElectricBarBottomUIP = rt::noInstance,
      InsideFloorLoseP = rt::noInstance, BronzeLosingTemP = rt::noInstance,
      AttackFadeEnterP = rt::noInstance, AttackFadeExitP = rt::noInstance,
      AttackButtonEnableP = rt::noInstance, ElectricFeelFullP = rt::noInstance,
      ActualLightningFXP = rt::noInstance, ElectricScreenP = rt::noInstance,
      ImpactFlareFXP = rt::noInstance, FinalElectricStrikeP = rt::noInstance,
      ElectricFloorFlashP = rt::noInstance, SmallElectricBallsP = rt::noInstance,
      SmallElectricBallsP2 = rt::noInstance, miniSparksFXP = rt::noInstance,
      ElectricBallP = rt::noInstance, ElectricBallP2 = rt::noInstance,
      AroundThundersP = rt::noInstance, ElectricityExpenseUIP = rt::noInstance,
      BattleStarTriggerFXP = rt::noInstance, AttackStarTrashFXP = rt::noInstance;

  ArtSUK();

 private:
  void defineTypes();
};

// The catalogue of the running world. Before it exists (or in a world without one) this is
// an empty catalogue whose every handle is noInstance, so emitting through it draws nothing.
ArtSUK& Art();

// Puts count particles of a type at a design-space point into a layer. A handle that holds
// no type (noInstance) or no layer emits nothing.
void emitParticles(int layer, double x, double y, int type, int count = 1);

// A change made to a type in place; every later emission uses it. Unset parts stay.
struct ParticleRestyle {
  std::optional<int> picture{};  // sprite number
  std::optional<rt::FrameMode> frame{};
  std::optional<double> xscale{}, yscale{};
  std::optional<double> size{};  // both ends of the start size
};
void restyleParticleType(int type, const ParticleRestyle& change);
