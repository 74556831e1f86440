/*
 * Puts the tower into a chosen state and drives the game to a screen. Helpers taking the
 * Controller only write fields, so they suit start; helpers taking the game look objects up, tap
 * them and step until a condition holds. openFloorPanel, openDailyRewards and openRenovation need
 * a run already started, while openShop and openNamePanel start their own.
 */
#include "gallery/gallery_steps.h"

#include <SDL.h>

#include <cstring>
#include <memory>

#include "attack/lobby/enter_your_name_tem.h"
#include "growth/renovation/prestige_tem.h"
#include "host/desktop_dialogs.h"
#include "journey/daily_rewards/daily_reward_claim_button.h"
#include "journey/left_row/left_side_icons.h"
#include "journey/tutorials/electric_attack_tutorial.h"
#include "shop/window/shop_buttons.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/guests/customer.h"
#include "tower/hud/gold_draw.h"

namespace gallery {

// Nothing here checks the figures, so callers keep bar = level - (next - limit): level 310 with
// limit 100 and next 350 gives 310 - 250 = 60.
void placeFloor(Controller& c, int f, double level, double bar, double limit, double next, double stars,
                double tier) {
  c.FloorTotalLevel[h][f] = level;
  c.StructuresFloorBar[h][f] = bar;
  c.StructuresFloorBarLimit[h][f] = limit;
  c.FloorTotalLevelNext[h][f] = next;
  c.FloorStars[h][f] = stars;
  c.BronzeTemLevel[h][f] = tier;
}

// top is a floor index, so 2 opens three floors; floors above it keep the state they had.
void openFloors(Controller& c, int top) {
  c.curFloors[h] = top;
  c.totalFloors[h] = top;
  if (top >= 1) c.ShowTopUI = 1;
  for (int f = 0; f <= top; ++f) c.BuildableFloor[h][f] = 1;
}

void threeFloors(Controller& c) {
  openFloors(c, 2);
  placeFloor(c, 0, 310, 60, 100, 350, 2, 2);
  placeFloor(c, 1, 1000, 50, 100, 1050, 4, 3);
  placeFloor(c, 2, 30, 5, 25, 50, 2, 1);
  c.UpgradeTemLock[h][0] = 0;
  c.UpgradeTemLock[h][1] = 0;
  c.TotalSpot[h][0] = 3;
  c.EpicServeLevel[h][0] = 2;
  c.EpicServeLevel[h][1] = 1;
  c.UnlockedEpicUpgrades = 1;
  // Money is counted in the tier held by MoneyMonada, so 250 here is far more than 250 at tier 0.
  c.Money = 250;
  c.MoneyMonada = 3;
}

void waitForAServedGuest(GalleryGame& g) {
  g.stepUntil(
      [&] {
        bool served = false;
        // The results are or-ed because a later guest who is not being served must not clear an
        // earlier hit.
        g.world().forEach<Customer>([&](Customer& k) { served |= k.GetingServed == 1 && k.LoadTimer > 1; });
        return served;
      },
      4000, "a guest being served");
}

void openFloorPanel(GalleryGame& g, int floor) {
  // Adding floorH per floor makes up for the floor's height in the tower, and the view must move
  // before the button's position is read for the tap.
  g.screen().y = 700 - (tower::totalHeight - tower::BotHeight + 160) + floor * tower::floorH;
  g.step(2);
  GoldDraw& gd = g.need<GoldDraw>("head-up holder");
  upgradeButton* b = g.world().find<upgradeButton>(gd.UpgradeButtonID[floor]);
  if (!b) throw std::runtime_error("no floor button");
  g.tap(b->x, b->y);
  g.stepUntil([&] { return floorPanel() && floorPanel()->State == Focus::Wait; }, 60, "the floor panel");
  g.step(20);
}

void openShop(GalleryGame& g, ShopTab tab) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.ShopUnlocked = 1;
    c.DailyRewardsUnlocked = 1;
    c.GoldCreditCardUnlocked = 1;
    c.TotalEURSpend = 25;
  });
  g.tap(boostersButton::homeX, boostersButton::homeY);
  g.step(3);
  // The sales tab gets no tap of its own because the shop is expected to open on it.
  if (tab != ShopTab::sales) g.tap(shopTabRow(tab)->buttonX, ShopTabRow::buttonY);
  g.step(10);
}

