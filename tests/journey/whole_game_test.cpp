// A new device game played from its first frame as a player plays it, by taps on the real
// buttons: the tutorials, the first floors, marketing and a campaign, a daily reward, a
// chest, a battle won and one lost, a renovation, the advert multiplier's video and the VIP
// guest's chest video, the fourth floor with its rate prompt, battles on into the season
// pass and its gifts, and the achievement chest; then closed and opened again on the same
// folder. Two runs of the same play end with the same purse and write the same save file,
// the one kept in tests/fixtures: a change that alters what the game does shows there key by
// key (HOTEL_RECORD_FIXTURES=1 writes the file anew, for a change meant to alter the play).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include "attack/battle/ending_screen_result.h"
#include "attack/battle/enemy_vegas.h"
#include "attack/battle/hammer.h"
#include "attack/battle/invis_enemy_floor_button.h"
#include "attack/lobby/attack_mode_button.h"
#include "attack/lobby/attack_mode_tem.h"
#include "attack/lobby/enter_your_name_tem.h"
#include "attack/lobby/lobby_buttons.h"
#include "attack/raids/got_attacked_tem.h"
#include "attack/season_stars/pvp_star_store.h"
#include "attack/season_stars/pvp_star_store_manager.h"
#include "growth/building/build_window.h"
#include "growth/building/floor_build_state.h"
#include "growth/building/green_build_tab.h"
#include "growth/marketing/ad_campaign.h"
#include "growth/marketing/brand_lv_button.h"
#include "growth/marketing/marketing_button.h"
#include "growth/marketing/marketing_tem.h"
#include "growth/renovation/buy_hotel_button.h"
#include "growth/renovation/prestige_button.h"
#include "growth/renovation/prestige_successful_msg.h"
#include "growth/renovation/prestige_tem.h"
#include "inventory/chests/chest_card.h"
#include "inventory/chests/chest_opening.h"
#include "inventory/chests/solo_chest_opening.h"
#include "journey/achievements/achievement_chest.h"
#include "journey/achievements/achievement_plate.h"
#include "journey/achievements/achievements_tem.h"
#include "journey/daily_rewards/daily_master.h"
#include "journey/daily_rewards/daily_reward_claim_button.h"
#include "journey/daily_rewards/daily_rewards_draw.h"
#include "journey/left_row/left_side_icons.h"
#include "journey/season_pass/season_pass_rows.h"
#include "journey/season_pass/season_pass_tem.h"
#include "journey/season_pass/season_rewards_button.h"
#include "journey/settings/build_timer_rate_ad_tem.h"
#include "journey/tutorials/attack_tutorial.h"
#include "journey/tutorials/electric_attack_tutorial.h"
#include "journey/tutorials/first_play_tutorial.h"
#include "journey/tutorials/floor_climb_tutorial.h"
#include "journey/tutorials/in_attack_tutorial.h"
#include "journey/tutorials/marketing_tutorial.h"
#include "journey/tutorials/prestige_tutorial.h"
#include "journey/tutorials/tutorial_glove.h"
#include "play_steps.h"
#include "presentation/tem_parent.h"
#include "presentation/x_button2.h"
#include "runtime/services/date_time.h"
#include "shop/ad_multiplier/ad_multiplier_buttons.h"
#include "shop/ad_multiplier/three_times_ad.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "shop/chests/chest_result_manage.h"
#include "shop/chests/free_treasure_chest.h"
#include "shop/chests/vip_customer_ad.h"
#include "shop/chests/vip_customer_tem.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/piggy_bank/piggy_bank_tem.h"
#include "shop/window/shop_buttons.h"
#include "shop/window/shop_tab.h"
#include "shop/window/shop_tem.h"
#include "state/controller.h"
#include "state/state_test_support.h"
#include "state/tiered_amount.h"
#include "state/time_service.h"
#include "tower/floor_panel/solo_upgrade_tems.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/hud/gold_draw.h"
#include "tower/offline/idle_manager.h"
#include "tutorial_steps.h"

namespace fs = std::filesystem;

