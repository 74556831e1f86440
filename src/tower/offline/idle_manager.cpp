/*
 * Carries an offline report from its opening to its payout. Creation notes the running income
 * factors and arms frame timers; the report then cuts the absence to the limit, prices it and
 * books the result as pending offline money. A later timer hands the time away to the countdown
 * owners, and collecting moves the pending money into the cash and removes the panel. The order
 * matters: the snapshot and the pricing must come before the hand-out, because catching up changes
 * the timers and multipliers they read. TotalSecsGone holds the cut time, TotalSecsGoneTimers the
 * whole.
 */
#include "tower/offline/idle_manager.h"

#include <algorithm>
#include <cmath>

#include "growth/building/building_draw.h"
#include "growth/manager/manager_hire_button.h"
#include "growth/renovation/prestige_button.h"
#include "inventory/boosting_booth.h"
#include "journey/left_row/left_side_icons.h"
#include "presentation/art_suk.h"
#include "presentation/bottom_icons.h"
#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/adverts/ad_manager.h"
#include "shop/adverts/idle_ad_button.h"
#include "shop/window/shop_buttons.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/tiered_routines.h"
#include "state/time_away.h"
#include "tower/guests/coin.h"
#include "tower/guests/play_controll.h"
#include "tower/hud/gold_draw.h"
#include "tower/offline/income_boost_tem.h"
#include "tower/offline/offline_events.h"
#include "tower/offline/triple_idle_button.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {
constexpr double panelDepth = -32, liftedDepth = -48, restDepth = -40;
constexpr int coinsOnCollect = 6;
constexpr double coinX = rt::screenMidX, coinY = 550, coinDepth = -27;
constexpr double electricityShare = 0.5;
// The bar and its two times lie inside the panel's frame.
constexpr double barX = 70, barY = 821, barHeight = 35;
// Both texts sit 10 inside the ends of the full bar, which spans x 70 to 650.
constexpr double awayTextX = 80, limitTextX = 640, barTextY = 827;
// Left-aligned, clear of the panel's border.
constexpr double warningX = 80, warningY = 745;

// Hours added to the limit; a damaged value adds none rather than shrinking the limit.
double extraHours(double h) { return std::isfinite(h) && h > 0 ? h : 0; }

template <class Owner>
Owner* owner() {
  return rt::world().first<Owner>();
}

// TimeAwayHandOff: each countdown owner gets the seconds in its field and catches up.
struct HandOff {
  bool capped;  // the seconds cut to the offline limit, else the whole time away
  void (*give)(double seconds);
};
// An entry whose owner is not in the scene, or whose feature flag is not 1, does nothing. The
// construction alone gets the capped seconds; the other countdowns run on for the whole absence.
constexpr HandOff handOffs[] = {
    {true,
     [](double s) {
       if (auto* o = owner<BuildingDraw>()) {
         o->TotalSecsGone = s;
         o->catchUpConstruction();
       }
     }},
    {false,
     [](double s) {
       if (Co().PrestigeBuilding[tower::liveHotel] != 1) return;
       if (auto* o = owner<PrestigeButton>()) {
         o->TotalSecsGone = s;
         o->catchUpRenovation();
       }
     }},
    {false,
     [](double s) {
       if (Co().StarterPackOn != 1) return;
       if (auto* o = owner<StarterPackIcon>()) {
         o->TotalSecsGone = s;
         o->catchUpStarterPackTimer();
       }
     }},
    {false,
     [](double s) {
       if (auto* o = owner<boostingBooth>()) {
         o->TotalSecsGone = s;
         o->catchUpBoosters();
       }
     }},
    {false,
     [](double s) {
       if (Co().SeasonPassOn != 1) return;
       if (auto* o = owner<GoldDraw>()) {
         // The season and the gold card share one owner but have a field each. The catch-up reads
         // its field and sets it back to 0, so the seconds must be stored before the call.
         o->TotalSecGoneSeason = s;
         o->catchUpSeasonTimer();
       }
     }},
    {false,
     [](double s) {
       if (auto* o = owner<AdManager>()) {
         o->TotalSecsGone = s;
         o->catchUpAdMultiplier();
       }
     }},
    {false,
     [](double s) {
       if (Co().GoldCreditCardOn != 1) return;
       if (auto* o = owner<GoldDraw>()) {
         o->TotalSecsGone = s;
         o->catchUpGoldCardTimer();
       }
     }},
    {false,
     [](double s) {
       if (Co().FunSalesUnLocked != 1) return;
       if (auto* o = owner<AdManager>()) {
         o->TotalSecsGone_FunSales = s;
         o->catchUpFunSales();
       }
     }},
};

