// The gallery's screens: one row each, a name and the steps that bring a game there. A new
// screen is one more function and one more row.
#include "gallery/gallery_steps.h"
#include "harness/timer_test_access.h"

#include <memory>

#include "attack/battle/ending_screen_result.h"
#include "attack/battle/enemy_vegas.h"
#include "attack/battle/invis_enemy_floor_button.h"
#include "attack/electric/electric_icon.h"
#include "attack/electric/electric_upgrades_tem.h"
#include "attack/lobby/attack_mode_button.h"
#include "attack/lobby/attack_mode_tem.h"
#include "attack/lobby/enter_your_name_tem.h"
#include "attack/opponent/enemy_tower_controll.h"
#include "attack/raids/got_attacked_tem.h"
#include "attack/shields/artifact_icon.h"
#include "attack/shields/shield_buy_button.h"
#include "growth/building/build_window.h"
#include "growth/building/building_draw.h"
#include "growth/building/green_build_tab.h"
#include "growth/gem_finish/finish_confirm_popups.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "growth/manager/manager_hire_button.h"
#include "growth/manager/manager_tem.h"
#include "growth/marketing/ad_campaign.h"
#include "growth/marketing/marketing_tem.h"
#include "growth/renovation/not_enough_achievements_msg.h"
#include "growth/renovation/prestige_successful_msg.h"
#include "growth/renovation/prestiging.h"
#include "inventory/boosting_booth_icon.h"
#include "inventory/chests/chest_card.h"
#include "inventory/chests/solo_chest_opening.h"
#include "journey/achievements/achievement_badge.h"
#include "journey/achievements/achievement_icon.h"
#include "journey/achievements/achievement_plate.h"
#include "journey/daily_rewards/daily_master.h"
#include "journey/left_row/left_side_icons.h"
#include "journey/season_pass/season_pass_tem.h"
#include "journey/season_pass/season_rewards_button.h"
#include "journey/settings/build_timer_rate_ad_tem.h"
#include "journey/settings/settings_icon.h"
#include "journey/settings/settings_tem.h"
#include "journey/tutorials/attack_tutorial.h"
#include "journey/tutorials/electric_attack_tutorial.h"
#include "journey/tutorials/first_play_tutorial.h"
#include "journey/tutorials/floor_climb_tutorial.h"
#include "journey/tutorials/in_attack_tutorial.h"
#include "journey/tutorials/marketing_tutorial.h"
#include "journey/tutorials/prestige_tutorial.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "runtime/services/adverts_simulated.h"
#include "shop/ad_multiplier/ad_multiplier_buttons.h"
#include "shop/ad_multiplier/three_times_ad.h"
#include "shop/adverts/congratulations_tem.h"
#include "shop/chests/chest_result_manage.h"
#include "shop/chests/shop_chest_cards.h"
#include "shop/chests/vip_customer_ad.h"
#include "shop/chests/vip_customer_tem.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/mini_boosts/mini_boosts_controll.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/packs/buy_pack.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "shop/sales/fun_sales_tem.h"
#include "shop/sales/super_sale_ad.h"
#include "shop/time_skips/build_timer_ad.h"
#include "shop/window/shop_buttons.h"
#include "shop/window/shop_tem.h"
#include "tower/floor_panel/early_ranks_showcase.h"
#include "tower/floor_panel/star_messages.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/guests/customer.h"
#include "tower/hud/gold_draw.h"
#include "tower/offline/idle_manager.h"
#include "tower/offline/income_boost_tem.h"
#include "tower/play/tower_geometry.h"

namespace {

using namespace gallery;

void freshTower(GalleryGame& g) {
  g.start();
  waitForAServedGuest(g);
}

void threeFloorTower(GalleryGame& g) {
  g.start(threeFloors);
  waitForAServedGuest(g);
}

// Two boosters run on a tower of three floors scrolled up to its roof: the kiosk shows the
// x200 badge, the x10 booster's time (it ends first) and the summed factor.
void kioskWithABooster(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.UnlockInventory = 1;
    c.BoostBadgeOn[3] = c.BoostBadgeOn[7] = 1;
    c.BoostMins[3] = 4;
    c.BoostSecs[3] = 30;
    c.BoostHours[7] = 2;
  });
  g.screen().y = g.screen().ylimit;
  g.step(40);
}

void floorPanelGeneral(GalleryGame& g) {
  g.start(threeFloors);
  openFloorPanel(g, 0);
}

void floorPanelLocked(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    placeFloor(c, 2, 30, 5, 25, 50, 2, 1);
    c.UpgradeTemLock[h][2] = 2;
  });
  openFloorPanel(g, 2);
}

void floorPanelGemsTabLocked(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.UnlockedEpicUpgrades = 0;
  });
  openFloorPanel(g, 1);
}

void floorPanelGems(GalleryGame& g) {
  g.start(threeFloors);
  openFloorPanel(g, 1);
  g.tap(465, 515);
  g.step(5);
}

void floorPanelMaxed(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    placeFloor(c, 1, 2549, 99, 100, 2550, 5, 5);
    c.FloorMaxed[h][1] = 1;
  });
  openFloorPanel(g, 1);
}

