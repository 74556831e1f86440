// What opening a floor unlocks, by the count of open floors above the ground.
#include "growth/building/green_build_tab.h"
#include "journey/daily_rewards/daily_master.h"
#include "journey/settings/build_timer_rate_ad_tem.h"
#include "journey/tutorials/floor_climb_tutorial.h"
#include "runtime/core/world.h"
#include "runtime/draw/view.h"
#include "shop/adverts/ad_manager.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/window/shop_buttons.h"
#include "state/controller.h"
#include "tower/hud/gold_draw.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {

constexpr int funSalesFirstTick = 3600;

void restartLeftSideIcons() {
  if (Vegas* v = rt::world().first<Vegas>()) v->restartLeftSideIcons();
}

struct FloorUnlock {
  int floors;                // the count of open floors above the ground it needs
  bool exact;                // only at exactly that count, else from it on
  double Controller::*flag;  // acts only while 0 and sets it to 1; nullptr: every time
  void (*effect)();
};

// In this order; a row without an effect only sets its flag, read by its own feature.
const FloorUnlock unlocks[] = {
    {1, false, nullptr, [] { Co().ShowTopUI = 1; }},
    {1, true, nullptr, [] { rt::world().create<FloorClimbTutorial1>(rt::screenMidX, 640, -55); }},
    {2, false, &Controller::GoldCreditCardUnlocked,
     [] {
       rt::world().create<CreditCardPopUp>(rt::screenMidX, 640, -57);
       restartLeftSideIcons();  // the card's left-side icon joins the row
     }},
    {2, false, &Controller::CanGetSkinsInChests, nullptr},
    {2, false, &Controller::ShopUnlocked,
     [] { rt::world().forEach<boostersButton>([](boostersButton& b) { b.unlockShopButton(); }); }},
    {2, false, &Controller::SuperSaleUnlocked,
     [] {
       if (GoldDraw* gd = rt::world().first<GoldDraw>()) gd->startSuperSale();
     }},
    {2, false, &Controller::DailyRewardsUnlocked,
     [] {
       Co().CanReceiveDailyReward = 1;
       if (DailyMaster* dm = rt::world().first<DailyMaster>()) dm->saveRewardDates();
       restartLeftSideIcons();
     }},
    {3, false, &Controller::RatedGame,
     [] { rt::world().create<BuildTimerRateAdTem>(rt::screenMidX, 640, -35); }},
    {3, false, &Controller::PiggyBankUnlocked, nullptr},
    {3, false, &Controller::FunSalesUnLocked,
     [] {
       restartLeftSideIcons();
       if (AdManager* am = rt::world().first<AdManager>()) am->tickFunSalesIn(funSalesFirstTick);
     }},
};

}  // namespace

void greenBuildTab::unlockByFloorCount() {
  Controller& c = Co();
  const double floors = c.curFloors[tower::liveHotel];
  for (const FloorUnlock& u : unlocks) {
    if (u.exact ? floors != u.floors : floors < u.floors) continue;
    if (u.flag) {
      if (c.*u.flag != 0) continue;
      c.*u.flag = 1;
    }
    if (u.effect) u.effect();
  }
}
