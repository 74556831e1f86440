// The head-up display: the money text, the compact top bar, the box bumps, the global
// countdowns of the super sale, the gold credit card and the season pass with their
// catch-ups after an absence, the raids panel launch and the shield text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "attack/raids/got_attacked_tem.h"
#include "growth/renovation/prestige_button.h"
#include "harness/saved_entries.h"
#include "harness/timer_test_access.h"
#include "journey/achievements/achievement_icon.h"
#include "journey/season_pass/season_pass_tem.h"
#include "journey/season_pass/season_rewards_button.h"
#include "presentation/art_suk.h"
#include "presentation/sprite_table.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/window/shop_buttons.h"
#include "state/amount_text.h"
#include "tower/hud/gold_draw.h"
#include "tower/tower_game.h"

namespace {

constexpr int minute = 3600;

GoldDraw& hud(TowerGame& t) { return *t.g.world().first<GoldDraw>(); }

std::optional<std::string> saved(TowerGame& t, const std::string& key) {
  return savedText(t.g.saveFileText(), key);
}

struct Dhm {
  double d, h, m;
  bool operator==(const Dhm&) const = default;
};
Dhm card() { return {Co().GoldCreditCardDays, Co().GoldCreditCardHours, Co().GoldCreditCardMins}; }
Dhm seasonLeft() { return {Co().SeasonPassDays, Co().SeasonPassHours, Co().SeasonPassMins}; }
void setCard(Controller& c, Dhm v) {
  c.GoldCreditCardDays = v.d;
  c.GoldCreditCardHours = v.h;
  c.GoldCreditCardMins = v.m;
}
void setSeason(Controller& c, Dhm v) {
  c.SeasonPassDays = v.d;
  c.SeasonPassHours = v.h;
  c.SeasonPassMins = v.m;
}

}  // namespace

TEST(TopBar, MoneyTextFollowsEveryPaymentAndIsWhatTheBoxShows) {
  TowerGame t;
  t.start([](Controller& c) {
    c.Money = 1.5;
    c.MoneyMonada = 1;
  });
  EXPECT_EQ(t.screen().moneyText(), "1.5 m");
  Co().scr_payMoney(600000, 0);
  EXPECT_EQ(t.screen().moneyText(), "900,000");
  t.g.step();
  EXPECT_TRUE(t.g.drewText("900,000"));
  Co().scr_addMoney(2, 1);
  t.g.step();
  EXPECT_EQ(t.screen().moneyText(), "2.9 m");
  EXPECT_TRUE(t.g.drewText("2.9 m"));
}

// With the shield box on, the money box moves 70 points right and the gem counter 27 points,
// once, whether the box was on at the start or came on during the scene.
TEST(TopBar, CompactLayoutShiftsTheGemCounterExactlyOnce) {
  TowerGame t;
  t.start([](Controller& c) { c.ShieldUIIsOn = 1; });
  EXPECT_EQ(t.screen().CoinExtraPosX, 70);
  EXPECT_EQ(t.g.world().first<ShopButton>()->x, 627);

  t.start([](Controller& c) { c.ShieldUIIsOn = 0; });
  EXPECT_EQ(t.screen().CoinExtraPosX, 0);
  Co().ShieldUIIsOn = 1;
  t.screen().compactTopHud();
  t.screen().compactTopHud();
  EXPECT_EQ(t.screen().CoinExtraPosX, 70);
  EXPECT_EQ(t.g.world().first<ShopButton>()->x, 627);
  hud(t).ShieldTimerTxt = "none";
  t.g.step();
  EXPECT_TRUE(t.g.drewText("none"));
}

TEST(TopBar, GemBoxRisesTwoFourFourTwoAndSettlesLitUntilThen) {
  TowerGame t;
  t.start();
  GoldDraw& gd = hud(t);
  gd.restartGemBump();
  std::vector<double> offsets;
  for (int run = 0; run < 5; ++run) {
    t.g.step(2);
    offsets.push_back(gd.GemBaseBonusY);
    EXPECT_EQ(t.screen().GemBackSpr, run < 4 ? spr_gemBoxLit : spr_gemBox);
  }
  EXPECT_EQ(offsets, (std::vector<double>{-2, -4, -4, -2, 0}));
  EXPECT_EQ(gd.GemBaseMotionPhase, 3);
}