namespace {

using play::arrowOn;
using play::awayAndBack;
using play::mainScreen;

// The web time service answering with the device clock's time, read on Chicago's clocks.
std::string webNow(GameHarness& g) {
  const double now = g.clock().now();
  const auto offset = g.platform().zones->zone(timeServiceZone)->offsetAt(now);
  const rt::DateFields f = rt::splitDateTime(now + offset.value_or(0));
  char buf[80];
  std::snprintf(buf, sizeof buf,
                R"({"status":"OK","zoneName":"America/Chicago","formatted":"%04d-%02d-%02d %02d:%02d:%02d"})",
                f.year, f.month, f.day, f.hour, f.minute, f.second);
  return buf;
}

// The greeting, the first guest, the first upgrade and the first floor, each step where
// its box or arrow points.
void firstPlay(GameHarness& g) {
  rt::World& w = g.world();
  ASSERT_TRUE(tutorial::readAndDismiss<StartTutorial1>(g));
  ASSERT_TRUE(tutorial::readAndDismiss<StartTutorial2>(g));
  ASSERT_TRUE(tutorial::readAndDismiss<StartTutorial3>(g));
  ASSERT_TRUE(tutorial::readAndDismiss<StartTutorial5>(g));
  ASSERT_EQ(Co().CompletedFirstTutorial, 1);

  const soloUpgradeTems* level = play::pointedFirstLevel(g);
  ASSERT_NE(level, nullptr);
  g.tap(level->x, level->y);
  g.step(30);
  const X_Button2* close = w.first<X_Button2>();
  ASSERT_NE(close, nullptr);
  g.tap(close->x, close->y);
  ASSERT_TRUE(g.stepUntil([&] { return !w.first<UpgradeTem>() && mainScreen(g) == Focus::Wait; }, 200));

  ASSERT_TRUE(awayAndBack(g, 2 * 3600));
  ASSERT_TRUE(play::buildFirstFloorAtTheArrow(g));
  ASSERT_TRUE(tutorial::readAndDismiss<FloorClimbTutorial1>(g));
  ASSERT_TRUE(tutorial::readAndDismiss<FloorClimbTutorial2>(g));
  g.step(FloorClimbTutorial2::handBackFrames);
  ASSERT_EQ(mainScreen(g), Focus::Wait);
}

// The tower dragged down until the control high on it stands clear of the top bar.
void bringDown(GameHarness& g, const rt::Instance& control) {
  rt::World& w = g.world();
  constexpr double clearOfTheBar = 350;
  for (int drags = 0; control.y < clearOfTheBar; ++drags) {
    ASSERT_LT(drags, 10) << "the tower would not come down";
    g.drag(360, 500, 360, 800, 30);
    ASSERT_TRUE(g.stepUntil([&] { return w.first<Vegas>()->flickVelY == 0; }, 600));
  }
}

// The build tab tapped where it stands once in sight.
void tapBuildTab(GameHarness& g) {
  const greenBuildTab& tab = *g.world().first<greenBuildTab>();
  ASSERT_NO_FATAL_FAILURE(bringDown(g, tab));
  g.tap(tab.x, tab.y);
}

// Opens the floor's panel with a tap on its button and waits until it takes taps.
UpgradeTem* openFloorPanel(GameHarness& g, int floor) {
  rt::World& w = g.world();
  const upgradeButton* b = w.find<upgradeButton>(w.first<GoldDraw>()->UpgradeButtonID[floor]);
  if (!b) return nullptr;
  bringDown(g, *b);
  g.tap(b->x, b->y);
  if (!g.stepUntil([&] { return floorPanel() && floorPanel()->State == Focus::Wait; }, 60)) return nullptr;
  g.step(16);
  return floorPanel();
}

// Taps the close button of the topmost panel.
void closePanel(GameHarness& g) {
  const X_Button2* close = nullptr;
  g.world().forEach<X_Button2>([&](X_Button2& x) {
    if (!close || x.depth < close->depth) close = &x;
  });
  ASSERT_NE(close, nullptr);
  g.tap(close->x, close->y);
}

// The floor's panel opened, its level button tapped while the cash covers it, up to
// `levels` times, and closed; adds the levels bought to `bought`.
void buyLevels(GameHarness& g, int floor, int levels, int& bought) {
  ASSERT_NE(openFloorPanel(g, floor), nullptr);
  for (int n = 0; n < levels && g.world().first<soloUpgradeTems>()->canBuy == 1; ++n, ++bought) {
    const soloUpgradeTems& level = *g.world().first<soloUpgradeTems>();
    g.tap(level.x, level.y);
    g.step();
  }
  ASSERT_NO_FATAL_FAILURE(closePanel(g));
  ASSERT_TRUE(g.stepUntil([&] { return !floorPanel(); }, 200));
}

// Steps until a pointer arrow stands over the control and taps it there.
void tapWhereTheArrowPoints(GameHarness& g, rt::InstanceId target) {
  const GeneralArrow* arrow = nullptr;
  ASSERT_TRUE(g.stepUntil([&] { return (arrow = arrowOn<GeneralArrow>(g, target)) != nullptr; }, 300));
  g.tap(arrow->x, arrow->y + 50);
}

// What the battles of a play came to, as each battle stood at its end.
struct BattleTally {
  int won = 0, lost = 0;
  double seasonStars = 0;  // the stars of the wins from the third on, the season pass's
};

// From the lobby into a battle; strikes the lowest standing floor until the battle ends,
// or only `strikes` times, then back home from the result.
void battle(GameHarness& g, BattleTally& tally, int strikes, bool guided = true) {
  rt::World& w = g.world();
  ASSERT_TRUE(g.stepUntil(
      [&] { return w.first<AttackModeTem>() && w.first<AttackModeTem>()->Phase == temParent::atRest; }, 120));
  g.step(3);
  if (guided) tapWhereTheArrowPoints(g, w.first<FinalAttackButton>()->id);
  ASSERT_TRUE(g.stepUntilScene("EnemyHotel", 300));
  if (Co().InAttackTutorialVar == 1) {
    ASSERT_TRUE(tutorial::readAndDismiss<InAttackTutorial>(g));
  }
  const EnemyVegas& b = *w.first<EnemyVegas>();
  for (int n = 0; n < strikes && b.BattleEnded == 0; ++n) {
    ASSERT_TRUE(
        g.stepUntil([&] { return w.first<Hammer>()->canAttack == 1 || b.State != Focus::Wait; }, 300));
    if (b.State != Focus::Wait) break;
    const InvisEnemyFloorButton* target = nullptr;
    w.forEach<InvisEnemyFloorButton>([&](InvisEnemyFloorButton& f) {
      if (!target && b.curHp[f.idd] > 0) target = &f;
    });
    ASSERT_NE(target, nullptr);
    g.tap(360, target->y);
    g.step(InvisEnemyFloorButton::strikeDelay + 1);
  }
  ASSERT_TRUE(
      g.stepUntil([&] { return w.first<ReturnHomeButton>() && w.first<ReturnHomeButton>()->visible; }, 900));
  if (b.Victory == 1) {
    if (++tally.won >= 3) tally.seasonStars += b.BattleStars;
  } else {
    ++tally.lost;
  }
  g.tap(w.first<ReturnHomeButton>()->x, w.first<ReturnHomeButton>()->y);
  ASSERT_TRUE(g.stepUntilScene("Play", 120));
}

// Enough levels for the first star and attack mode; the reveal takes the player through
// the first battle, a win, and the boxes that follow it home.
void firstBattle(GameHarness& g, BattleTally& tally) {
  rt::World& w = g.world();
  for (int bought = 0, trips = 0; bought < 55; ++trips) {
    ASSERT_LT(trips, 10);
    if (trips > 0) {
      g.step(120);
      ASSERT_TRUE(awayAndBack(g, 8 * 3600));
    }
    ASSERT_NO_FATAL_FAILURE(buyLevels(g, 0, 55 - bought, bought));
  }
  ASSERT_TRUE(tutorial::readAndDismiss<AttackTutorial>(g));
  tapWhereTheArrowPoints(g, w.first<AttackModeButton>()->id);
  ASSERT_NO_FATAL_FAILURE(battle(g, tally, 10));
  ASSERT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial>(g));
  ASSERT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial2>(g));
  ASSERT_TRUE(g.stepUntil([&] { return w.first<EnterNameOkButton>(); }, 120));
  g.step(3);
  g.tap(w.first<EnterNameOkButton>()->x, w.first<EnterNameOkButton>()->y);
  ASSERT_TRUE(g.stepUntil([&] { return mainScreen(g) == Focus::Wait; }, 200));
}

