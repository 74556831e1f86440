/*
 * Runs the play screen's advert and offer clocks, one timer slot for each. onCreate arms the
 * slots, some only when the saved state calls for them, and a slot that its handler does not arm
 * again stops. The catch-up methods work apart from the timers: each takes the seconds left for it
 * in TotalSecsGone or TotalSecsGone_FunSales. Those are zeroed in onCreate, so they must be filled
 * after creation and before the call.
 */
#include "shop/adverts/ad_manager.h"

#include <cmath>

#include "growth/marketing/campaign_kind.h"
#include "journey/left_row/left_side_icons.h"
#include "runtime/core/world.h"
#include "shop/ad_multiplier/three_times_ad.h"
#include "shop/adverts/ad_tem_parent.h"
#include "shop/adverts/rewarded_video.h"
#include "shop/chests/vip_customer_ad.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/mini_boosts/campaign_ad_draw.h"
#include "shop/mini_boosts/mini_boosts_controll.h"
#include "shop/sales/fun_sales_tem.h"
#include "state/controller.h"
#include "tower/common/second_countdown.h"
#include "tower/play/tower_geometry.h"

namespace {
constexpr double funSalesHours = 1, funSalesMinutes = 59;
}  // namespace

void AdManager::onCreate() {
  TotalSecsGone = TotalSecsGone_FunSales = 0;
  FlashAdCd = flashSeconds;
  ExpireAdCd = expireSeconds;
  holdPremiumCampaignSound();
  arm(pollRewardedVideo, firstPoll);
  arm(resumeAdMultiplierTick, resumeTickFrames);
  arm(spawnVipCustomer, firstVipCheck);
  if (Co().FunSalesUnLocked == 1) arm(tickFunSales, minuteFrames);
  if (Co().PremiumCampaignOn != 1) return;
  if (!rt::world().first<CampaignAdDraw>()) rt::world().create<CampaignAdDraw>(0, 0, 0);
  arm(tickPremiumCampaign, 2);
}

void AdManager::onTimer(int slot) {
  switch (slot) {
    case tickPremiumCampaign:
      // A false result ends the chain: the slot is not armed again and the campaign's timer icon
      // is removed.
      if (stepPremiumCampaign()) {
        arm(tickPremiumCampaign, secondFrames);
        return;
      }
      rt::world().destroyAll<CampaignAdDraw>();
      break;
    case pollRewardedVideo: pollVideo(); break;
    case resumeAdMultiplierTick: resumeMultiplierTick(); break;
    case spawnVipCustomer:
      bringVipCustomer();
      arm(spawnVipCustomer, vipCheckEvery);
      break;
    case tickFunSales:
      funSalesMinute();
      arm(tickFunSales, minuteFrames);
      break;
    default: break;
  }
}

void AdManager::pollVideo() {
  const bool panelOpen = rt::world().count<AdTemParent>() > 0;
  // Called on each poll, panel or not, because scr_checkVideo itself asks for a load when no video
  // is ready.
  const bool ready = scr_checkVideo();
  arm(pollRewardedVideo, ready && !panelOpen ? readyPoll : pollSoon);
}

void AdManager::resumeMultiplierTick() {
  if (Co().CurrentAdMultiplier <= 1) return;
  if (auto* m = rt::world().first<miniBoostsControll>()) m->tickAdMultiplierIn(firstMinuteFrames);
}

// The offer is only put up when its video can be shown; otherwise this asks for one.
void AdManager::bringVipCustomer() {
  const Controller& c = Co();
  if (c.CompletedFirstTutorial != 1 || c.curFloors[tower::liveHotel] < 1) return;
  // The video test stands last because it can ask for a load; an offer already on screen needs
  // none.
  if (rt::world().first<VipCustomerAD>() || !scr_checkVideo()) return;
  rt::world().create<VipCustomerAD>(0, 0, VipCustomerAD::homeDepth);
}

void AdManager::funSalesMinute() {
  Controller& c = Co();
  c.FunSalesMins -= 1;
  // The minutes borrow from the hour: 1 h 0 min becomes 0 h 59 min. From 0 h 0 min the hours reach
  // -1, which is what starts the new period below.
  if (c.FunSalesMins < 0) {
    c.FunSalesMins = 59;
    c.FunSalesHours -= 1;
  }
  if (c.FunSalesHours < 0) refreshFunSales();
}

// Ended or not, the multiplier's time is saved: an end left unsaved would turn it on
// again at the next start, the time away already stamped as counted.
void AdManager::catchUpAdMultiplier() {
  Controller& c = Co();
  const double away = TotalSecsGone;
  // Cleared at once, so a second call cannot take the same seconds off again.
  TotalSecsGone = 0;
  if (tower::takeSecondsAway(
          {c.CurrentAdMultiplierHours, c.CurrentAdMultiplierMins, c.CurrentAdMultiplierSecs}, away)) {
    c.CurrentAdMultiplier = 1;
    rt::world().forEach<threeTimesAd>([](threeTimesAd& icon) { icon.refreshAdMultiplierIcon(); });
  }
  c.Saving();
}

// Only whole minutes count, and a clock set back takes none; a period standing at
// 0 h 0 min ends whatever the time away.
void AdManager::catchUpFunSales() {
  Controller& c = Co();
  const double away = TotalSecsGone_FunSales;
  TotalSecsGone_FunSales = 0;
  // 125 seconds away count as 2 minutes and the odd 5 are dropped; a value that is not finite
  // counts as 0.
  const double minutes = std::isfinite(away) && away > 0 ? std::floor(away / 60) : 0;
  const double left = c.FunSalesHours * 60 + c.FunSalesMins - minutes;
  // Written as a negation so that a NaN in the stored period also starts a new one.
  if (!(left > 0)) {
    refreshFunSales();
    return;
  }
  // Split back into hours and minutes: 1 h 30 min less 45 minutes leaves 45, stored as 0 h 45 min.
  c.FunSalesHours = std::floor(left / 60);
  c.FunSalesMins = left - c.FunSalesHours * 60;
  c.Saving();
}

void AdManager::refreshFunSales() {
  Controller& c = Co();
  c.FunSalesHours = funSalesHours;
  c.FunSalesMins = funSalesMinutes;
  // Slots are numbered from 1. They are cleared before the button is told to refill them.
  for (int slot = 1; slot <= funSaleSlots; ++slot) c.FunSaleSet[slot] = 0;
  rt::World& w = rt::world();
  if (FunSalesButton* button = w.first<FunSalesButton>()) button->refillFunSaleSlots();
  if (funSalesTem* window = w.first<funSalesTem>()) {
    w.forEach<InstantShopTem>([](InstantShopTem& shop) { shop.closePanel(); });
    window->RefreshDealsState = 1;
    window->closePanel();  // one fresh window with the new deals in its place
  }
  c.Saving();
}
