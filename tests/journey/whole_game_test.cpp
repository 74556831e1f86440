// A new device game played from its first frame as a player plays it, by taps on the real
// buttons: the tutorials, the first floors, marketing and a campaign, a daily reward, a
// chest, a battle won and one lost, a renovation; then closed and opened again on the same
// folder. Two runs of the same play write the same save file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

#include "attack/attack_mode_button.h"
#include "attack/attack_mode_tem.h"
#include "attack/ending_screen_result.h"
#include "attack/enemy_vegas.h"
#include "attack/enter_your_name_tem.h"
#include "attack/got_attacked_tem.h"
#include "attack/hammer.h"
#include "attack/invis_enemy_floor_button.h"
#include "attack/lobby_buttons.h"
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
#include "journey/achievement_chest.h"
#include "journey/achievement_plate.h"
#include "journey/achievements_tem.h"
#include "journey/attack_tutorial.h"
#include "journey/daily_master.h"
#include "journey/daily_reward_claim_button.h"
#include "journey/daily_rewards_draw.h"
#include "journey/electric_attack_tutorial.h"
#include "journey/first_play_tutorial.h"
#include "journey/floor_climb_tutorial.h"
#include "journey/in_attack_tutorial.h"
#include "journey/left_side_icons.h"
#include "journey/marketing_tutorial.h"
#include "journey/prestige_tutorial.h"
#include "journey/tutorial_glove.h"
#include "play_steps.h"
#include "presentation/tem_parent.h"
#include "presentation/x_button2.h"
#include "runtime/services/date_time.h"
#include "shop/credit_card_popup.h"
#include "shop/free_treasure_chest.h"
#include "shop/shop_buttons.h"
#include "shop/window/shop_tab.h"
#include "shop/window/shop_tem.h"
#include "state/controller.h"
#include "state/state_test_support.h"
#include "state/tiered_amount.h"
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