TEST(TopBar, SharedPulseSwingsBetweenItsBounds) {
  TowerGame t;
  t.start();
  double low = 2, high = 0;
  for (int i = 0; i < 200; ++i) {
    t.g.step();
    low = std::min(low, hud(t).SignSize);
    high = std::max(high, hud(t).SignSize);
  }
  EXPECT_NEAR(low, 0.93, 0.0071);
  EXPECT_NEAR(high, 1.07, 0.0071);
}

TEST(SuperSale, CountsPlaySecondsAndStartsTheNextSaleAtOnce) {
  TowerGame t;
  t.start([](Controller& c) {
    c.SuperSaleUnlocked = 1;
    c.SuperSaleSet = 0;
  });
  EXPECT_EQ(Co().SuperSaleSet, 1);
  EXPECT_EQ(Co().SuperSaleMins, 29);
  EXPECT_EQ(Co().SuperSaleSecs, 59);
  EXPECT_EQ(saved(t, "SuperSaleSet"), "1");
  t.g.step(60);
  EXPECT_EQ(Co().SuperSaleSecs, 58);
  t.g.step(60);
  EXPECT_EQ(Co().SuperSaleSecs, 57);

  // The last second of a sale: the next one begins with a fresh 29:59.
  Co().SuperSaleMins = 0;
  Co().SuperSaleSecs = 0;
  t.g.step(60);
  EXPECT_EQ(Co().SuperSaleSet, 1);
  EXPECT_EQ(Co().SuperSaleMins, 29);
  EXPECT_EQ(Co().SuperSaleSecs, 59);
  t.g.step(60);
  EXPECT_EQ(Co().SuperSaleSecs, 58);
}

TEST(SuperSale, LockedSaleNeitherStartsNorCounts) {
  TowerGame t;
  t.start([](Controller& c) {
    c.SuperSaleUnlocked = 0;
    c.SuperSaleSet = 0;
    c.SuperSaleSecs = 30;
  });
  t.g.step(180);
  EXPECT_EQ(Co().SuperSaleSet, 0);
  EXPECT_EQ(Co().SuperSaleSecs, 30);
}

// A card bought during the scene turns the bottom bar and the buttons gold; its first
// minute passes a full minute after the purchase, and buying again does not start it over.
TEST(GoldCard, BoughtInTheSceneTurnsTheBarAndButtonsGold) {
  TowerGame t;
  t.start([](Controller& c) { c.GoldCreditCardOn = 0; });
  rt::World& w = t.g.world();
  EXPECT_EQ(Co().CreditCardElectricRegen, 1);
  EXPECT_EQ(w.particles().type(Art().BottomUI).picture, spr_bottomBar);
  Co().GoldCreditCardOn = 1;
  hud(t).applyGoldCardState();
  EXPECT_EQ(Co().CreditCardElectricRegen, 2);
  EXPECT_EQ(w.particles().type(Art().BottomUI).picture, spr_bottomBarGold);
  EXPECT_EQ(w.first<boostersButton>()->sprite_index, spr_shopIconGold);
  EXPECT_EQ(w.first<AchievementIcon>()->sprite_index, spr_achievementsIconGold);
  EXPECT_EQ(w.first<PrestigeButton>()->sprite_index, spr_prestigeIconGold);
  t.g.step(minute / 2);
  hud(t).applyGoldCardState();
  t.g.step(minute / 2 - 1);
  EXPECT_EQ(card(), (Dhm{29, 23, 59}));
  t.g.step();
  EXPECT_EQ(card(), (Dhm{29, 23, 58}));
}

// A start takes nothing off: the first minute passes a minute into the scene; 0:00:00 left
// runs one more minute.
TEST(GoldCard, RunsWhileOnAndEndsAMinuteAfterZeroLeft) {
  TowerGame t;
  t.start([](Controller& c) {
    c.GoldCreditCardOn = 1;
    setCard(c, {0, 0, 2});
  });
  rt::World& w = t.g.world();
  EXPECT_EQ(w.particles().type(Art().BottomUI).picture, spr_bottomBarGold);
  t.g.step(minute - 1);
  EXPECT_EQ(card(), (Dhm{0, 0, 2}));
  t.g.step();
  EXPECT_EQ(card(), (Dhm{0, 0, 1}));
  t.g.step(minute);
  EXPECT_EQ(card(), (Dhm{0, 0, 0}));
  EXPECT_EQ(Co().GoldCreditCardOn, 1);  // 0:00:00 left still runs for a minute

  t.g.step(minute);
  EXPECT_EQ(Co().GoldCreditCardOn, 0);
  EXPECT_EQ(Co().CreditCardElectricRegen, 1);
  EXPECT_EQ(card(), (Dhm{29, 23, 59}));
  EXPECT_EQ(w.particles().type(Art().BottomUI).picture, spr_bottomBar);
  EXPECT_EQ(saved(t, "GoldCreditCardOn"), "0");

  t.g.step(2 * minute);
  EXPECT_EQ(card(), (Dhm{29, 23, 59}));
}