void buildWindowScreen(GalleryGame& g) {
  g.start([](Controller& c) { c.Money = 1e5; });
  greenBuildTab& tab = g.need<greenBuildTab>("build tab");
  g.tap(tab.x, tab.y);
  g.stepUntil([&] { return g.first<BuildButton>() && g.first<BuildButton>()->visible; }, 120,
              "the build window");
  g.step(10);
}

// Floors 0 and 1 open, floor 2 under construction with most of its time left.
void underConstruction(Controller& c) {
  openFloors(c, 1);
  c.isBuilding[h][2] = 1;
  c.GeneralBuild[h] = 1;
  c.BuildingHours[h] = 0, c.BuildingMins[h] = 12, c.BuildingSecs[h] = 30;
  c.BuildingHoursMax[h] = 0, c.BuildingMinsMax[h] = 15, c.BuildingSecsMax[h] = 0;
  c.BuildTimerLv[h] = 3;
}

void construction(GalleryGame& g) {
  g.start(underConstruction);
  g.need<BuildFloorWithGems>("the gem finish button");
}

void constructionFinishConfirm(GalleryGame& g) {
  g.start(underConstruction);
  BuildFloorWithGems& b = g.need<BuildFloorWithGems>("the gem finish button");
  g.tap(b.x, b.y);
  g.stepUntil(
      [&] {
        return g.first<ConfirmPurchaseBuildFloor>() && g.first<ConfirmPurchaseBuildFloor>()->Phase == 4;
      },
      60, "the confirm popup");
  g.step(5);
}

void constructionDone(GalleryGame& g) {
  g.start([](Controller& c) {
    openFloors(c, 1);
    c.BuildableFloor[h][2] = 1;
  });
}

void marketingCampaign(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.MarketingLock = 2;
    c.MarketingRank[h] = 3;
    c.BrandImageBarLv[h] = 7;
    c.BrandLvPrice[h] = 12.5;
    c.BrandLvPriceMonada[h] = 2;
    c.PremiumCampaignType = 3;
  });
  g.tap(marketingX, bottomBarY);
  g.step(16);
  g.need<MarketingTem>("the marketing panel");
  g.tap(AdCampaignButton::placeX, AdCampaignButton::placeY);
  g.step(70);
}

// The first opening of the marketing panel, its tutorial box typed out over it.
void marketingTutorial(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.MarketingLock = 1;
  });
  g.tap(marketingX, bottomBarY);
  g.need<MarketingTutorial>("the marketing tutorial");
  g.step(200);
}

// A campaign running and a coins mini booster queued by a chest's end: two timers stacked
// at the top left.
void miniTimersStacked(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.PremiumCampaignOn = 1;
    c.PremiumCampaignType = 3;
    c.PremiumCampaignBonus = 1.8;
    c.PremiumAdMins = 3;
    c.PremiumAdSecs = 7;
  });
  miniBoostsControll& m = g.need<miniBoostsControll>("the timer object");
  m.SpawnCoins = 1;
  rt::TimerTestAccess::arm(m, miniBoostsControll::applyMiniBoostQueue, 1);
  g.step(70);
}

// Five battles fought, the first upgrades bought and money for the cheaper two.
void electricitySetup(Controller& c) {
  threeFloors(c);
  c.ShowTopUI = 1;
  c.ElectricityFeelShow = 1;
  c.TotalBattlesPlayed = 6;
  c.ElectricUpgradesLock = 2;
  c.ElectricPower = 61.5;
  c.ElectricLimit = 104;
  c.ElectricityPerSec = 0.52125;
  c.ElectricGeneratorPrice = 75.03;
  c.ElectricGeneratorPriceMonada = 1;
  c.ElectricLimitPrice = 25.6;
  c.ElectricLimitPriceMonada = 1;
  c.LightningBoltPrice = 98.3;
  c.LightningBoltPriceMonada = 3;
  c.LightningBoltDamage = 78;
  c.HammerLv = 9;
  c.HammerBarLv = 9;
  c.Money = 120;
  c.MoneyMonada = 1;
}

void electricityHud(GalleryGame& g) { g.start(electricitySetup); }

void electricUpgrades(GalleryGame& g) {
  g.start(electricitySetup);
  g.tap(ElectricIcon::placeX, ElectricIcon::placeY);
  g.step(20);
  g.need<ElectricUpgradesTem>("the electricity upgrades panel");
}

void openLobby(GalleryGame& g) {
  g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
  g.stepUntil(
      [&] { return g.first<AttackModeTem>() && g.first<AttackModeTem>()->Phase == temParent::atRest; }, 120,
      "the attack lobby");
  g.step(5);
}

// Before the first battle: the tutorial battle's lobby, name and rank hidden.
void attackLobbyFirst(GalleryGame& g) {
  g.start([](Controller& c) {
    attackOpen(c);
    c.AttackIsUnlocked = 2;
    c.TutorialAttack = 1;
  });
  openLobby(g);
}

// After a few battles: a rank, crowns in it, electricity to refill and the leaderboard.
void attackLobbyLeaderboard(GalleryGame& g) {
  g.start([](Controller& c) {
    fewBattlesFought(c);
    c.ElectricPower = 40;
  });
  DailyMaster& clock = g.need<DailyMaster>("the web clock");
  clock.world_year = 2026;
  clock.CurDateTime = 5000;
  openLobby(g);
}