// The marketing button's first opening with its box and grant, a brand level bought where
// the pointer shows it, and the TV campaign launched for gems.
void marketing(GameHarness& g) {
  rt::World& w = g.world();
  ASSERT_EQ(Co().MarketingLock, 1);
  g.step(30);  // the bottom bar has popped in
  const marketingButton& button = *w.first<marketingButton>();
  ASSERT_NE(w.find<TutorialSArrow>(button.ArrowID), nullptr) << "the new button carries a pointer";
  g.tap(button.x, button.y);
  g.step();
  ASSERT_NE(w.first<MarketingTem>(), nullptr);
  ASSERT_TRUE(tutorial::readAndDismiss<MarketingTutorial>(g));
  const brandLvButton* buy = w.first<brandLvButton>();
  ASSERT_NE(buy, nullptr);
  ASSERT_TRUE(g.stepUntil([&] { return arrowOn<TutorialSArrow>(g, buy->id) != nullptr; }, 120));
  g.tap(brandLvButton::placeX, brandLvButton::placeY);
  g.step();
  ASSERT_EQ(Co().BrandLv[1], 1);
  const double tvX = 426;
  g.tap(tvX, AdCampaignIcons::placeY);
  g.step();
  g.tap(AdCampaignButton::placeX, AdCampaignButton::placeY);
  ASSERT_EQ(Co().PremiumCampaignOn, 1);
  g.step(30);
  ASSERT_NO_FATAL_FAILURE(closePanel(g));
  ASSERT_TRUE(g.stepUntil([&] { return !w.first<MarketingTem>() && mainScreen(g) == Focus::Wait; }, 200));
}

// The rate prompt that the fourth floor brings, answered with a rating once its buttons
// stand; the piggy bank that the same floor unlocks shows itself next and is closed.
void ratePrompt(GameHarness& g) {
  rt::World& w = g.world();
  const Controller& c = Co();
  ASSERT_TRUE(g.stepUntil([&] { return w.first<builderTimerRateAdButton>() != nullptr; }, 200));
  const double gems = c.Diamonds, chests = c.GoldChestsOwned;
  g.tap(w.first<builderTimerRateAdButton>()->x, w.first<builderTimerRateAdButton>()->y);
  EXPECT_EQ(c.RatedGame, 2);
  EXPECT_EQ(c.Diamonds, gems + 50);
  EXPECT_EQ(c.GoldChestsOwned, chests + 1);
  ASSERT_TRUE(g.stepUntil([&] { return w.first<PiggyBankTem>() && w.first<X_Button2>(); }, 300));
  g.step(10);
  ASSERT_NO_FATAL_FAILURE(closePanel(g));
}

