// The gallery's tutorial boxes past the greeting, the daily reward's toast, the rate prompt's
// gift and the season stars flying home, each reached by the boxes or taps that lead there.
#include <type_traits>

#include "attack/electric/electric_icon.h"
#include "attack/electric/electric_upgrades_tem.h"
#include "attack/season_stars/pvp_star_store.h"
#include "gallery/gallery_steps.h"
#include "growth/renovation/prestige_successful_msg.h"
#include "journey/daily_rewards/daily_master.h"
#include "journey/daily_rewards/daily_reward_claim_button.h"
#include "journey/daily_rewards/daily_reward_received_ui.h"
#include "journey/settings/build_timer_rate_ad_tem.h"
#include "journey/tutorials/duration_tutorial_box.h"
#include "journey/tutorials/electric_attack_tutorial.h"
#include "journey/tutorials/electric_upgrades_tutorial.h"
#include "journey/tutorials/epic_tutorial.h"
#include "journey/tutorials/first_play_tutorial.h"
#include "journey/tutorials/floor_climb_tutorial.h"
#include "presentation/toasts.h"
#include "shop/packs/diamond_shooter_fx.h"
#include "tower/floor_panel/solo_upgrade_tems.h"
#include "tower/guests/tutorial_arrow.h"

namespace {

using namespace gallery;

// A new player's first play from its greeting, the boxes before Box read, Box typed out.
template <class Box>
void firstPlayUpTo(GalleryGame& g) {
  g.start([](Controller& c) { c.CompletedFirstTutorial = 0; });
  readTutorialBox<StartTutorial1>(g, "the greeting");
  if constexpr (!std::is_same_v<Box, StartTutorial2>)
    readTutorialBox<StartTutorial2>(g, "the first guest box");
  if constexpr (std::is_same_v<Box, StartTutorial5>)
    readTutorialBox<StartTutorial3>(g, "the served guest box");
  g.stepUntil([&] { return g.first<Box>() != nullptr; }, 3600, "the next first-play box");
  g.step(120);
}

// The first guest walking in with its pointer, once the second box is read.
void firstGuestArrow(GalleryGame& g) {
  g.start([](Controller& c) { c.CompletedFirstTutorial = 0; });
  readTutorialBox<StartTutorial1>(g, "the greeting");
  readTutorialBox<StartTutorial2>(g, "the first guest box");
  g.need<TutorialArrow>("the first guest's pointer");
  g.step(30);
}

// The second picture of the floor climb, after the first is read.
void floorClimbSecond(GalleryGame& g) {
  g.start([](Controller& c) { openFloors(c, 1); });
  g.create<FloorClimbTutorial1>(0, 0, FloorClimbBox::boxDepth);
  readTutorialBox<FloorClimbTutorial1>(g, "the first climb picture");
  g.need<FloorClimbTutorial2>("the second climb picture");
  g.step(20);
}

// Floor 0 one level short of serve speed: the level bought in its panel brings the box,
// whose second page is typed out.
void serveSpeedTutorial(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    placeFloor(c, 0, 99, 24, 25, 100, 4, 1);
    c.MainUpgradePrice[h][0] = 1;
    c.MainUpgradePriceMonada[h][0] = 0;
    c.Money = 1000;
    c.MoneyMonada = 0;
    c.UpgradeTemLock[h][0] = 2;
    c.DurationTutorial = 1;
  });
  openFloorPanel(g, 0);
  g.tap(soloUpgradeTems::placeX, soloUpgradeTems::placeY);
  g.need<DurationTutorialBox>("the serve-speed box");
  g.step(100);
  g.tap(360, g.first<DurationTutorialBox>()->boxY);
  g.step(100);
}

// The renovation to the second star dismissed: the gem upgrades' first page.
void gemUpgradesTutorial(GalleryGame& g) {
  g.start([](Controller& c) {
    openFloors(c, 2);
    c.PrestigeLevel[h] = 1;
    c.hotelStars[h] = 2;
  });
  g.create<PrestigeSuccessfulMsg>(360, 640, 0);
  g.step(40);
  g.tap(prestigeSuccessOkButton::buttonX, prestigeSuccessOkButton::buttonY);
  g.stepUntil([&] { return g.first<EpicTutorial>() != nullptr; }, 60, "the gem upgrades box");
  g.step(120);
}