// A name as long as a player may take, with wide letters, in the lobby and on the board.
void attackLobbyLongName(GalleryGame& g) {
  g.start([](Controller& c) {
    fewBattlesFought(c);
    c.myName = "WWWWW Wilhelmsworth";
  });
  DailyMaster& clock = g.need<DailyMaster>("the web clock");
  clock.world_year = 2026;
  clock.CurDateTime = 5000;
  openLobby(g);
}

// Back from a while away: three raids played out on the raids panel.
void raidsPanel(GalleryGame& g) {
  g.start([](Controller& c) {
    attackOpen(c);
    c.TotalBattlesPlayed = 3;
    c.myCrownsRank = 7;
    c.myCrowns = 64;
    c.myActualCrowns = 664;
  });
  g.create<GotAttackedTem>(0, 0, GotAttackedTem::panelDepth).GotAttacked_TotalAttackers = 5;
  g.stepUntil(
      [&] { return g.world().count<GotAttackedPlate>() == 3 && g.first<GotAttackedPlate>()->visible; }, 200,
      "the raids panel");
  g.step(5);
}

// The shield shop with a shield up and the 3-day kind cooling down.
void shieldShop(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.CanShowArtifactIcon = 1;
    c.ShieldUIIsOn = 1;
    c.ActiveShield = 1;
    c.DrawShield_Days = 2;
    c.DrawShield_Hours = 5;
    c.ShieldBuyIsOnCooldown[2] = 1;
    c.DrawShieldCD_Days[2] = 11;
    c.DrawShieldCD_Hours[2] = 3;
  });
  g.need<GoldDraw>("the head-up display").refreshShieldTimerText();
  g.step(3);
  g.tap(g.need<artifactIcon>("the shield icon").x, g.first<artifactIcon>()->y);
  g.stepUntil([&] { return g.world().count<ShieldBuyButton>() == 3 && g.first<ShieldBuyButton>()->visible; },
              200, "the shield shop");
  g.step(5);
}

// Attack mode revealed: its box over the screen darkened all but the attack button.
void attackTutorial(GalleryGame& g) {
  g.start([](Controller& c) {
    attackOpen(c);
    c.AttackIsUnlocked = 1;
    c.TutorialAttack = 1;
  });
  Vegas& v = g.need<Vegas>("the play screen");
  v.State = Focus::Busy;
  rt::TimerTestAccess::arm(v, Vegas::resumeMainScreen, 1);
  g.stepUntil([&] { return g.first<AttackTutorial>() != nullptr; }, 100, "the attack tutorial");
  g.step(40);
}

// The first battle's box over the opponent hotel, its floors framed.
void inAttackTutorial(GalleryGame& g) {
  enterFirstBattle(g);
  g.stepUntil([&] { return g.first<InAttackTutorial>() != nullptr; }, 100, "the first battle's box");
  g.step(40);
}

// The second electricity box: the arrow up at the meter over the darkened screen.
void electricityArrow(GalleryGame& g) {
  g.start([](Controller& c) {
    electricityTutorialDue(c);
    c.ShowTopUI = 1;
    c.ElectricityFeelShow = 1;
  });
  readTutorialBox<ElectricAttackTutorial>(g, "the first electricity box");
  g.need<ElectricAttackTutorial2>("the second electricity box");
  g.step(40);
}

// The name panel at the end of the electricity tutorial, a typed name with an accent and
// the icon stepped on once.
void namePanel(GalleryGame& g) {
  openNamePanel(g);
  g.step(3);
  g.tap(EnterYourNameTem::homeX, 600);
  g.t.g.answerDialog(g.t.g.dialogs().prompts.back().id, true,
                     "Ren\xC3\xA9"
                     "e #1");
  g.tap(myIconChooseArrow::rightX, EnterYourNameTem::restY + myIconChooseArrow::panelDy);
  g.step(3);
}

// The desktop window's text field over the name panel, a name half typed.
void desktopTextField(GalleryGame& g) {
  namePanel(g);
  typeOnDesktop(openDesktopNameField(g), " \xF0\x9F\x8F\xA8 L\xE1\xB4\x95");
  g.step(2);
}

void offlineReport(GalleryGame& g) {
  g.start(threeFloors);
  g.t.g.advanceClock(5 * 3600);
  g.stepUntil([&] { return g.first<IdleManager>() != nullptr; }, 400, "the offline report");
  g.step(30);
}

void managerPanel(GalleryGame& g) {
  offlineReport(g);
  g.tap(ManagerHireButton::homeX, ManagerHireButton::homeY);
  g.step(5);
  g.need<ManagerTem>("the manager panel");
}

void incomeBoosted(GalleryGame& g) {
  offlineReport(g);
  g.tap(485, 570);
  g.stepUntil([&] { return g.first<IncomeBoostTem>() && g.first<IncomeBoostTem>()->Phase == 4; }, 120,
              "the income boost panel");
  g.step(5);
}

void renovationIdle(GalleryGame& g) {
  g.start(readyToRenovate);
  openRenovation(g);
}