// The next floor bought from the build tab once offline pay covers it, built while the
// player is away, and opened; the gold card's offer that the second floor brings is closed.
void buildFloor(GameHarness& g, int f) {
  rt::World& w = g.world();
  const Controller& c = Co();
  // Trips away, each back with levels bought on the newest floor, until the next is in reach.
  for (int trips = 0;; ++trips) {
    ASSERT_LT(trips, 10) << "the floor stayed out of reach";
    ASSERT_TRUE(awayAndBack(g, 8 * 3600));
    if (tieredCanBuy(c.Money, c.MoneyMonada, c.BuyFloorPrice[1], c.BuyFloorPriceMonada[1])) break;
    int bought = 0;
    ASSERT_NO_FATAL_FAILURE(buyLevels(g, f - 1, 1000, bought));
    ASSERT_TRUE(g.stepUntil([&] { return mainScreen(g) == Focus::Wait; }, 200));
  }
  ASSERT_NO_FATAL_FAILURE(tapBuildTab(g));
  ASSERT_TRUE(g.stepUntil([&] { return w.first<BuildButton>() && w.first<BuildButton>()->visible; }, 120));
  g.step(BuildButton::firstAffordability);
  g.tap(BuildButton::homeX, BuildButton::homeY);
  ASSERT_EQ(floorBuildState(f), FloorBuildState::underConstruction);
  ASSERT_TRUE(g.stepUntil([&] { return !w.first<buildWindow>() && mainScreen(g) == Focus::Wait; }, 300));
  for (int trips = 0; floorBuildState(f) != FloorBuildState::builtWaiting; ++trips) {
    ASSERT_LT(trips, 10) << "the floor stayed under construction";
    ASSERT_TRUE(awayAndBack(g, 3600));
  }
  g.step(5);
  ASSERT_NO_FATAL_FAILURE(tapBuildTab(g));
  ASSERT_EQ(c.curFloors[1], f);
  if (f == 2) {
    ASSERT_TRUE(g.stepUntil([&] { return w.first<CreditCardPopUp>() != nullptr; }, 60));
    g.step(60);
    ASSERT_NO_FATAL_FAILURE(closePanel(g));
  }
  if (f == 3) {
    ASSERT_NO_FATAL_FAILURE(ratePrompt(g));
  }
  ASSERT_TRUE(
      g.stepUntil([&] { return w.count<CreditCardPopUp>() == 0 && mainScreen(g) == Focus::Wait; }, 300));
}

// The web clock's request answered with the device's own time.
void answerWebClock(GameHarness& g) {
  ASSERT_TRUE(g.stepUntil([&] { return !g.web().requests.empty(); }, 700));
  g.answerWeb(0, webNow(g));
}

// The daily reward the second floor unlocked, claimed from its left-side icon once the web
// clock has answered.
void dailyReward(GameHarness& g) {
  rt::World& w = g.world();
  ASSERT_NO_FATAL_FAILURE(answerWebClock(g));
  ASSERT_TRUE(g.stepUntil([&] { return w.first<MasterDailysIcon>() != nullptr; }, 120));
  g.step(60);  // the row has slid in
  // The first answer also counts the raids suffered while away; their report is read.
  if (w.first<GotAttackedTem>()) {
    ASSERT_TRUE(g.stepUntil(
        [&] { return w.first<GotAttackedTemButton>() && w.first<GotAttackedTemButton>()->visible; }, 120));
    g.step(10);
    g.tap(w.first<GotAttackedTemButton>()->x, w.first<GotAttackedTemButton>()->y);
    ASSERT_TRUE(g.stepUntil([&] { return !w.first<GotAttackedTem>() && mainScreen(g) == Focus::Wait; }, 200));
  }
  ASSERT_EQ(mainScreen(g), Focus::Wait);
  const MasterDailysIcon& icon = *w.first<MasterDailysIcon>();
  g.tap(icon.x, icon.y);
  g.step(4);
  ASSERT_NE(w.first<DailyRewardsDraw>(), nullptr);
  DailyRewardClaimButton* claim = w.first<DailyRewardClaimButton>();
  ASSERT_NE(claim, nullptr);
  g.tap(claim->x, claim->y);
  ASSERT_EQ(Co().DailyRewardsReceived, 1);
  g.step(30);
  g.tap(DailyRewardsDraw::closeX, DailyRewardsDraw::closeY);
  ASSERT_TRUE(g.stepUntil([&] { return !w.first<DailyRewardsDraw>() && mainScreen(g) == Focus::Wait; }, 200));
}

// The chest on screen dealt to its end, each card tapped away once open.
void dealChest(GameHarness& g) {
  rt::World& w = g.world();
  for (int i = 0; i < 3000 && (w.first<SoloChestOpening>() || w.first<ChestOpening>()); ++i) {
    const chestCard* open = w.first<chestCard>();
    if (open && open->CardFullyOpened == 1)
      g.tap(360, 500);
    else
      g.step();
  }
}