void attackOpen(Controller& c) {
  threeFloors(c);
  c.AttackLocked = 0;
  c.AttackIsUnlocked = 3;
  c.TutorialAttack = 0;
}

void fewBattlesFought(Controller& c) {
  attackOpen(c);
  c.TotalBattlesPlayed = 3;
  c.myCrownsRank = 7;
  c.myCrowns = 64;
  c.myActualCrowns = 664;
  c.myName = "Lobby Tester";
}

void electricityTutorialDue(Controller& c) {
  attackOpen(c);
  c.FirstLightningTutorial = 0;
  c.ElectricAttackTutorialVar = 1;
}

void enterFirstBattle(GalleryGame& g) {
  g.start([](Controller& c) {
    threeFloors(c);
    c.TutorialAttack = 1;
  });
  g.world().changeScene("EnemyHotel");
}

void openNamePanel(GalleryGame& g) {
  g.start(electricityTutorialDue);
  readTutorialBox<ElectricAttackTutorial>(g, "the first electricity box");
  readTutorialBox<ElectricAttackTutorial2>(g, "the second electricity box");
  // The panel can exist before it is at rest, so both its presence and its Phase are tested.
  g.stepUntil(
      [&] { return g.first<EnterYourNameTem>() && g.first<EnterYourNameTem>()->Phase == temParent::atRest; },
      120, "the name panel");
}

host::DesktopDialogs& openDesktopNameField(GalleryGame& g) {
  auto dialogs = std::make_unique<host::DesktopDialogs>(host::DesktopDialogs::Answering::typed);
  // Moving the pointer hands over ownership without moving the object, so d stays good while the
  // platform keeps these dialogs. They must be in place before the tap that asks for text.
  host::DesktopDialogs& d = *dialogs;
  g.t.g.platform().dialogs = std::move(dialogs);
  g.tap(EnterYourNameTem::homeX, 600);
  return d;
}

void typeOnDesktop(host::DesktopDialogs& d, const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, text);
  d.handle(e);
}

void dailyRewardReady(Controller& c) {
  threeFloors(c);
  c.DailyRewardsUnlocked = 1;
  c.CanReceiveDailyReward = 1;
  c.DailyRewardsReceived = 2;
}

void openDailyRewards(GalleryGame& g) {
  MasterDailysIcon& icon = g.need<MasterDailysIcon>("the daily-reward icon");
  g.tap(icon.x, icon.y);
  g.stepUntil([&] { return g.first<DailyRewardClaimButton>() && g.first<DailyRewardClaimButton>()->visible; },
              10, "the claim button");
  g.step(2);
}

void readyToRenovate(Controller& c) {
  threeFloors(c);
  c.Money = 5;
  c.MoneyMonada = 4;
  c.AchievementsUnlocked = 15;
  c.PrestigeButtonTutorial = 2;
}

void renovationUnderWay(Controller& c) {
  readyToRenovate(c);
  c.PrestigeBuilding[h] = 1;
  // 3:20 left of 4:59 is 200 of 299 seconds, so about a third of the time has passed.
  c.PrestigeHours[h] = 0, c.PrestigeMins[h] = 3, c.PrestigeSecs[h] = 20;
  c.PrestigeHoursMax[h] = 0, c.PrestigeMinsMax[h] = 4, c.PrestigeSecsMax[h] = 59;
}

void openRenovation(GalleryGame& g) {
  g.tap(renovationX, bottomBarY);
  g.step(20);
  // The result is dropped: the call is here to check that the tap opened the panel.
  g.need<PrestigeTem>("the renovation panel");
}

void openRunningRenovation(GalleryGame& g) {
  g.start(renovationUnderWay);
  openRenovation(g);
}

void openFinishedRenovation(GalleryGame& g) {
  g.start([](Controller& c) {
    readyToRenovate(c);
    // 2 stands for finished, where renovationUnderWay uses 1 for running.
    c.PrestigeBuilding[h] = 2;
  });
  openRenovation(g);
}

}  // namespace gallery