void renovationCover(GalleryGame& g) {
  openFinishedRenovation(g);
  g.tap(360, 1032);
  g.step(20);
  g.need<Prestiging>("the renovation cover");
}

void renovationResult(GalleryGame& g) {
  openFinishedRenovation(g);
  g.tap(360, 1032);
  g.stepUntil([&] { return g.first<PrestigeSuccessfulMsg>() != nullptr; }, 400, "the renovation result");
  g.step(40);
}

// The first opening of the renovation panel, its tutorial's second page typed out.
void renovationTutorial(GalleryGame& g) {
  g.start([](Controller& c) {
    readyToRenovate(c);
    c.PrestigeButtonTutorial = 1;
  });
  g.tap(renovationX, bottomBarY);
  g.need<PrestigeTutorial>("the renovation tutorial");
  g.step(60);
  g.tap(360, 150);  // the first page at once
  g.tap(360, 150);  // on to the second
  g.step(150);
}

void rankShowcase(GalleryGame& g) {
  g.start(threeFloors);
  openFloorPanel(g, 0);
  g.create<EarlyRanksShowcase>();
  g.stepUntil([&] { return g.need<EarlyRanksShowcase>("the showcase").CanDestroy == 1; }, 120,
              "the showcase closable");
  g.step();
}

void starMessages(GalleryGame& g) {
  g.start(threeFloors);
  openFloorPanel(g, 2);
  g.create<IncomeBoostMsg>(360, 245, -35);
  g.create<GemGetMsg>(360, 345, -35);
  g.step(50);
}

// A kind completed before the play screen starts: its banner at the top and the sign over
// the achievements button.
void achievementBanner(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.BirdsTapped = 3;
  });
  g.need<achievementBadge>("achievement banner");
  g.step(15);
}

// The achievements panel opened from its button: the golden bird's kind claimable at the
// top, the others under way, seven medals in the bar.
void achievementsPanel(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.BirdsTapped = 5;
    c.TotalCustomersServed = 250;
    c.AchFloorUpgradeAch[0] = 31;
    c.AchievementMedals = 7;
    c.AchievementLv[1] = 3;
  });
  g.step(30);
  g.tap(bottomIconPlace(BottomIcon::achievements).x, BottomIcons::iconY);
  g.stepUntil([&] { return g.first<AchievementPlate>() && g.first<AchievementPlate>()->visible; }, 10,
              "the plates");
  g.step(3);
}

void floorClimbTutorial(GalleryGame& g) {
  g.start([](Controller& c) { openFloors(c, 1); });
  g.create<FloorClimbTutorial1>();
  g.step(20);
}

// The greeting of first play, half typed.
void firstPlayGreeting(GalleryGame& g) {
  g.start();
  g.create<StartTutorial1>();
  g.step(100);
}

// Opened from its button: the panel of every system but Android, with the name button.
void settingsPanel(GalleryGame& g) {
  g.start(threeFloors);
  SettingsIcon& icon = g.need<SettingsIcon>("the settings button");
  g.tap(icon.x, icon.y);
  g.stepUntil([&] { return g.need<SettingsTem>("the settings panel").Phase == temParent::atRest; }, 120,
              "the settings panel at rest");
  g.step(3);
}

// The Android panel, sound switched off.
void settingsPanelAndroid(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.Aud = 0;
  });
  g.create<SettingsTem>();
  g.stepUntil([&] { return g.need<SettingsTem>("the settings panel").Phase == temParent::atRest; }, 120,
              "the settings panel at rest");
  g.step(3);
}

void ratePrompt(GalleryGame& g) {
  g.start([](Controller& c) { openFloors(c, 3); });
  g.create<BuildTimerRateAdTem>();
  g.step(30);
}

// Two days claimed: the third is ready, opened from its left-side icon.
void dailyRewardsPanel(GalleryGame& g) {
  g.start(dailyRewardReady);
  openDailyRewards(g);
}

// Three tiers unlocked in the second half of a season, the boxes of the first two claimed
// with the gold credit card running, opened from its button.
void seasonPassPanel(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.SeasonPassOn = 1;
    c.GoldCreditCardOn = 1;
    c.TotalSeasonStars = 67;
    c.SeasonStars = 27;
    for (int t : {1, 2}) c.SeasonPassRewardGot[t] = c.GoldSeasonPassRewardGot[t] = 1;
    c.SeasonPassDays = 0;
    c.SeasonPassHours = 14;
    c.SeasonPassMins = 32;
  });
  SeasonRewardsButton& button = g.need<SeasonRewardsButton>("the season button");
  g.tap(button.x, button.y);
  g.stepUntil([&] { return g.first<BottomCloseButton>() && g.first<BottomCloseButton>()->visible; }, 10,
              "the season panel");
  g.step(2);
}

// The skip panel after a few skip videos, one of them toward the combo chest.
void buildSkipOffer(GalleryGame& g) {
  g.start([](Controller& c) {
    underConstruction(c);
    c.BuildTimerAdsLv = 6;
    c.BuildTimerAdsBonusMin = 5;
    c.AdCombo = 1;
  });
  BuildTimerAd& ad = g.need<BuildTimerAd>("the build skip offer");
  g.tap(ad.x, ad.y);
  g.step(30);
}