// The shop's free treasure chest, dealt to its end, each card tapped away once open.
void freeChest(GameHarness& g) {
  rt::World& w = g.world();
  g.tap(boostersButton::homeX, boostersButton::homeY);
  g.step(5);
  ASSERT_NE(w.first<shopTem>(), nullptr);
  g.tap(shopTabRow(ShopTab::chests)->buttonX, ShopTabRow::buttonY);
  g.step(5);
  const FreeTreasureChest* card = w.first<FreeTreasureChest>();
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(card->text, "Free");
  g.tap(card->x, card->y);
  ASSERT_NE(w.first<SoloChestOpening>(), nullptr);
  dealChest(g);
  ASSERT_EQ(w.first<SoloChestOpening>(), nullptr);
  ASSERT_TRUE(g.stepUntil([&] { return w.first<shopTem>()->State == Focus::Wait; }, 120));
  ASSERT_NO_FATAL_FAILURE(closePanel(g));
  ASSERT_TRUE(g.stepUntil([&] { return !w.first<shopTem>() && mainScreen(g) == Focus::Wait; }, 200));
}

// A battle from the attack button with the electricity there is, struck to its end, and
// the way home.
void attack(GameHarness& g, BattleTally& tally) {
  rt::World& w = g.world();
  g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
  ASSERT_TRUE(g.stepUntil(
      [&] { return w.first<AttackModeTem>() && w.first<AttackModeTem>()->Phase == temParent::atRest; }, 120));
  g.step(3);
  const FinalAttackButton& go = *w.first<FinalAttackButton>();
  g.tap(go.x, go.y);
  ASSERT_NO_FATAL_FAILURE(battle(g, tally, 100, false));
  ASSERT_TRUE(g.stepUntil([&] { return mainScreen(g) == Focus::Wait; }, 300));
  g.step(2);  // time away from here on is no longer the battle's: the detector has looked
}

// A second battle with what electricity came back while playing on: a strike or two
// against a stronger hotel that stands.
void lostBattle(GameHarness& g, BattleTally& tally) {
  ASSERT_TRUE(g.stepUntil([&] { return Co().ElectricPower >= 25; }, 60 * 3600));
  ASSERT_NO_FATAL_FAILURE(attack(g, tally));
}

constexpr double achievementsX = 667, achievementsY = 1210;

// Every complete achievement claimed in the open panel, top row first, as complete plates
// lead each page.
void claimCompleteAchievements(GameHarness& g) {
  rt::World& w = g.world();
  constexpr double claimX = 595, firstRowY = 565;
  for (int claims = 0; claims < 100; ++claims) {
    const AchievementPlate* top = nullptr;
    w.forEach<AchievementPlate>([&](AchievementPlate& p) {
      if (p.placeId == 1) top = &p;
    });
    if (!top || top->Unlocked != 1) break;
    g.tap(claimX, firstRowY);
    g.step(6);
  }
}

// The panel opened from its button once the bottom bar has popped in again.
void openAchievements(GameHarness& g) {
  ASSERT_TRUE(g.stepUntil([&] { return mainScreen(g) == Focus::Wait; }, 300));
  g.step(60);
  g.tap(achievementsX, achievementsY);
  g.step(6);
  ASSERT_NE(g.world().first<AchievementsTem>(), nullptr);
}

// The panel opened, what is complete claimed, and the panel closed.
void claimAchievements(GameHarness& g) {
  rt::World& w = g.world();
  ASSERT_NO_FATAL_FAILURE(openAchievements(g));
  claimCompleteAchievements(g);
  ASSERT_GT(Co().AchievementsUnlocked, 0);
  ASSERT_NO_FATAL_FAILURE(closePanel(g));
  ASSERT_TRUE(g.stepUntil([&] { return !w.first<AchievementsTem>() && mainScreen(g) == Focus::Wait; }, 200));
}

// Rich enough after a day's offline pay at the new floor's rate, and with the achievements
// a renovation asks for, the player opens the renovation button where its pointer stands,
// reads its box, renovates, waits it out away and collects.
void renovation(GameHarness& g) {
  rt::World& w = g.world();
  Controller& c = Co();
  for (int trips = 0; c.MoneyMonada < 4; ++trips) {
    ASSERT_LT(trips, 10);
    ASSERT_TRUE(awayAndBack(g, 8 * 3600));
  }
  // What is complete is claimed; the rest that a renovation asks for come with weeks of
  // play, and are counted here.
  ASSERT_NO_FATAL_FAILURE(claimAchievements(g));
  c.AchievementsUnlocked = c.PrestigeAchievements[1];
  const PrestigeButton& button = *w.first<PrestigeButton>();
  ASSERT_TRUE(g.stepUntil([&] { return arrowOn<GeneralArrow>(g, button.id) != nullptr; }, 600));
  g.tap(button.x, button.y);
  ASSERT_NE(w.first<PrestigeTem>(), nullptr);
  ASSERT_TRUE(tutorial::readAndDismiss<PrestigeTutorial>(g));
  g.step(buyHotelButton::enableFrames + 1);
  g.tap(buyHotelButton::homeX, buyHotelButton::homeY);
  ASSERT_EQ(c.PrestigeBuilding[1], 1);
  ASSERT_TRUE(g.stepUntil([&] { return c.PrestigeBuilding[1] == 2; }, 60 * 600));
  g.step(5);
  const double collectX = 360, collectY = 1032;
  g.tap(collectX, collectY);
  ASSERT_EQ(c.PrestigeBuilding[1], 0);
  ASSERT_TRUE(g.stepUntil([&] { return w.first<PrestigeSuccessfulMsg>() != nullptr; }, 400));
  g.step(30);
  g.tap(prestigeSuccessOkButton::buttonX, prestigeSuccessOkButton::buttonY);
  ASSERT_TRUE(
      g.stepUntil([&] { return !w.first<PrestigeSuccessfulMsg>() && mainScreen(g) == Focus::Wait; }, 200));
}