void restyleManagerTab() {
  ParticleRestyle tab;
  tab.picture = Co().GeneralManagerLv >= 1 ? spr_managerTabOn : spr_managerTab;
  restyleParticleType(Art().ManagerTabP, tab);
}

// Looks the instance up by id, so one that has already gone is passed over.
template <class T>
void destroyById(rt::InstanceId id) {
  if (T* t = rt::world().find<T>(id)) t->destroy();
}
}  // namespace

// Made at the start of Play, before the kiosk's first tick: the saved timers are the
// ones the player left.
void IdleManager::onCreate() {
  leftWith_ = awayFactorsNow();
  depth = panelDepth;
  State = Focus::Wait;
  setLayerDepths(liftedDepth);
  setMainScreenState(Focus::Busy);
  restyleManagerTab();
  arm(showPictures, 2);
  // The opener starts the report at frame 2, so the strings are filled before drawing begins at
  // frame 5.
  arm(showTexts, 5);
  arm(createButtons, 17);
}

void IdleManager::onTimer(int slot) {
  switch (slot) {
    case showPictures: PicturesShow = 1; break;
    case beginIdleReport: startReport(); break;
    case showTexts: TemsShow = 1; break;
    case createButtons: createReportButtons(); break;
    case handOutTimer: handOutTimeAway(); break;
    // The slots of the base panel share this handler and must be passed on, or its own timers
    // would do nothing.
    default: FocusPanel::onTimer(slot);
  }
}

void IdleManager::onStep() {
  if (PicturesShow == 0) return;
  emitParticles(Art().SnameM30, rt::screenMidX, 640, Art().IdleBackgroundP);
  emitParticles(Art().SnameM31, rt::screenMidX, 865, Art().ManagerTabP);
}

// The earnings use the boosters and the advert multiplier as they stood when the player
// left, each for the time it had left: the countdowns catch up 20 frames later.
void IdleManager::startReport() {
  raiseRefreshGoldPerMinute();
  TotalSecsGone = heldTimeAway(TotalSecsGone);
  // Copied before computeIdleEarnings cuts TotalSecsGone: the time texts, the warning, the bar and
  // the hand-out need the uncut time.
  TotalSecsGoneTimers = TotalSecsGone;
  arm(handOutTimer, 20);

  // Each part is what the larger ones leave over: 93784 seconds give 1 day, 2 hours, 3 minutes and
  // 4 seconds.
  const double t = TotalSecsGoneTimers;
  DaysGone = std::floor(t / 86400);
  HoursGone = std::floor((t - DaysGone * 86400) / 3600);
  MinsGone = std::floor((t - DaysGone * 86400 - HoursGone * 3600) / 60);
  SecsGone = t - DaysGone * 86400 - HoursGone * 3600 - MinsGone * 60;
  DaysGoneTxt = timePartText(DaysGone, "d ");
  HoursGoneTxt = timePartText(HoursGone, "h ");
  MinsGoneTxt = timePartText(MinsGone, "m ");
  SecsGoneTxt = timePartText(SecsGone, "s");

  computeIdleEarnings();
  rewardText = tieredText(myPrice, myPriceMonada);
  Controller& c = Co();
  // The earnings wait apart from the cash, so that boosts can still add to them before the
  // collect.
  scr_addIdleMoney(c.IdleMoney, c.IdleMoneyMonada, myPrice, myPriceMonada);
  if (paysTheHold) {  // saved below together with the earnings
    c.IdleManagerHold = 0;
    c.TotalSecsGoneHold = 0;
  }
  // Runs after the pricing, so the seconds are already cut to the limit: 2 per second over 3600
  // seconds gives 3600. Power at or above its limit is left alone, since the cap below would
  // otherwise lower it.
  const double gain = c.ElectricityPerSec * TotalSecsGone * electricityShare;
  if (gain > 0 && c.ElectricPower < c.ElectricLimit)
    c.ElectricPower = std::min(c.ElectricPower + gain, c.ElectricLimit);
  c.Saving();
}