// The result of a skip video, its OK button standing.
void buildSkipResult(GalleryGame& g) {
  g.start(underConstruction);
  DurationAdResult& r = g.create<DurationAdResult>(DurationAdResult::resultX, DurationAdResult::resultY);
  r.Mins = 25;
  g.step(40);
}

void instantShop(GalleryGame& g) {
  g.start(threeFloors);
  g.create<InstantShopTem>();
  g.step(30);
}

// The multiplier at x10 with time left, and two videos toward the combo chest.
void runningMultiplier(Controller& c) {
  threeFloors(c);
  c.CurrentAdMultiplier = 10;
  c.CurrentAdMultiplierHours = 5;
  c.CurrentAdMultiplierMins = 42;
  c.Total3xAdsWatched = 3;
  c.AdCombo = 2;
}

void adMultiplierIcon(GalleryGame& g) {
  g.start(runningMultiplier);
  g.step(30);  // slid in
}

void adMultiplierPanel(GalleryGame& g) {
  g.start(runningMultiplier);
  g.step(30);
  g.tap(50, 370);
  g.stepUntil([&] { return g.first<watchAdButton>() != nullptr; }, 120, "the multiplier panel");
  g.step(20);
}

// The multiplier panel with its offers on, showing the super sale: two chests and a booster
// at 84 percent off with 17 minutes left.
void superSaleBanner(GalleryGame& g) {
  g.start([](Controller& c) {
    runningMultiplier(c);
    c.CanShow3xAdOffers = 1;
    c.InfernoOfferOn = 0;
    c.SuperSaleUnlocked = 1;
    c.SuperSaleSet = 1;
    c.SuperSaleMins = 17;
    c.SuperSaleSecs = 24;
    c.SuperSaleItemID = {"", "SilverChest", "GoldChest", "500xMulti"};
    c.TotalDiscount = 84;
    c.TotalPackPrice = 549;
  });
  g.step(30);
  g.tap(50, 370);
  g.stepUntil([&] { return g.first<SuperSaleBuyButton>() && g.first<SuperSaleBuyButton>()->visible; }, 120,
              "the super-sale banner");
  g.step(20);
}

// The fun-sales window opened from its button: nine deals, two of them bought, with the gold
// credit card halving the rest, 1 h 12 min left of the period.
void funSalesWindow(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.FunSalesUnLocked = 1;
    c.FunSalesHours = 1;
    c.FunSalesMins = 12;
    c.GoldCreditCardOn = 1;
    const char* items[] = {"TreasureChest", "9xPMulti",  "500xMulti",   "DiamondChest", "100xMulti",
                           "GoldChest",     "27xPMulti", "SilverChest", "1000xMulti"};
    const double discounts[] = {45, 38, 41, 33, 35, 40, 44, 36, 39};
    const double prices[] = {149, 649, 599, 1349, 169, 649, 1149, 349, 1249};
    for (int s = 1; s <= funSaleSlots; ++s) {
      c.FunSaleSet[s] = 1;
      c.FunSaleItemID[s] = items[s - 1];
      c.FunSaleDiscount[s] = discounts[s - 1];
      c.FunSaleFinalPrice[s] = prices[s - 1];
      c.ItemBought[s] = s == 2 || s == 6 ? 1 : 0;
    }
  });
  g.stepUntil([&] { return g.first<FunSalesButton>() && g.first<FunSalesButton>()->visible; }, 120,
              "the fun-sales button");
  const FunSalesButton* b = g.first<FunSalesButton>();
  g.tap(b->x, b->y);
  g.stepUntil([&] { return g.world().count<funSaleCard>() == funSaleSlots; }, 60, "the fun-sales window");
  g.step(5);
}

// The gold credit card offer over the main screen, settled, and the celebration after its
// purchase.
void goldCardOffer(GalleryGame& g) {
  g.start([](Controller& c) { c.GoldCreditCardUnlocked = 1; });
  g.step(20);
  g.world().create<CreditCardPopUp>(360, 640, CreditCardPopUp::popupDepth);
  g.step(60);
}

void goldCardBought(GalleryGame& g) {
  goldCardOffer(g);
  g.tap(CreditCardPopUpButton::buttonX, CreditCardPopUpButton::buttonY);
  g.t.g.answerPurchase(rt::PurchaseOutcome::purchased, "gallery-gold");
  g.step(30);
}

// The desktop's pretend video, shown from the multiplier panel, a second into playing.
void videoCountdown(GalleryGame& g) {
  adMultiplierPanel(g);
  auto sim = std::make_unique<rt::SimulatedRewardedVideo>(1, 300);
  rt::SimulatedRewardedVideo& video = *sim;
  g.t.g.platform().video = std::move(sim);
  video.load("");
  video.tick(g.world());
  video.show();
  for (int i = 0; i < 60; ++i) {
    video.tick(g.world());
    g.step();
  }
}

void instantShopAfterFireSale(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.FireGemOfferOn1 = 0;
  });
  g.create<InstantShopTem>();
  g.step(30);
}

// A gem pack bought through the store: the thanks popup has landed, gems still flying.
void purchaseThanks(GalleryGame& g) {
  g.start(threeFloors);
  buyPack(PackId::GemPack2);
  g.t.g.answerPurchase(rt::PurchaseOutcome::purchased);
  g.step(28);
}