// A loaded video shown from the button's tap, and the network's word that it was watched.
void watchVideoOn(GameHarness& g, const rt::Instance& button) {
  const int shown = g.video().shows;
  g.video().ready = true;
  g.tap(button.x, button.y);
  ASSERT_EQ(g.video().shows, shown + 1) << "the tap shows the loaded video";
  g.finishAdvert();
}

// The multiplier icon tapped where it stands, a video watched on its panel's video button
// for the next step up, and the panel closed.
void multiplierVideo(GameHarness& g) {
  rt::World& w = g.world();
  const threeTimesAd& icon = *w.first<threeTimesAd>();
  g.tap(icon.x + 50 * icon.image_xscale, icon.y + 45 * icon.image_yscale);
  ASSERT_TRUE(g.stepUntil([&] { return w.first<watchAdButton>() != nullptr; }, 120));
  g.step(3);
  const double before = Co().CurrentAdMultiplier;
  ASSERT_NO_FATAL_FAILURE(watchVideoOn(g, *w.first<watchAdButton>()));
  EXPECT_GT(Co().CurrentAdMultiplier, before);
  EXPECT_GT(Co().CurrentAdMultiplierHours, 0);
  ASSERT_NO_FATAL_FAILURE(closePanel(g));
  ASSERT_TRUE(g.stepUntil([&] { return !w.first<threeTimesTem>() && mainScreen(g) == Focus::Wait; }, 200));
}

// The VIP guest, once it has come and slid in, tapped for its offer; the chest its video
// opens dealt; the compound result that follows the second video closed.
void vipChestVideo(GameHarness& g) {
  rt::World& w = g.world();
  const VipCustomerAD* icon = nullptr;
  ASSERT_TRUE(g.stepUntil(
      [&] { return (icon = w.first<VipCustomerAD>()) && icon->Phase == VipCustomerAD::resting; }, 60 * 60));
  g.tap(icon->x - 55, icon->y + 55);
  ASSERT_TRUE(g.stepUntil([&] { return w.first<VipCustomerButton>() != nullptr; }, 120));
  g.step(3);
  const double multi = Co().GoldChestCompoundMulti;
  ASSERT_NO_FATAL_FAILURE(watchVideoOn(g, *w.first<VipCustomerButton>()));
  ASSERT_NE(w.first<SoloChestOpening>(), nullptr);
  EXPECT_EQ(Co().GoldChestCompoundMulti, multi + 1);
  dealChest(g);
  ASSERT_TRUE(g.stepUntil([&] { return w.first<chestResultManage>() && w.first<X_Button2>(); }, 120));
  ASSERT_NO_FATAL_FAILURE(closePanel(g));
  ASSERT_TRUE(
      g.stepUntil([&] { return !w.first<chestResultManage>() && mainScreen(g) == Focus::Wait; }, 200));
}

// The new floor's first levels, over trips away as far as the cash goes each time, up to
// what its upgrade achievement first asks.
void newFloorLevels(GameHarness& g, int f) {
  constexpr int levels = 50;
  for (int bought = 0, trips = 0; bought < levels; ++trips) {
    ASSERT_LT(trips, 10);
    if (trips > 0) {
      ASSERT_TRUE(awayAndBack(g, 8 * 3600));
    }
    ASSERT_NO_FATAL_FAILURE(buyLevels(g, f, levels - bought, bought));
  }
}

// Battles with the electricity that comes back while away, until the third is won and the
// season pass runs, and on until its battle stars have filled a tier of their own.
void seasonBattles(GameHarness& g, BattleTally& tally) {
  constexpr double tierStars = 20;
  for (int battles = 0; tally.won < 3 || tally.seasonStars < tierStars; ++battles) {
    ASSERT_LT(battles, 80) << "the stars never came";
    ASSERT_TRUE(awayAndBack(g, 600));
    ASSERT_NO_FATAL_FAILURE(attack(g, tally));
  }
  ASSERT_EQ(Co().SeasonPassOn, 1);
}

// Once the last battle's stars have flown into the season button, the season panel opened
// from it and the free gifts of the first two tiers claimed: the one the season opens with
// and the one the battles filled.
void seasonGifts(GameHarness& g) {
  rt::World& w = g.world();
  const Controller& c = Co();
  ASSERT_TRUE(g.stepUntil([&] { return !w.first<PvPStarStoreManager>() && !w.first<PvPStarStore>(); }, 600));
  const SeasonRewardsButton* button = w.first<SeasonRewardsButton>();
  ASSERT_NE(button, nullptr);
  g.tap(button->x, button->y);
  ASSERT_TRUE(
      g.stepUntil([&] { return w.first<BottomCloseButton>() && w.first<BottomCloseButton>()->visible; }, 60));
  for (int tier = 1; tier <= 2; ++tier) {
    const SeasonPassBlueBox* gift = nullptr;
    w.forEach<SeasonPassBlueBox>([&](SeasonPassBlueBox& b) {
      if (b.idd == tier && b.Gold == 0) gift = &b;
    });
    ASSERT_NE(gift, nullptr);
    ASSERT_EQ(gift->RewardReady, 1) << tier;
    const double gifts = c.GiftChestsOwned;
    g.tap(gift->x, gift->y);
    EXPECT_EQ(c.SeasonPassRewardGot[tier], 1);
    EXPECT_EQ(c.GiftChestsOwned, gifts + 1);
    g.step(3);
  }
  g.tap(BottomCloseButton::homeX, BottomCloseButton::homeY);
  ASSERT_TRUE(g.stepUntil([&] { return !w.first<seasonPassTem>() && mainScreen(g) == Focus::Wait; }, 200));
}

