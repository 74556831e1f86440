// The global countdowns of the head-up display holder: the super sale, the gold credit card
// and the season pass.
#include <algorithm>

#include "attack/electric/electric_icon.h"
#include "growth/marketing/marketing_button.h"
#include "growth/renovation/prestige_button.h"
#include "inventory/boosting_booth_icon.h"
#include "journey/achievements/achievement_icon.h"
#include "journey/left_row/left_side_icons.h"
#include "journey/season_pass/season_items.h"
#include "journey/season_pass/season_pass_tem.h"
#include "journey/season_pass/season_rewards_button.h"
#include "presentation/art_suk.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/offers/most_popular_sale.h"
#include "shop/sales/super_sale.h"
#include "shop/window/shop_buttons.h"
#include "state/controller.h"
#include "tower/hud/gold_draw.h"
#include "tower/hud/minute_countdown.h"

namespace {

constexpr int secondFrames = 60;

tower::MinuteCountdown goldCard(Controller& c) {
  return {c.GoldCreditCardDays, c.GoldCreditCardHours, c.GoldCreditCardMins};
}
tower::MinuteCountdown season(Controller& c) {
  return {c.SeasonPassDays, c.SeasonPassHours, c.SeasonPassMins};
}

void setCountdown(tower::MinuteCountdown t, double days, double hours, double mins) {
  t.days = days;
  t.hours = hours;
  t.mins = mins;
}

template <class Kind>
void givePicture(bool gold, int goldPicture, int plainPicture) {
  rt::world().forEach<Kind>([&](Kind& k) { k.sprite_index = gold ? goldPicture : plainPicture; });
}

// Buttons made while the card ran keep their gold pictures until told: an end turns them back.
void dressButtons(bool gold) {
  givePicture<boostersButton>(gold, spr_shopIconGold, spr_shopIcon);
  givePicture<BoostingBoothIcon>(gold, spr_boosthBoothIconGold, spr_boostingBoothIcon);
  givePicture<marketingButton>(gold, spr_marketingIconGold, spr_marketingButton);
  givePicture<ElectricIcon>(gold, spr_electricIconGold, spr_electricIcon);
  givePicture<AchievementIcon>(gold, spr_achievementsIconGold, spr_achievementsIcon);
  givePicture<PrestigeButton>(gold, spr_prestigeIconGold, spr_prestigeIcon);
}

void restyleBars(bool gold) {
  ParticleRestyle bar;
  bar.picture = gold ? spr_bottomBarGold : spr_bottomBar;
  restyleParticleType(Art().BottomUI, bar);
}

}  // namespace

void GoldDraw::startSuperSale() { scr_superSaleSet(); }

// A sale lasts 1800 ticks of play-screen time; time away does not count.
void GoldDraw::countSuperSale() {
  countSuperSaleSecond();
  arm(tickSuperSale, secondFrames);
}

void GoldDraw::applyGoldCardState() {
  Controller& c = Co();
  if (c.GoldCreditCardOn == 1) {
    c.CreditCardElectricRegen = 2;
    // Only play time counts: neither a start nor a purchase takes a minute off, and a
    // minute already running goes on.
    if (!armed(tickGoldCard)) arm(tickGoldCard, minuteFrames);
    restyleBars(true);
    dressButtons(true);
    return;
  }
  c.CreditCardElectricRegen = 1;
  // A card that is off keeps no clock: a fresh one bought later in the scene gets its full time.
  disarm(tickGoldCard);
  setCountdown(goldCard(c), 29, 23, 59);
  rt::world().forEach<GoldCreditCardMiniAd>([](GoldCreditCardMiniAd& i) { i.refreshGoldCardMiniAd(); });
  // A card run out under the open sales tab: its button offers the card again.
  rt::world().forEach<MostPopularSaleButton>([](MostPopularSaleButton& b) {
    if (b.idd == SalesCardId::goldCreditCard) b.refreshGoldCardBuyButton();
  });
  restyleBars(false);
  dressButtons(false);
}

void GoldDraw::countGoldCard() {
  Controller& c = Co();
  if (tower::takeMinuteOff(goldCard(c))) {
    c.GoldCreditCardOn = 0;
    applyGoldCardState();
    c.Saving();
    return;
  }
  arm(tickGoldCard, minuteFrames);
}

void GoldDraw::catchUpGoldCardTimer() {
  Controller& c = Co();
  const double away = TotalSecsGone;
  TotalSecsGone = 0;
  if (tower::takeTimeAway(goldCard(c), away)) {
    c.GoldCreditCardOn = 0;
    applyGoldCardState();
  } else {
    c.Saving();
  }
}

// The tick does not save: the values reach the file with the next save.
void GoldDraw::countSeasonPass() {
  if (tower::takeMinuteOff(season(Co()))) startNewSeason();
  arm(tickSeasonPass, minuteFrames);
}

void GoldDraw::catchUpSeasonTimer() {
  Controller& c = Co();
  const double away = TotalSecGoneSeason;
  TotalSecGoneSeason = 0;
  if (tower::takeTimeAway(season(c), away))
    startNewSeason();
  else
    c.Saving();
}

// A new season opens with no tier: its tiers come from its own stars, and its premium items
// are rolled and saved at once, so no box can show or grant the last season's rewards.
void GoldDraw::startNewSeason() {
  Controller& c = Co();
  c.SeasonStars = 0;
  c.TotalSeasonStars = 0;
  const int tiers = int(std::clamp(c.TotalSeasonRewards, 0.0, double(seasonTiers)));
  for (int t = 1; t <= tiers; ++t) {
    c.SeasonPassRewardGot[t] = 0;
    c.GoldSeasonPassRewardGot[t] = 0;
  }
  c.RewardTiersUnlocked = seasonTiersUnlocked(c);
  setCountdown(season(c), 1, 23, 59);
  rollSeasonPremiumRewards();

  rt::World& w = rt::world();
  w.forEach<SeasonRewardsButton>([](SeasonRewardsButton& b) { b.refreshSeasonTiers(); });
  seasonPassTem* panel = w.first<seasonPassTem>();
  if (!panel) return;
  if (CreditCardPopUp* offer = w.first<CreditCardPopUp>()) {
    offer->BrutalDestroy = 1;
    offer->closePanel();
  }
  w.destroyAll<SeasonRewardsButton>();
  w.create<SeasonRewardsButton>(x, y, 0);
  panel->closePanel();
}