struct CatchUpCase {
  const char* what;
  Dhm before;
  double seconds;
  Dhm after;  // when it still runs
  bool runsOut;
};

const CatchUpCase catchUps[] = {
    {"59 seconds take nothing", {1, 2, 3}, 59, {1, 2, 3}, false},
    {"3599 seconds take 59 minutes", {1, 2, 3}, 3599, {1, 1, 4}, false},
    {"borrows through hours and days", {1, 0, 0}, 61, {0, 23, 59}, false},
    {"left at exactly zero ends it", {0, 0, 2}, 120, {}, true},
    {"already at zero ends it with no time", {0, 0, 0}, 10, {}, true},
    {"past the end ends it", {0, 1, 0}, 7200, {}, true},
    {"a clock that jumped years ends it at once", {29, 23, 59}, 1e15, {}, true},
    {"a broken span takes nothing", {1, 2, 3}, std::nan(""), {1, 2, 3}, false},
    {"a damaged count of days ends it", {-5, 2, 3}, 60, {}, true},
    {"a damaged huge count takes the time in one go", {1e300, 0, 0}, 1e18, {1e300, 0, 0}, false},
};

TEST(GoldCard, CatchUpTakesWholeMinutesOfTheTimeAway) {
  for (const CatchUpCase& k : catchUps) {
    SCOPED_TRACE(k.what);
    TowerGame t;
    t.start([&](Controller& c) {
      c.GoldCreditCardOn = 1;
      setCard(c, k.before);
    });
    t.g.step();
    ASSERT_EQ(card(), k.before);
    hud(t).TotalSecsGone = k.seconds;
    hud(t).catchUpGoldCardTimer();
    EXPECT_EQ(hud(t).TotalSecsGone, 0);
    EXPECT_EQ(Co().GoldCreditCardOn, k.runsOut ? 0 : 1);
    EXPECT_EQ(card(), (k.runsOut ? Dhm{29, 23, 59} : k.after));
    if (!k.runsOut) {
      EXPECT_EQ(saved(t, "GoldCreditCardMins"), realText(k.after.m));
    }
    // A card that ran out keeps no clock: one bought later in the scene has its full time.
    t.g.step(minute + 1);
    if (k.runsOut) {
      EXPECT_EQ(card(), (Dhm{29, 23, 59}));
    }
  }
}

TEST(SeasonPass, CatchUpEndsTheSeasonLikeTheCardAndStartsANewOne) {
  for (const CatchUpCase& k : catchUps) {
    SCOPED_TRACE(k.what);
    TowerGame t;
    t.start([&](Controller& c) {
      c.SeasonPassOn = 1;
      c.SeasonStars = 7;
      c.TotalSeasonRewards = 15;
      c.SeasonPassRewardGot[15] = 1;
      setSeason(c, k.before);
    });
    hud(t).TotalSecGoneSeason = k.seconds;
    hud(t).catchUpSeasonTimer();
    EXPECT_EQ(hud(t).TotalSecGoneSeason, 0);
    EXPECT_EQ(seasonLeft(), (k.runsOut ? Dhm{1, 23, 59} : k.after));
    EXPECT_EQ(Co().SeasonStars, k.runsOut ? 0 : 7);
    EXPECT_EQ(Co().SeasonPassRewardGot[15], k.runsOut ? 0 : 1);
  }
}

// One season minute a minute into the scene, then one a minute.
TEST(SeasonPass, TicksAMinuteIntoTheSceneThenEveryMinute) {
  TowerGame t;
  t.start([](Controller& c) {
    c.SeasonPassOn = 1;
    setSeason(c, {1, 0, 0});
  });
  t.g.step(minute - 1);
  EXPECT_EQ(seasonLeft(), (Dhm{1, 0, 0}));
  t.g.step();
  EXPECT_EQ(seasonLeft(), (Dhm{0, 23, 59}));
  t.g.step(minute);
  EXPECT_EQ(seasonLeft(), (Dhm{0, 23, 58}));
}