// What is complete claimed until the medal bar is full, and the achievement chest beside
// it opened and dealt.
void achievementChest(GameHarness& g) {
  rt::World& w = g.world();
  const Controller& c = Co();
  ASSERT_NO_FATAL_FAILURE(openAchievements(g));
  claimCompleteAchievements(g);
  ASSERT_GE(c.AchievementMedals, c.AchievementMedalsMax) << "the play earned ten medals";
  const double medals = c.AchievementMedals;
  g.step(3);
  g.tap(AchievementChest::chestX, AchievementChest::chestY);
  ASSERT_NE(w.first<SoloChestOpening>(), nullptr);
  EXPECT_EQ(w.first<SoloChestOpening>()->ChestType, ChestKind::Gift);
  EXPECT_EQ(c.AchievementMedals, medals - c.AchievementMedalsMax);
  dealChest(g);
  ASSERT_TRUE(g.stepUntil([&] { return w.first<AchievementsTem>()->State == Focus::Wait; }, 120));
  ASSERT_NO_FATAL_FAILURE(closePanel(g));
  ASSERT_TRUE(g.stepUntil([&] { return !w.first<AchievementsTem>() && mainScreen(g) == Focus::Wait; }, 200));
}

// With the harness's fixed start time, the seed that makes two plays one.
constexpr uint64_t playSeed = 20240601;

// What a play leaves: its save file, what the player holds at its end, and its battles.
struct PlayResult {
  std::string saved;
  double money = 0, moneyTier = 0, gems = 0, crowns = 0, electricity = 0;
  BattleTally battles;
};

// One whole play on the folder, to its close.
void playTheGame(const std::string& dir, PlayResult& result) {
  GameHarness::Options o;
  o.dataDir = dir;
  GameHarness g(o);
  g.platform().settings.timeServiceAddress = "https://time.example";
  g.platform().settings.timeServiceKey = "K3Y4TESTS123";
  g.platform().random->seed(playSeed);
  g.bootToPlay();
  BattleTally& tally = result.battles;
  ASSERT_NO_FATAL_FAILURE(firstPlay(g));
  ASSERT_NO_FATAL_FAILURE(firstBattle(g, tally));
  ASSERT_NO_FATAL_FAILURE(lostBattle(g, tally));
  ASSERT_NO_FATAL_FAILURE(marketing(g));
  ASSERT_NO_FATAL_FAILURE(buildFloor(g, 2));
  ASSERT_NO_FATAL_FAILURE(dailyReward(g));
  ASSERT_NO_FATAL_FAILURE(freeChest(g));
  ASSERT_NO_FATAL_FAILURE(renovation(g));
  ASSERT_NO_FATAL_FAILURE(multiplierVideo(g));
  ASSERT_NO_FATAL_FAILURE(vipChestVideo(g));
  ASSERT_NO_FATAL_FAILURE(buildFloor(g, 3));
  ASSERT_NO_FATAL_FAILURE(newFloorLevels(g, 3));
  ASSERT_NO_FATAL_FAILURE(seasonBattles(g, tally));
  ASSERT_NO_FATAL_FAILURE(seasonGifts(g));
  ASSERT_NO_FATAL_FAILURE(achievementChest(g));
  const Controller& c = Co();
  result.money = c.Money;
  result.moneyTier = c.MoneyMonada;
  result.gems = c.Diamonds;
  result.crowns = c.myActualCrowns;
  result.electricity = c.ElectricPower;
  result.saved = g.saveFileText();
}

// The play's save file against the one kept, every key; or kept anew when asked.
void expectTheKeptSave(const std::string& saved) {
  const fs::path kept = fs::path(HOTEL_FIXTURES) / "whole_game.save";
  if (std::getenv("HOTEL_RECORD_FIXTURES")) {
    std::ofstream(kept, std::ios::binary) << saved;
    return;
  }
  std::ifstream in(kept, std::ios::binary);
  ASSERT_TRUE(in) << "no kept save at " << kept;
  std::ostringstream text;
  text << in.rdbuf();
  const auto was = fileEntries(text.str()), now = fileEntries(saved);
  std::set<std::string> keys;
  for (const auto& e : was) keys.insert(e.first);
  for (const auto& e : now) keys.insert(e.first);
  for (const std::string& key : keys) {
    const auto w = was.find(key), n = now.find(key);
    EXPECT_EQ(w == was.end() ? "(none)" : w->second, n == now.end() ? "(none)" : n->second) << key;
  }
}