void IdleManager::computeIdleEarnings() {
  const Controller& c = Co();
  // With 3 hours from the manager and 1 extra hour the limit is 7200 + 10800 + 3600 = 21600
  // seconds, 6 hours.
  LimitSeconds = baseLimitSeconds + 3600 * extraHours(c.GeneralManagerOfflineTime) +
                 3600 * extraHours(c.ExtraHoursOffline);
  // The cut is made in place, so a later call with a higher limit does not bring the lost seconds
  // back.
  if (TotalSecsGone > LimitSeconds) TotalSecsGone = LimitSeconds;
  if (!priced_) {
    priced_ = true;
    const playControll* pc = rt::world().first<playControll>();
    // The current badge and multiplier stand for what GoldMin already contains. They agree with
    // the snapshot only until the hand-out, one more reason to price just once.
    const double minutes = awayIncomeMinutes(leftWith_, TotalSecsGone, c.MultiBadge, c.CurrentAdMultiplier);
    TieredAmount pay{pc ? pc->GoldMin * minutes : 0, pc ? pc->GoldMinMonada : 0};
    tieredNormaliseUp(pay);
    tieredNormaliseDown(pay);  // the stretches after a booster ended pay far less
    // A broken or negative price becomes 0 at tier 0, because it is about to be added to saved
    // money.
    if (!std::isfinite(pay.value) || pay.value < 0) pay = {};
    myPrice = pay.value;
    myPriceMonada = pay.tier;
  }
  // The limit has no day part, so 108000 seconds read as 30 hours.
  HoursGoneMax = std::floor(LimitSeconds / 3600);
  MinsGoneMax = std::floor((LimitSeconds - HoursGoneMax * 3600) / 60);
  SecsGoneMax = LimitSeconds - HoursGoneMax * 3600 - MinsGoneMax * 60;
  HoursGoneMaxTxt = timePartText(HoursGoneMax, "h ");
  MinsGoneMaxTxt = timePartText(MinsGoneMax, "m ");
  SecsGoneMaxTxt = timePartText(SecsGoneMax, "s");
  restyleManagerTab();
}

void IdleManager::handOutTimeAway() {
  const double full = heldTimeAway(TotalSecsGoneTimers);
  // Needs startReport to have set both times. After 10 hours away with a 2-hour limit, the
  // construction gets 7200 seconds and the rest 36000.
  for (const HandOff& h : handOffs) h.give(h.capped ? std::min(TotalSecsGone, full) : full);
}

void IdleManager::addReportEarnings(double k) {
  Controller& c = Co();
  // k counts extra payments on top of the one already booked: k = 2 makes the pending share three
  // times the report's price and takes BoostFactor from 1 to 3. Only the value is scaled; the tier
  // is passed as it is.
  scr_addIdleMoney(c.IdleMoney, c.IdleMoneyMonada, myPrice * k, myPriceMonada);
  BoostFactor += k;
}

void IdleManager::createReportButtons() {
  rt::World& w = rt::world();
  auto* close = w.create<X_Button2>(650, 205, panelDepth);
  close->depth = panelDepth;
  close->specialID = id;
  // Ids are kept rather than pointers, as a button may be gone before the panel closes.
  myXButton = close->id;
  myAdButton = w.create<IdleAdButton>(IdleAdButton::homeX, IdleAdButton::homeY, IdleAdButton::homeDepth)->id;
  myTripleButton = w.create<TripleIdleButton>(TripleIdleButton::homeX, TripleIdleButton::homeY,
                                              TripleIdleButton::homeDepth)
                       ->id;
  myHireButton = w.create<ManagerHireButton>(ManagerHireButton::homeX, ManagerHireButton::homeY,
                                             ManagerHireButton::homeDepth)
                     ->id;
}

