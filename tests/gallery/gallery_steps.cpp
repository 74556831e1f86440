#include "gallery/gallery_steps.h"

#include "growth/renovation/prestige_tem.h"
#include "shop/shop_buttons.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/guests/customer.h"
#include "tower/hud/gold_draw.h"

namespace gallery {

void placeFloor(Controller& c, int f, double level, double bar, double limit, double next, double stars,
                double tier) {
  c.FloorTotalLevel[h][f] = level;
  c.StructuresFloorBar[h][f] = bar;
  c.StructuresFloorBarLimit[h][f] = limit;
  c.FloorTotalLevelNext[h][f] = next;
  c.FloorStars[h][f] = stars;
  c.BronzeTemLevel[h][f] = tier;
}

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
  c.Money = 250;
  c.MoneyMonada = 3;
}

void waitForAServedGuest(GalleryGame& g) {
  g.stepUntil(
      [&] {
        bool served = false;
        g.world().forEach<Customer>([&](Customer& k) { served |= k.GetingServed == 1 && k.LoadTimer > 1; });
        return served;
      },
      4000, "a guest being served");
}

void openFloorPanel(GalleryGame& g, int floor) {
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
  if (tab != ShopTab::sales) g.tap(shopTabRow(tab)->buttonX, ShopTabRow::buttonY);
  g.step(10);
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
  c.PrestigeHours[h] = 0, c.PrestigeMins[h] = 3, c.PrestigeSecs[h] = 20;
  c.PrestigeHoursMax[h] = 0, c.PrestigeMinsMax[h] = 4, c.PrestigeSecsMax[h] = 59;
}

void openRenovation(GalleryGame& g) {
  g.tap(renovationX, bottomBarY);
  g.step(20);
  g.need<PrestigeTem>("the renovation panel");
}

void openRunningRenovation(GalleryGame& g) {
  g.start(renovationUnderWay);
  openRenovation(g);
}

void openFinishedRenovation(GalleryGame& g) {
  g.start([](Controller& c) {
    readyToRenovate(c);
    c.PrestigeBuilding[h] = 2;
  });
  openRenovation(g);
}

}  // namespace gallery