class WholeGame : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int run = 0; run < 2; ++run) {
      dirs[run] =
          (fs::temp_directory_path() / ("whole_game_" + std::to_string(getpid()) + "_" + std::to_string(run)))
              .string();
      fs::remove_all(dirs[run]);
      fs::create_directories(dirs[run]);
    }
  }
  void TearDown() override {
    for (const std::string& d : dirs) fs::remove_all(d);
  }
  std::string dirs[2];
};

}  // namespace

TEST_F(WholeGame, ANewDeviceGameIsPlayedThroughAndReopensAsSaved) {
  PlayResult runs[2];
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_NO_FATAL_FAILURE(playTheGame(dirs[run], runs[run]));
  }
  EXPECT_EQ(runs[0].saved, runs[1].saved) << "the same play writes the same file";
  ASSERT_NO_FATAL_FAILURE(expectTheKeptSave(runs[0].saved));
  EXPECT_EQ(runs[0].money, runs[1].money);
  EXPECT_EQ(runs[0].moneyTier, runs[1].moneyTier);
  EXPECT_EQ(runs[0].gems, runs[1].gems);
  EXPECT_EQ(runs[0].crowns, runs[1].crowns);
  EXPECT_EQ(runs[0].electricity, runs[1].electricity);
  const std::string& saved0 = runs[0].saved;
  const BattleTally& battles = runs[0].battles;

  // Opened again an hour later on the first run's folder.
  GameHarness::Options o;
  o.dataDir = dirs[0];
  GameHarness g(o);
  g.advanceClock(3600);
  g.bootToPlay();
  const Controller& c = Co();
  EXPECT_EQ(c.curFloors[1], 3);
  EXPECT_EQ(c.CompletedFirstTutorial, 1);
  EXPECT_EQ(c.MarketingLock, 2);
  EXPECT_EQ(c.PrestigeButtonTutorial, 2);
  EXPECT_EQ(c.InAttackTutorialVar, 0);
  EXPECT_EQ(c.FirstLightningTutorial, 0);
  EXPECT_EQ(c.NameAskTutorial, 0);
  EXPECT_EQ(c.BrandLv[1], 1);
  EXPECT_EQ(c.TotalBattlesPlayed, battles.won + battles.lost);
  EXPECT_EQ(c.TotalBattlesWon, battles.won);
  EXPECT_EQ(c.TotalBattlesLost, battles.lost);
  EXPECT_GE(battles.lost, 1);
  EXPECT_GT(c.myActualCrowns, 0);
  EXPECT_EQ(c.hotelStars[1], 1) << "one renovation";
  EXPECT_EQ(c.PrestigeBuilding[1], 0);
  EXPECT_EQ(c.DailyRewardsReceived, 1);
  EXPECT_EQ(c.CanReceiveDailyReward, 0);
  EXPECT_EQ(c.CanReceiveTreasureChest, 0) << "the free chest was taken";
  EXPECT_EQ(c.GiftChestsOwned, 3) << "the renovation's chest and the season's two gifts, kept";
  EXPECT_EQ(c.GoldChestsOwned, 1) << "the rate prompt's chest, kept";
  EXPECT_EQ(c.RatedGame, 2);
  EXPECT_EQ(c.PiggyBankUnlocked, 2);
  EXPECT_EQ(c.Total3xAdsWatched, 1);
  EXPECT_EQ(c.TotalAdsIHaveWatched, 2) << "the multiplier's video and the VIP chest's";
  EXPECT_EQ(c.GoldChestCompoundMulti, 2);
  EXPECT_EQ(c.AdCombo, 2);
  EXPECT_EQ(c.SeasonPassOn, 1);
  EXPECT_GE(battles.seasonStars, 20);
  EXPECT_EQ(c.TotalSeasonStars, 20 + battles.seasonStars) << "the first season's twenty and the battles'";
  EXPECT_EQ(c.RewardTiersUnlocked, 2);
  EXPECT_EQ(c.SeasonStars, battles.seasonStars - 20) << "each claim took twenty";
  EXPECT_EQ(c.SeasonPassRewardGot[1], 1);
  EXPECT_EQ(c.SeasonPassRewardGot[2], 1);
  EXPECT_LT(c.AchievementMedals, c.AchievementMedalsMax) << "ten medals went into the chest";
  EXPECT_GT(c.FloorTotalLevel[1][1], 100) << "the levels bought between trips";
  EXPECT_GE(c.MoneyMonada, 3) << "the fourth floor's rate";
  EXPECT_GT(c.Diamonds, 0);
  const auto file = fileEntries(saved0);
  for (const auto& [key, value] :
       std::map<std::string, std::string>{{"curFloors1", "3"},
                                          {"TotalBattlesWon", std::to_string(battles.won)},
                                          {"TotalBattlesLost", std::to_string(battles.lost)},
                                          {"hotelStars1", "1"},
                                          {"DailyRewardsReceived", "1"},
                                          {"CompletedFirstTutorial", "1"},
                                          {"RatedGame", "2"},
                                          {"SeasonPassRewardGot1", "1"},
                                          {"SeasonPassRewardGot2", "1"}}) {
    ASSERT_TRUE(file.count(key)) << key;
    EXPECT_EQ(file.at(key), value) << key;
  }
}