// The web time service answering with the device clock's own time.
std::string webNow(GameHarness& g) {
  const rt::DateFields f = rt::splitDateTime(g.clock().now());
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

// Opens the floor's panel with a tap on its button and waits until it takes taps.
UpgradeTem* openFloorPanel(GameHarness& g, int floor) {
  rt::World& w = g.world();
  const upgradeButton* b = w.find<upgradeButton>(w.first<GoldDraw>()->UpgradeButtonID[floor]);
  if (!b) return nullptr;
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

// From the lobby into a battle; strikes the lowest standing floor until the battle ends,
// or only `strikes` times, then back home from the result.
void battle(GameHarness& g, int strikes, bool guided = true) {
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
  g.tap(w.first<ReturnHomeButton>()->x, w.first<ReturnHomeButton>()->y);
  ASSERT_TRUE(g.stepUntilScene("Play", 120));
}

// Enough levels for the first star and attack mode; the reveal takes the player through
// the first battle, a win, and the boxes that follow it home.
void firstBattle(GameHarness& g) {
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
  ASSERT_NO_FATAL_FAILURE(battle(g, 10));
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
  g.tap(w.first<greenBuildTab>()->x, w.first<greenBuildTab>()->y);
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
  g.tap(w.first<greenBuildTab>()->x, w.first<greenBuildTab>()->y);
  ASSERT_EQ(c.curFloors[1], f);
  if (f == 2) {
    ASSERT_TRUE(g.stepUntil([&] { return w.first<CreditCardPopUp>() != nullptr; }, 60));
    g.step(60);
    ASSERT_NO_FATAL_FAILURE(closePanel(g));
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
  for (int i = 0; i < 3000 && (w.first<SoloChestOpening>() || w.first<ChestOpening>()); ++i) {
    const chestCard* open = w.first<chestCard>();
    if (open && open->CardFullyOpened == 1)
      g.tap(360, 500);
    else
      g.step();
  }
  ASSERT_EQ(w.first<SoloChestOpening>(), nullptr);
  ASSERT_TRUE(g.stepUntil([&] { return w.first<shopTem>()->State == Focus::Wait; }, 120));
  ASSERT_NO_FATAL_FAILURE(closePanel(g));
  ASSERT_TRUE(g.stepUntil([&] { return !w.first<shopTem>() && mainScreen(g) == Focus::Wait; }, 200));
}

// A second battle with what electricity came back while away: a strike or two against a
// stronger hotel that stands, and the way home.
void lostBattle(GameHarness& g) {
  ASSERT_TRUE(g.stepUntil([&] { return Co().ElectricPower >= 25; }, 60 * 3600));
  g.tap(AttackModeButton::homeX, AttackModeButton::homeY);
  rt::World& w = g.world();
  ASSERT_TRUE(g.stepUntil(
      [&] { return w.first<AttackModeTem>() && w.first<AttackModeTem>()->Phase == temParent::atRest; }, 120));
  g.step(3);
  const FinalAttackButton& go = *w.first<FinalAttackButton>();
  g.tap(go.x, go.y);
  ASSERT_NO_FATAL_FAILURE(battle(g, 100, false));
  ASSERT_TRUE(g.stepUntil([&] { return mainScreen(g) == Focus::Wait; }, 300));
}

// Every complete achievement claimed in the panel, top row first, as complete plates lead
// each page.
void claimAchievements(GameHarness& g) {
  rt::World& w = g.world();
  constexpr double iconX = 667, iconY = 1210, claimX = 595, firstRowY = 565;
  g.step(60);
  g.tap(iconX, iconY);
  g.step(6);
  ASSERT_NE(w.first<AchievementsTem>(), nullptr);
  for (int claims = 0; claims < 100; ++claims) {
    const AchievementPlate* top = nullptr;
    w.forEach<AchievementPlate>([&](AchievementPlate& p) {
      if (p.placeId == 1) top = &p;
    });
    if (!top || top->Unlocked != 1) break;
    g.tap(claimX, firstRowY);
    g.step(6);
  }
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

// One whole play on the folder, to its close; the save file as it leaves it.
void playTheGame(const std::string& dir, std::string& saved) {
  GameHarness::Options o;
  o.dataDir = dir;
  GameHarness g(o);
  g.platform().settings.timeServiceAddress = "https://time.example";
  g.platform().settings.timeServiceKey = "K3Y4TESTS123";
  g.bootToPlay();
  ASSERT_NO_FATAL_FAILURE(firstPlay(g));
  ASSERT_NO_FATAL_FAILURE(firstBattle(g));
  ASSERT_NO_FATAL_FAILURE(lostBattle(g));
  ASSERT_NO_FATAL_FAILURE(marketing(g));
  ASSERT_NO_FATAL_FAILURE(buildFloor(g, 2));
  ASSERT_NO_FATAL_FAILURE(dailyReward(g));
  ASSERT_NO_FATAL_FAILURE(freeChest(g));
  ASSERT_NO_FATAL_FAILURE(renovation(g));
  saved = g.saveFileText();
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
  std::string saved[2];
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_NO_FATAL_FAILURE(playTheGame(dirs[run], saved[run]));
  }
  EXPECT_EQ(saved[0], saved[1]) << "the same play writes the same file";

  // Opened again an hour later on the first run's folder.
  GameHarness::Options o;
  o.dataDir = dirs[0];
  GameHarness g(o);
  g.advanceClock(3600);
  g.bootToPlay();
  const Controller& c = Co();
  EXPECT_EQ(c.curFloors[1], 2);
  EXPECT_EQ(c.CompletedFirstTutorial, 1);
  EXPECT_EQ(c.MarketingLock, 2);
  EXPECT_EQ(c.PrestigeButtonTutorial, 2);
  EXPECT_EQ(c.InAttackTutorialVar, 0);
  EXPECT_EQ(c.FirstLightningTutorial, 0);
  EXPECT_EQ(c.NameAskTutorial, 0);
  EXPECT_EQ(c.BrandLv[1], 1);
  EXPECT_EQ(c.TotalBattlesPlayed, 2);
  EXPECT_EQ(c.TotalBattlesWon, 1);
  EXPECT_EQ(c.TotalBattlesLost, 1);
  EXPECT_GT(c.myActualCrowns, 0);
  EXPECT_EQ(c.hotelStars[1], 1) << "one renovation";
  EXPECT_EQ(c.PrestigeBuilding[1], 0);
  EXPECT_EQ(c.DailyRewardsReceived, 1);
  EXPECT_EQ(c.CanReceiveDailyReward, 0);
  EXPECT_EQ(c.CanReceiveTreasureChest, 0) << "the free chest was taken";
  EXPECT_EQ(c.GiftChestsOwned, 1) << "the renovation's chest, kept";
  EXPECT_GT(c.AchievementMedals, 0);
  EXPECT_GT(c.FloorTotalLevel[1][1], 100) << "the levels bought between trips";
  EXPECT_GE(c.MoneyMonada, 3) << "the second floor's rate, less the renovation";
  EXPECT_GT(c.Diamonds, 0);
  const auto file = fileEntries(saved[0]);
  for (const auto& [key, value] : std::map<std::string, std::string>{{"curFloors1", "2"},
                                                                     {"TotalBattlesWon", "1"},
                                                                     {"TotalBattlesLost", "1"},
                                                                     {"hotelStars1", "1"},
                                                                     {"DailyRewardsReceived", "1"},
                                                                     {"CompletedFirstTutorial", "1"}}) {
    ASSERT_TRUE(file.count(key)) << key;
    EXPECT_EQ(file.at(key), value) << key;
  }
}