// A full bank at level 2 broken by the gold key.
void piggyBankResult(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.PiggyBankUnlocked = 2;
    c.PiggyBankDiamonds = 1000;
    c.PiggyBankLv = 2;
  });
  buyPack(PackId::PiggyGoldKey);
  g.t.g.answerPurchase(rt::PurchaseOutcome::purchased);
  g.step(28);
}

// The bank at level 2, nearly full, opened from its icon: both keys offered.
void piggyBankPanel(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.CompletedFirstTutorial = 1;
    c.PiggyBankUnlocked = 2;
    c.PiggyBankDiamonds = 950;
    c.PiggyBankLv = 2;
  });
  g.step(20);
  g.tap(piggyBank::restX + 40, 470);
  g.step(50);
}

// An achievement has just topped the bank up: the icon's bar and the reminder.
void piggyBankReminder(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.CompletedFirstTutorial = 1;
    c.PiggyBankUnlocked = 2;
    c.PiggyBankDiamonds = 650;
  });
  Co().BirdsTapped = 3;
  g.need<AchievementIcon>("achievements button").recomputeAchievements();
  g.step(20);
}

// The desktop test store asks before it sells.
void testPurchase(GalleryGame& g) {
  g.start(threeFloors);
  g.t.g.platform().purchases = std::make_unique<rt::TestStore>(g.t.g.dataDir());
  g.create<InstantShopTem>();
  g.step(10);
  buyPack(PackId::GemPack3);
  g.step(2);
}

// The booth panel's skins tab: skins 1, 2, 3 and 8 owned, 3 in use, Christmas a quarter
// collected, the locked skin 5 picked in the preview.
void skinsTab(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.UnlockInventory = 1;
    for (int s : {2, 3, 8}) c.HotelSkinUnlocked[s] = 1;
    c.TowerSkin[1] = 3;
    c.HotelSkinFragments[3] = 1250;
  });
  g.tap(bottomIconPlace(BottomIcon::booth).x, BottomIcons::iconY);
  g.step(40);
  g.tap(370, 171);  // the skins tab button
  g.step(5);
  g.tap(360, 875);
  g.step(2);
}

template <ShopTab tab>
void shop(GalleryGame& g) {
  openShop(g, tab);
}

// The gold chest's offer over the shop's chests tab, landed with its gem button.
void shopChestOffer(GalleryGame& g) {
  openShop(g, ShopTab::chests);
  g.world().forEach<chestBuyButton>([&](chestBuyButton& b) {
    if (b.idd == 3) g.tap(b.x, b.y);
  });
  g.stepUntil([&] { return g.first<ChestBuyIAPButton>() && g.first<ChestBuyIAPButton>()->visible; }, 120,
              "the chest offer");
  g.step(10);
}

// The VIP guest's offer: a Treasure chest for a video, with the count toward the combo.
void vipChestOffer(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.CompletedFirstTutorial = 1;
    c.GoldChestCompoundMulti = 3;
    c.AdCombo = 2;
  });
  g.create<VipCustomerAD>();
  g.step(60);
  const VipCustomerAD& icon = g.need<VipCustomerAD>("the VIP guest");
  g.tap(icon.x - 55, icon.y + 55);
  g.stepUntil([&] { return g.first<VipCustomerButton>() != nullptr; }, 120, "the VIP offer");
  g.step(10);
}

void compoundChestResult(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.GoldChestCompoundMulti = 4;
    c.AdCombo = 2;
  });
  g.create<chestResultManage>();
  g.step(60);
}

void comboBonusPopup(GalleryGame& g) {
  g.start(threeFloors);
  g.create<congratulationsTem>(congratulationsTem::placeX, congratulationsTem::placeY,
                               congratulationsTem::popupDepth);
  g.stepUntil([&] { return g.first<bonusAdButton>() != nullptr; }, 60, "the combo bonus button");
  g.step(5);
}

template <class T>
void toast(GalleryGame& g) {
  g.start(threeFloors);
  if (!showToast<T>()) throw std::runtime_error("toast not shown");
  g.step(25);
}

void achievementsToast(GalleryGame& g) {
  g.start(threeFloors);
  g.create<NotEnoughAchievementsMsg>();
  g.step(25);
}

// The guided walk to a free gem upgrade, taken up at a start of play: floor 1's button
// over the dim overlay with the walk's pointer.
void gemUpgradeWalk(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.TheEpicUpgradeTutorial = 1;
  });
}

// A chest opened over the tower, its cards tapped away until the one at place stands open.
void chestToCard(GalleryGame& g, ChestKind kind, int place) {
  openChestNow(kind);
  for (;;) {
    g.stepUntil(
        [&] {
          const chestCard* c = g.first<chestCard>();
          return c && c->CardFullyOpened == 1;
        },
        300, "an open chest card");
    if (g.first<chestCard>()->idd == place) break;
    g.tap(360, 500);
  }
  g.step(40);  // the flashes of the opening have faded
}