// The tutorial battle won: the first electricity picture over the play screen.
void electricityFirstBox(GalleryGame& g) {
  g.start([](Controller& c) {
    electricityTutorialDue(c);
    c.ShowTopUI = 1;
    c.ElectricityFeelShow = 1;
  });
  g.need<ElectricAttackTutorial>("the first electricity box");
  g.step(60);
}

// The electricity upgrades opened for the first time from the meter's pointer.
void electricUpgradesTutorial(GalleryGame& g) {
  g.start([](Controller& c) {
    attackOpen(c);
    c.ShowTopUI = 1;
    c.ElectricityFeelShow = 1;
    c.TotalBattlesPlayed = 3;
    c.ElectricUpgradesLock = 1;
  });
  g.step(10);
  g.tap(ElectricIcon::placeX, ElectricIcon::placeY);
  g.need<ElectricUpgradesTutorial>("the electricity upgrades box");
  g.step(60);
}

// The third day claimed in the daily-rewards panel: its toast over the panel.
void dailyRewardReceived(GalleryGame& g) {
  g.start(dailyRewardReady);
  DailyMaster& clock = g.need<DailyMaster>("the web clock");
  clock.world_year = 2026, clock.world_month = 3, clock.world_day = 14, clock.world_hour = 9;
  clock.CurDateTime = 5000;
  openDailyRewards(g);
  const DailyRewardClaimButton& claim = *g.first<DailyRewardClaimButton>();
  g.tap(claim.x, claim.y);
  g.need<DailyRewardReceivedUI>("the daily reward toast");
  g.step(25);
}

// The rate prompt declined: its gift's toast and the gems flying into the counter.
void ratePromptAnswered(GalleryGame& g) {
  g.start([](Controller& c) { openFloors(c, 3); });
  g.create<BuildTimerRateAdTem>();
  g.stepUntil([&] { return g.first<NoLoveButton>() != nullptr; }, 60, "the rate prompt's answers");
  g.step(5);
  g.tap(NoLoveButton::homeX, NoLoveButton::homeY);
  g.stepUntil([&] { return g.first<diamondShooterFX>() != nullptr; }, 30, "the gem shower");
  g.step(20);
}

// Back home from a battle won with three stars: the stars burst out and head for the season
// button.
void seasonStarsFlyIn(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.SeasonPassOn = 1;
    c.TotalSeasonStars = 12;
    c.SeasonStars = 12;
    c.StarFXCarry = 3;
  });
  g.stepUntil([&] { return g.world().count<PvPStarStore>() == 3; }, 200, "the flying stars");
  g.step(40);
}

// The pass just on, its first season opening with tier 1 waiting: the green button counts
// its stars from the first frame.
void seasonButtonFirstSeason(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.SeasonPassOn = 1;
  });
  g.step(30);
}

const GalleryScreen screens[] = {
    {"tutorial_first_guest_coming", firstPlayUpTo<StartTutorial2>},
    {"tutorial_first_guest_arrow", firstGuestArrow},
    {"tutorial_first_guest_served", firstPlayUpTo<StartTutorial3>},
    {"tutorial_first_sale", firstPlayUpTo<StartTutorial5>},
    {"tutorial_floor_climb_second", floorClimbSecond},
    {"tutorial_serve_speed", serveSpeedTutorial},
    {"tutorial_gem_upgrades", gemUpgradesTutorial},
    {"tutorial_electricity_first_box", electricityFirstBox},
    {"tutorial_electricity_upgrades", electricUpgradesTutorial},
    {"toast_daily_reward_received", dailyRewardReceived},
    {"popup_rate_game_answered", ratePromptAnswered},
    {"season_stars_fly_in", seasonStarsFlyIn},
    {"season_button_first_season", seasonButtonFirstSeason},
};

}  // namespace

GalleryShelf journeyScreens() { return {std::begin(screens), std::end(screens)}; }