void IdleManager::collectIdleMoney() {
  // Closing the panel leads here too; a panel already destroyed must not throw coins or announce
  // its end a second time.
  if (destroyed()) return;
  rt::World& w = rt::world();
  for (int i = 0; i < coinsOnCollect; ++i) w.create<Coin>(coinX, coinY, coinDepth);
  Controller& c = Co();
  // Copied before the pending amount is zeroed, since the boost panel below still has to show or
  // use it.
  const TieredAmount paid{c.IdleMoney, c.IdleMoneyMonada};
  // Pays everything pending, boosts included, and not just this report's price.
  scr_addMoney(c.Money, c.MoneyMonada, c.IdleMoney, c.IdleMoneyMonada);
  c.IdleMoney = 0;
  c.IdleMoneyMonada = 0;
  c.Saving();
  w.forEach<TowerControll>([](TowerControll& t) { t.refreshMoneyText(); });

  // The buttons are instances of their own and would outlive the panel if not destroyed here.
  destroyById<ManagerHireButton>(myHireButton);
  destroyById<X_Button2>(myXButton);
  destroyById<IdleAdButton>(myAdButton);
  destroyById<TripleIdleButton>(myTripleButton);
  w.forEach<BottomIcons>([](BottomIcons& b) { b.replayIconPopIn(); });

  // Until the first tutorial is completed neither follow-up happens. After it, an unboosted report
  // announces its end at once, while a boosted one opens the boost panel instead.
  if (c.CompletedFirstTutorial == 1) {
    if (IncomeBoosted == 0) {
      w.emit(OfflineReportGone{});
    } else {
      auto* boosted = w.create<IncomeBoostTem>(0, 0, 0);
      boosted->Factor = BoostFactor;
      boosted->Paid = paid;
    }
  }
  setLayerDepths(restDepth);
  destroy();
}

// The tower layer draws the money box: it and the gem counter stay above the panel.
void IdleManager::setLayerDepths(double d) {
  rt::World& w = rt::world();
  w.forEach<TowerControll>([d](TowerControll& t) { t.depth = d; });
  w.forEach<ShopButton>([d](ShopButton& s) { s.depth = d; });
}

void IdleManager::onDraw(rt::Draw& d) {
  if (TemsShow == 0) return;
  const Controller& c = Co();
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  // Outlined, as the panel's other figures: plain black reads poorly on its blue.
  draw_outline2(d, drawCountIcon(d, Counts::cash, 365, 392, rewardText), 392, rewardText, rt::Colour::white);
  d.setHalign(rt::HAlign::left);
  draw_outline2(d, 443, 456, "x" + realText(c.IdleCashMultiplier * c.Card_IdleBoost), rt::Colour::magenta);
  d.setFont(Font::font18);
  // The warning is only for an absence the limit cut short.
  if (TotalSecsGoneTimers > LimitSeconds)
    draw_outline2(
        d, warningX, warningY,
        "You have been away for " + awayText() + " but your #hotel can only stay open for " + limitText(),
        rt::Colour::red);
  // One hour away under a 4-hour limit fills a quarter, 145 of 580. A longer absence than the
  // limit stops at the full width, and a limit of 0 draws an empty bar instead of dividing by it.
  const double shown = LimitSeconds > 0 ? std::min(TotalSecsGoneTimers, LimitSeconds) / LimitSeconds : 0;
  d.spriteStretched(spr_idleGreenBar, 0, {barX, barY, barWidth * shown, barHeight});
  // On the green fill, and past it on the panel: an outline reads on both.
  draw_outline2(d, awayTextX, barTextY, awayText(), rt::Colour::white);
  d.setHalign(rt::HAlign::right);
  draw_outline2(d, limitTextX, barTextY, limitText(), rt::Colour::white);
  d.setHalign(rt::HAlign::center);
}