// The booth panel opened from its icon with cards in every row: two boosters running,
// chests of three kinds (the first Gift chest with its arrow), booster cards of two
// durations, a full fragment set beside two sets under way.
void boothPanel(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.UnlockInventory = 1;
    c.GiftChestsOwned = 1;
    c.SilverChestsOwned = 2;
    c.GoldChestsOwned = 3;
    c.BoostHave5Min[3] = 2;
    c.BoostHave1Hour[6] = 1;
    c.BoosterFragment[1] = 45;
    c.BoosterFragment[4] = 30;
    c.BoosterFragment[7] = 120;
    c.BoostBadgeOn[5] = 1;
    c.BoostMins[5] = 12;
    c.BoostBadgeOn[2] = 1;
    c.BoostHours[2] = 1;
  });
  g.tap(bottomIconPlace(BottomIcon::booth).x, BottomIcons::iconY);
  g.step(40);
  g.t.g.drag(560, 777, 250, 777, 12);  // the inventory row moved on to the booster cards
  g.step(40);
}

// The booth with no booster running: the plate and every card say so.
void boothPanelIdle(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.UnlockInventory = 1;
    c.BoostHave5Min[3] = 2;
  });
  g.tap(bottomIconPlace(BottomIcon::booth).x, BottomIcons::iconY);
  g.step(40);
}

void chestLoading(GalleryGame& g) {
  g.start(threeFloors);
  openChestNow(ChestKind::Gold);
  g.step(30);
}

// The gold card, with the gold credit card offered below it.
void chestGoldCard(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.GoldCreditCardUnlocked = 1;
  });
  chestToCard(g, ChestKind::Treasure, 1);
}

void chestFragmentCard(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    for (int k = 1; k <= 9; ++k) c.BoosterFragment[size_t(k)] = 12;
  });
  chestToCard(g, ChestKind::Silver, 2);
}

// A skin card as a player meets it, out of the developer mode's whole sets.
void chestSkinCard(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.TestMode = 0;
    c.CanGetSkinsInChests = 1;
    for (int e = 1; e <= 8; ++e) c.HotelSkinFragments[size_t(e)] = 1250;
  });
  chestToCard(g, ChestKind::Diamond, 4);
}

// After a few won battles the lobby leaves for a battle against a hotel like the player's
// own three floors, with its treasure priced from the player's income.
void enterOpponentHotel(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.hotelStars[h] = 3;
    c.PrestigeLevel[h] = 2;
    c.TutorialAttack = 0;
    c.InAttackTutorialVar = 0;
    c.EnemyPowerMultiplier = 240;
    c.myActualCrowns = 420;
    c.GoldPerMin = 12.5;
    c.GoldPerMinMonada = 1;
  });
  g.world().changeScene("EnemyHotel");
  g.step(40);
}

void opponentHotel(GalleryGame& g) { enterOpponentHotel(g); }

// The same hotel scrolled up to its roof in the opponent's look, with its hotel stars.
void opponentRoof(GalleryGame& g) {
  enterOpponentHotel(g);
  EnemyTowerControll& hotel = g.need<EnemyTowerControll>("opponent hotel");
  hotel.y = hotel.ylimit;
  g.step(2);
}

// The result panel at rest over the battle, its stars popped and its way home shown.
void battleResult(GalleryGame& g, int victory) {
  enterOpponentHotel(g);
  EnemyVegas& b = g.need<EnemyVegas>("battle");
  b.Victory = victory;
  b.BattleStars = victory ? 3 : 0;
  b.BattleEnded = 1;
  b.MaxHealth = 300;
  b.TotalHealth = victory ? 0 : 171;
  b.CrownsGet = 21;
  b.CrownsLose = 9;
  b.MaxElectricity = 120;
  Co().ElectricPower = victory ? 20 : 10;
  Co().ActualLootM = victory ? 3.75 : 1.2;
  Co().ActualLootMonada = 1;
  g.create<EndingScreenResult>(0, 0, EndingScreenResult::panelDepth).Victory = victory;
  g.stepUntil([&] { return g.first<ReturnHomeButton>() && g.first<ReturnHomeButton>()->visible; }, 200,
              "the way home");
  g.step(80);
}
void battleResultWon(GalleryGame& g) { battleResult(g, 1); }
void battleResultLost(GalleryGame& g) { battleResult(g, 0); }

// Mid-battle: the first floor down and paid, a bolt falling on the second.
void battleMidStrike(GalleryGame& g) {
  enterOpponentHotel(g);
  Controller& c = Co();
  c.ElectricLimit = 100;
  c.ElectricPower = 100;
  EnemyVegas& battle = g.need<EnemyVegas>("battle");
  battle.State = Focus::Wait;
  g.step(60);  // the hammer settles
  battle.TotalHealth -= battle.curHp[0] - 10;
  battle.curHp[0] = 10;
  auto tapFloor = [&](int f) {
    g.world().forEach<InvisEnemyFloorButton>([&](InvisEnemyFloorButton& b) {
      if (b.idd == f) g.tap(360, b.y);
    });
  };
  tapFloor(0);
  g.step(30);
  tapFloor(1);
  g.step(16);
}