// Coming back to the play screen again and again (a battle, a renovation, a restart) takes
// nothing off a bought card or the season: only play time that passed counts.
TEST(GlobalCountdowns, StartsOfThePlayScreenTakeNothingOff) {
  TowerGame t;
  t.start([](Controller& c) {
    c.GoldCreditCardOn = 1;
    setCard(c, {29, 23, 59});
    c.SeasonPassOn = 1;
    setSeason(c, {1, 23, 59});
  });
  for (int i = 0; i < 11; ++i) {
    t.start();
    t.g.step(60);
  }
  EXPECT_EQ(card(), (Dhm{29, 23, 59}));
  EXPECT_EQ(seasonLeft(), (Dhm{1, 23, 59}));
  t.g.step(minute - 60);
  EXPECT_EQ(card(), (Dhm{29, 23, 58}));
  EXPECT_EQ(seasonLeft(), (Dhm{1, 23, 58}));
}

// A season that ends while its panel is open closes the panel, drops a gold-card offer
// over it without a hand-back and makes the season button anew.
TEST(SeasonPass, NewSeasonClosesAnOpenSeasonPanel) {
  TowerGame t;
  t.start([](Controller& c) {
    c.SeasonPassOn = 1;
    c.TotalSeasonStars = 40;
    c.RewardTiersUnlocked = 3;
    setSeason(c, {0, 0, 0});
  });
  rt::World& w = t.g.world();
  w.create<seasonPassTem>(0, 0, -50);
  w.create<CreditCardPopUp>(0, 0, -57);
  const rt::InstanceId oldButton = w.first<SeasonRewardsButton>()->id;
  t.g.step(minute);
  EXPECT_EQ(seasonLeft(), (Dhm{1, 23, 59}));
  EXPECT_EQ(Co().TotalSeasonStars, 0);
  EXPECT_EQ(Co().RewardTiersUnlocked, 0);
  EXPECT_EQ(Co().CanSetSeasonRewards, 0);
  EXPECT_EQ(w.count<seasonPassTem>(), 0);
  EXPECT_EQ(w.count<CreditCardPopUp>(), 0);
  ASSERT_EQ(w.count<SeasonRewardsButton>(), 1);
  EXPECT_NE(w.first<SeasonRewardsButton>()->id, oldButton);
  EXPECT_TRUE(w.first<Vegas>()->armed(Vegas::resumeMainScreen));
}

// Two raids found while a panel owns the screen: the raids panel opens at the first check,
// every 2 seconds, that finds the screen free, and shows both.
TEST(RaidsPanel, WaitsForTheMainScreenAndCarriesTheRaidCount) {
  TowerGame t;
  t.start();
  rt::World& w = t.g.world();
  GoldDraw& gd = hud(t);
  t.screen().State = Focus::Busy;
  gd.GotAttackedTemLaunch = 1;
  gd.GotAttacked_TotalAttackers = 2;
  rt::TimerTestAccess::arm(gd, GoldDraw::launchGotAttackedPopup, 2);
  t.g.step(100);
  EXPECT_EQ(w.count<GotAttackedTem>(), 0);
  t.screen().State = Focus::Wait;
  ASSERT_TRUE(t.stepUntil([&] { return w.count<GotAttackedTem>() == 1; }, 121));
  EXPECT_EQ(w.first<GotAttackedTem>()->GotAttacked_TotalAttackers, 2);
  EXPECT_EQ(gd.GotAttacked_TotalAttackers, 0);
  EXPECT_EQ(gd.GotAttackedTemLaunch, 0);
  EXPECT_EQ(t.screen().State, Focus::Busy);
}

struct ShieldCase {
  bool online;
  double active, days, hours, mins;
  const char* text;
};

TEST(ShieldBox, TextShowsTheShieldTimeLeft) {
  const ShieldCase cases[] = {
      {false, 1, 2, 5, 12, "offline"}, {true, 0, 2, 5, 12, "none"}, {true, 1, 2, 5, 12, "2d 5h "},
      {true, 1, 0, 5, 12, "5h 12m "},  {true, 1, 0, 0, 0, ""},
  };
  TowerGame t;
  t.start();
  EXPECT_EQ(hud(t).ShieldTimerTxt, "none");  // refreshed at the start
  for (const ShieldCase& k : cases) {
    t.g.device().online = k.online;
    Co().ActiveShield = k.active;
    Co().DrawShield_Days = k.days;
    Co().DrawShield_Hours = k.hours;
    Co().DrawShield_Mins = k.mins;
    hud(t).refreshShieldTimerText();
    EXPECT_EQ(hud(t).ShieldTimerTxt, k.text);
  }
}