const GalleryScreen screens[] = {
    {"tower_fresh", freshTower},
    {"tower_three_floors", threeFloorTower},
    {"tower_kiosk_running_booster", kioskWithABooster},
    {"floor_panel_general", floorPanelGeneral},
    {"floor_panel_locked", floorPanelLocked},
    {"floor_panel_gems", floorPanelGems},
    {"floor_panel_gems_tab_locked", floorPanelGemsTabLocked},
    {"floor_panel_maxed", floorPanelMaxed},
    {"gem_upgrade_walk", gemUpgradeWalk},
    {"build_window", buildWindowScreen},
    {"construction", construction},
    {"construction_finish_confirm", constructionFinishConfirm},
    {"construction_skip_offer", buildSkipOffer},
    {"construction_skip_result", buildSkipResult},
    {"construction_done", constructionDone},
    {"marketing_campaign", marketingCampaign},
    {"marketing_tutorial", marketingTutorial},
    {"mini_timers_stacked", miniTimersStacked},
    {"electricity_hud", electricityHud},
    {"electricity_upgrades", electricUpgrades},
    {"offline_report", offlineReport},
    {"offline_income_boosted", incomeBoosted},
    {"manager_panel", managerPanel},
    {"attack_lobby_first_battle", attackLobbyFirst},
    {"attack_lobby_leaderboard", attackLobbyLeaderboard},
    {"attack_lobby_long_name", attackLobbyLongName},
    {"attack_raids_panel", raidsPanel},
    {"attack_shield_shop", shieldShop},
    {"attack_tutorial_darkness", attackTutorial},
    {"attack_in_battle_tutorial", inAttackTutorial},
    {"electricity_tutorial_arrow", electricityArrow},
    {"name_panel", namePanel},
    {"desktop_text_field", desktopTextField},
    {"renovation_idle", renovationIdle},
    {"renovation_running", openRunningRenovation},
    {"renovation_done", openFinishedRenovation},
    {"renovation_cover", renovationCover},
    {"renovation_result", renovationResult},
    {"renovation_tutorial", renovationTutorial},
    {"popup_new_rank", rankShowcase},
    {"popup_star_messages", starMessages},
    {"banner_achievement", achievementBanner},
    {"panel_achievements", achievementsPanel},
    {"tutorial_floor_climb", floorClimbTutorial},
    {"tutorial_greeting_typing", firstPlayGreeting},
    {"popup_rate_game", ratePrompt},
    {"settings_panel", settingsPanel},
    {"settings_panel_android", settingsPanelAndroid},
    {"popup_daily_rewards", dailyRewardsPanel},
    {"season_pass", seasonPassPanel},
    {"popup_instant_shop", instantShop},
    {"adverts_multiplier_icon", adMultiplierIcon},
    {"adverts_multiplier_panel", adMultiplierPanel},
    {"shop_super_sale_in_multiplier_panel", superSaleBanner},
    {"shop_fun_sales", funSalesWindow},
    {"shop_gold_card_offer", goldCardOffer},
    {"shop_gold_card_bought", goldCardBought},
    {"adverts_video_countdown", videoCountdown},
    {"popup_instant_shop_no_fire_sale", instantShopAfterFireSale},
    {"popup_purchase_thanks", purchaseThanks},
    {"popup_piggy_bank_result", piggyBankResult},
    {"panel_piggy_bank", piggyBankPanel},
    {"piggy_bank_reminder", piggyBankReminder},
    {"popup_test_purchase", testPurchase},
    {"booth_skins_tab", skinsTab},
    {"shop_sales", shop<ShopTab::sales>},
    {"shop_gems", shop<ShopTab::gems>},
    {"shop_chests", shop<ShopTab::chests>},
    {"shop_chest_offer", shopChestOffer},
    {"vip_chest_offer", vipChestOffer},
    {"chest_compound_result", compoundChestResult},
    {"popup_combo_bonus", comboBonusPopup},
    {"shop_managers", shop<ShopTab::managers>},
    {"toast_not_enough_cash", toast<NotEnoughCashUI>},
    {"toast_booster_added", toast<BoosterAddedInvUI>},
    {"toast_hotel_unlocked", toast<hotelUnlockedUI>},
    {"toast_gold_chest", toast<GoldChestInventory>},
    {"toast_all_items_added", toast<AllItemsAdded>},
    {"toast_gift_chest", toast<GiftChestInventory>},
    {"toast_connection_error", toast<ConnectionErrorUI>},
    {"toast_no_electricity", toast<NotEnoughGemsElectricity>},
    {"toast_not_enough_achievements", achievementsToast},
    {"toast_purchase_failed", toast<PurchaseFailedUI>},
    {"toast_battle_counted", toast<BattleCountedUI>},
    {"booth_panel", boothPanel},
    {"booth_panel_idle", boothPanelIdle},
    {"chest_loading", chestLoading},
    {"chest_gold_card", chestGoldCard},
    {"chest_fragment_card", chestFragmentCard},
    {"chest_skin_card", chestSkinCard},
    {"attack_opponent_hotel", opponentHotel},
    {"attack_opponent_roof", opponentRoof},
    {"attack_result_won", battleResultWon},
    {"attack_result_lost", battleResultLost},
    {"attack_battle_mid_strike", battleMidStrike},
};

}  // namespace

GalleryShelf firstScreens() { return {std::begin(screens), std::end(screens)}; }
