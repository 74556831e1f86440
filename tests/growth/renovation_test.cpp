// Renovation: the purchase on the panel, the countdown with its periodic write, the spans
// taken off at once, the completion, the collect with its rewards and skins, and the
// restart with its covering screens and result.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <utility>

#include "../tower/tower_game.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "growth/renovation/buy_hotel_button.h"
#include "growth/renovation/not_enough_achievements_msg.h"
#include "growth/renovation/prestige_build_finish.h"
#include "growth/renovation/prestige_button.h"
#include "growth/renovation/prestige_successful_msg.h"
#include "growth/renovation/prestige_tem.h"
#include "growth/renovation/prestiging.h"
#include "growth/renovation/prestiging_fade_in.h"
#include "growth/renovation/renovation_collect.h"
#include "harness/saved_entries.h"
#include "harness/timer_test_access.h"
#include "journey/tutorials/epic_tutorial.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "shop/time_skips/prestige_build_ad.h"
#include "shop/time_skips/time_skip.h"
#include "state/amount_text.h"
#include "tower/offline/idle_manager.h"

namespace {

constexpr double buyX = 360, buyY = 1043, collectX = 360, collectY = 1032;

// A desktop play screen ready to renovate: rich enough and with the achievements claimed
// for the first renovation. The periodic full save is stopped, so the save file shows
// only what the renovation writes.
class Renovation : public ::testing::Test {
 protected:
  void SetUp() override { rt::TimerTestAccess::disarm(Co(), Controller::autoSave); }
  void start(const std::function<void(Controller&)>& setup = {}) {
    t.start([&](Controller& c) {
      c.Money = 5;
      c.MoneyMonada = 4;
      c.AchievementsUnlocked = 15;
      c.PrestigeButtonTutorial = 2;
      if (setup) setup(c);
    });
    rt::TimerTestAccess::disarm(Co(), Controller::autoSave);
  }
  // Opens the panel as the renovation button does, and waits out its enable delay.
  PrestigeTem& openPanel() {
    PrestigeTem* p = openRenovationPanel();
    const rt::InstanceId id = p->id;
    t.g.step(buyHotelButton::enableFrames + 1);
    return *t.g.world().find<PrestigeTem>(id);
  }
  PrestigeButton& button() { return *t.g.world().first<PrestigeButton>(); }
  Controller& c() { return Co(); }
  template <class T>
  int count() {
    return t.g.world().count<T>();
  }
  // The star-count picture of that many stars, drawn on the result screen.
  bool drewStars(double stars) {
    const auto& sprites = t.g.canvas().sprites;
    return std::any_of(sprites.begin(), sprites.end(), [&](const auto& s) {
      return s.spr == spr_renovationStarCount && s.frame == int(stars) && s.x == PrestigeSuccessfulMsg::msgX;
    });
  }
  TowerGame t;
};

TEST_F(Renovation, APurchaseChargesThePriceShownAndStartsTheFirstCountdown) {
  start();
  openPanel();
  EXPECT_TRUE(t.g.drewText(tieredText(1, 4)));
  EXPECT_TRUE(t.g.drewText("4m 59s"));
  EXPECT_TRUE(t.g.drewText("15/15"));
  t.g.tap(buyX, buyY);
  EXPECT_DOUBLE_EQ(c().Money, 4);
  EXPECT_EQ(c().MoneyMonada, 4);
  EXPECT_NEAR(c().prestigeMoney[1], 49.72, 1e-9);
  EXPECT_EQ(c().prestigeMoneyMonada[1], 5);
  EXPECT_EQ(c().PrestigeBuilding[1], 1);
  for (double f : {c().PrestigeHours[1], c().PrestigeHoursMax[1]}) EXPECT_EQ(f, 0);
  EXPECT_EQ(c().PrestigeMins[1], 4);
  EXPECT_EQ(c().PrestigeSecsMax[1], 59);
  // Saved at once: a close now keeps the renovation and the price paid for it.
  EXPECT_EQ(savedNumber(t.g.saveFileText(), "Money"), 4);
  EXPECT_EQ(savedNumber(t.g.saveFileText(), "MoneyMonada"), 4);
  EXPECT_EQ(savedNumber(t.g.saveFileText(), "PrestigeBuilding1"), 1);
  EXPECT_EQ(savedNumber(t.g.saveFileText(), "prestigeMoneyMonada1"), 5);
  // The running renovation's buttons stand in place of the purchase button.
  EXPECT_EQ(count<buyHotelButton>(), 0);
  EXPECT_EQ(count<PrestigeBuildWIthGems>(), 1);
  EXPECT_EQ(count<PrestigeBuildAd>(), 1);
  // The first second passes 2 frames after the purchase (the tap's press; its release
  // is the frame after).
  EXPECT_EQ(c().PrestigeSecs[1], 59);
  t.g.step(1);
  EXPECT_EQ(c().PrestigeSecs[1], 58);
}

TEST_F(Renovation, ATapShortOfCashOrAchievementsBuysNothingAndShowsOneToast) {
  struct Case {
    double money, achievements;
    int cashToasts, achievementToasts;
  };
  for (const Case& k : {Case{999, 0, 1, 0}, Case{5, 14, 0, 1}}) {
    SCOPED_TRACE(k.money);
    start([&](Controller& s) {
      s.Money = k.money;
      s.MoneyMonada = k.money > 100 ? 3 : 4;
      s.AchievementsUnlocked = k.achievements;
    });
    openPanel();
    t.g.tap(buyX, buyY);
    EXPECT_EQ(c().PrestigeBuilding[1], 0);
    EXPECT_EQ(c().Money, k.money);
    EXPECT_EQ(count<NotEnoughCashUI>(), k.cashToasts);
    EXPECT_EQ(count<NotEnoughAchievementsMsg>(), k.achievementToasts);
    EXPECT_EQ(count<buyHotelButton>(), 1);
  }
}

TEST_F(Renovation, TheCountdownWritesItselfEveryEleventhTickAndCompletesAfterZero) {
  start();
  openPanel();
  t.g.tap(buyX, buyY);
  const long bought = t.g.world().frame() - 1;  // the tap's press
  // The 11th tick after the button's creation writes the renovation family, and every
  // 11th after it; the purchase wrote the full length.
  for (int tick = 1; tick <= 22; ++tick) {
    t.g.step(tick == 1 ? 1 : 60);
    ASSERT_EQ(c().PrestigeSecs[1], 59 - tick);
    const auto written = savedNumber(t.g.saveFileText(), "PrestigeSecs1");
    EXPECT_EQ(written, tick < 11 ? 59 : tick < 22 ? 48 : 37) << tick;
  }
  EXPECT_EQ(savedNumber(t.g.saveFileText(), "PrestigeBuilding1"), 1);
  // 4:59 completes 299 seconds and 2 frames after the purchase, on the tick after 0:00:00.
  while (t.g.world().frame() < bought + 2 + 299 * 60 - 1) t.g.step();
  EXPECT_EQ(c().PrestigeBuilding[1], 1);
  EXPECT_EQ(c().PrestigeMins[1] + c().PrestigeSecs[1], 0);
  t.g.step();
  EXPECT_EQ(c().PrestigeBuilding[1], 2);
  // The open panel shows the collect button, and the completion wrote itself.
  EXPECT_EQ(count<prestigeBuildFinish>(), 1);
  EXPECT_EQ(count<PrestigeBuildWIthGems>(), 0);
  EXPECT_EQ(count<PrestigeBuildAd>(), 0);
  EXPECT_EQ(savedNumber(t.g.saveFileText(), "PrestigeBuilding1"), 2);
  t.g.step();
  EXPECT_TRUE(t.g.drewText("Done!"));
}

TEST_F(Renovation, SpansTakenOffAtOnceCompleteWhenTheyReachTheEnd) {
  struct Case {
    double away;
    double building, h, m, s;
  };
  for (const Case& k :
       {Case{30, 1, 0, 59, 40}, Case{3610, 2, 0, 0, 0}, Case{3611, 2, 0, 0, 0}, Case{0, 1, 1, 0, 10}}) {
    SCOPED_TRACE(k.away);
    start([](Controller& s) {
      s.PrestigeBuilding[1] = 1;
      s.PrestigeHours[1] = s.PrestigeHoursMax[1] = 1;
      s.PrestigeMins[1] = s.PrestigeMinsMax[1] = 0;
      s.PrestigeSecs[1] = s.PrestigeSecsMax[1] = 10;
    });
    button().TotalSecsGone = k.away;
    button().catchUpRenovation();
    EXPECT_EQ(button().TotalSecsGone, 0);
    EXPECT_EQ(c().PrestigeBuilding[1], k.building);
    EXPECT_EQ(c().PrestigeHours[1], k.h);
    EXPECT_EQ(c().PrestigeMins[1], k.m);
    EXPECT_EQ(c().PrestigeSecs[1], k.s);
    // Every catch-up writes the family and restarts the tick a full second later.
    EXPECT_EQ(savedNumber(t.g.saveFileText(), "PrestigeSecs1"), k.s);
    EXPECT_EQ(button().armed(PrestigeButton::renovationTickSlot), k.building == 1);
  }
}

TEST_F(Renovation, TheVideoSkipTakesTwentyMinutesAndItsBonus) {
  start([](Controller& s) {
    s.PrestigeBuilding[1] = 1;
    s.PrestigeHours[1] = 1;
    s.PrestigeMins[1] = 30;
    s.PrestigeSecs[1] = 0;
    s.BuildTimerAdsBonusMin = 1;
  });
  button().skipRenovationByAd(timeSkipSeconds());
  EXPECT_EQ(c().PrestigeHours[1], 1);
  EXPECT_EQ(c().PrestigeMins[1], 9);
  EXPECT_EQ(c().PrestigeBuilding[1], 1);
}

// The n-th collect of a new game: profit factor, rank, requirement and skin bar after it.
TEST_F(Renovation, CollectsFollowTheRenovationLadder) {
  start();
  struct Row {
    int n;
    double factor, level, stars, requirement, skin, bar, barMax;
  };
  const Row rows[] = {
      {1, 3, 1, 1, 20, 1, 1, 3},  {2, 5, 1, 2, 30, 1, 2, 3},  {3, 8, 1, 3, 40, 2, 0, 5},
      {4, 10, 1, 4, 50, 2, 1, 5}, {5, 13, 1, 5, 60, 2, 2, 5}, {6, 17, 2, 1, 70, 2, 3, 5},
      {7, 22, 2, 2, 80, 2, 4, 5}, {8, 29, 2, 3, 90, 3, 0, 8},
  };
  int n = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.n);
    for (; n < r.n; ++n) {
      c().PrestigeBuilding[1] = 2;
      collectRenovation();
    }
    EXPECT_EQ(c().PrestigeProfitGet[1], r.factor);
    EXPECT_EQ(c().PrestigeLevel[1], r.level);
    EXPECT_EQ(c().hotelStars[1], r.stars);
    EXPECT_EQ(c().PrestigeAchievements[1], r.requirement);
    EXPECT_EQ(c().TowerSkin[1], r.skin);
    EXPECT_EQ(c().HotelSkinUnlocked[int(r.skin)], 1);
    EXPECT_EQ(c().CurHotelSkinBar, r.bar);
    EXPECT_EQ(c().MaxHotelSkinBar, r.barMax);
    EXPECT_EQ(c().UnlockedEpicUpgrades, r.n >= 2 ? 1 : 0);
    EXPECT_EQ(c().PrestigeBuilding[1], 0);
    EXPECT_EQ(c().GiftChestsOwned, r.n);
    EXPECT_EQ(c().PrestigedTimes, r.n);
  }
  // Skins 4, 5 and 6 come with the 16th, 28th and 40th collect; then the bar stops.
  for (const auto& [upTo, skins] : {std::pair{15, 3}, {16, 4}, {27, 4}, {28, 5}, {39, 5}, {40, 6}, {45, 6}}) {
    for (; n < upTo; ++n) collectRenovation();
    EXPECT_EQ(c().TotalNormalSkinsUnlocked, skins) << upTo;
  }
  EXPECT_EQ(c().TowerSkin[1], 6);
  EXPECT_EQ(c().CurHotelSkinBar, 0);
  EXPECT_EQ(savedNumber(t.g.saveFileText(), "PrestigedTimes"), 45);
}

// The panel previews the rank and the factor that the coming collect grants.
TEST_F(Renovation, ThePanelPreviewsTheNextRankAndFactor) {
  struct Case {
    double level, stars, factor, previewed, nextStars;
    int nextFrame;
    std::string duration;
  };
  for (const Case& k : {Case{1, 3, 8, 10, 4, 0, "1h 10m "}, Case{1, 5, 13, 17, 1, 1, "1h 30m "},
                        Case{1, 0, 1, 3, 1, 0, "4m 59s"}, Case{3, 1, 100, 130, 2, 2, "2h 30m "}}) {
    SCOPED_TRACE(k.factor);
    start([&](Controller& s) {
      s.PrestigeLevel[1] = k.level;
      s.hotelStars[1] = k.stars;
      s.PrestigeProfitGet[1] = k.factor;
    });
    PrestigeTem& p = openPanel();
    EXPECT_EQ(p.NextPrestigeMultiplier, k.previewed);
    EXPECT_EQ(p.PrestigeStarNumberNext, k.nextStars);
    EXPECT_EQ(p.NextRankFrame, k.nextFrame);
    EXPECT_TRUE(t.g.drewText("x" + realText(k.previewed)));
    EXPECT_TRUE(t.g.drewText(k.duration));
    p.closePanel();
    EXPECT_EQ(count<buyHotelButton>(), 0);
    EXPECT_EQ(t.screen().State, Focus::Wait);
    // The collect grants what the panel showed.
    c().PrestigeBuilding[1] = 2;
    collectRenovation();
    EXPECT_EQ(c().PrestigeProfitGet[1], k.previewed);
    EXPECT_EQ(c().hotelStars[1], k.nextStars);
  }
}

// From the collect tap: the covering screen, the restart 2 frames after the request, the
// fade-in at the new scene's start with no offline report, the result and its dismissal.
TEST_F(Renovation, TheCollectRestartsThePlayScreenAndShowsTheResult) {
  struct Case {
    double starsBefore, factorBefore;
    bool epicTutorial;
  };
  for (const Case& k : {Case{0, 1, false}, Case{1, 3, true}}) {
    SCOPED_TRACE(k.starsBefore);
    start([&](Controller& s) {
      s.PrestigeBuilding[1] = 2;
      s.hotelStars[1] = k.starsBefore;
      s.PrestigeProfitGet[1] = k.factorBefore;
      s.TheEpicUpgradeTutorial = 0;
      s.CompletedFirstTutorial = 1;
      s.GiftChestsOwned = 0;
    });
    t.g.step(300);  // guests arrive
    ASSERT_GT(t.guests().size(), 0u);
    PrestigeTem& panel = openPanel();
    const rt::InstanceId oldScreen = t.screen().id;
    const double money = c().Money, gems = c().Diamonds, level = c().FloorTotalLevel[1][0];
    t.g.tap(collectX, collectY);
    EXPECT_EQ(c().PrestigeBuilding[1], 0);
    EXPECT_EQ(c().hotelStars[1], k.starsBefore + 1);
    EXPECT_EQ(c().GiftChestsOwned, 1);
    EXPECT_EQ(c().IdlePrestigeBlock, 1);
    EXPECT_EQ(savedNumber(t.g.saveFileText(), "hotelStars1"), k.starsBefore + 1);
    EXPECT_EQ(count<Prestiging>(), 1);
    EXPECT_EQ(panel.State, Focus::Busy);
    // The guests leave without paying, and no new one comes before the restart.
    EXPECT_EQ(t.guests().size(), 0u);
    EXPECT_EQ(c().Money, money);
    t.g.tap(collectX, collectY);  // a busy panel ignores a second collect
    EXPECT_EQ(c().GiftChestsOwned, 1);
    // An away report waiting for the next scene start is not opened by the restart's.
    c().IdleManagerHold = 1;
    ASSERT_TRUE(t.stepUntil([&] { return c().JustPrestiged == 2; }, 200));
    EXPECT_TRUE(t.g.world().first<Prestiging>()->Alpha > 1);
    t.g.step();
    EXPECT_EQ(t.g.world().first<Vegas>()->id, oldScreen);
    t.g.step();
    ASSERT_NE(t.g.world().first<Vegas>()->id, oldScreen);
    EXPECT_EQ(c().JustPrestiged, 0);
    EXPECT_EQ(count<PrestigingFadeIn>(), 1);
    EXPECT_EQ(count<Prestiging>() + count<PrestigeTem>(), 0);
    EXPECT_EQ(count<IdleManager>(), 0);
    EXPECT_EQ(c().IdlePrestigeBlock, 0);
    EXPECT_EQ(t.screen().State, Focus::Busy);
    // The restart rebuilds the scene only: cash, gems and floor levels carry over.
    EXPECT_EQ(c().Money, money);
    EXPECT_EQ(c().Diamonds, gems);
    EXPECT_EQ(c().FloorTotalLevel[1][0], level);
    // After the fade-out the result comes up; its OK hands the play screen back.
    ASSERT_TRUE(t.stepUntil([&] { return count<PrestigeSuccessfulMsg>() == 1; }, 120));
    EXPECT_EQ(count<PrestigingFadeIn>(), 0);
    t.g.step(30);
    EXPECT_TRUE(t.g.drewText(k.starsBefore == 0 ? "1/3" : "2/3"));
    // It says what the renovation gave: the stars the hotel has now and their profits.
    EXPECT_TRUE(t.g.drewText("Profits x" + realText(c().PrestigeProfitGet[1])));
    EXPECT_TRUE(drewStars(c().hotelStars[1]));
    t.g.tap(prestigeSuccessOkButton::buttonX, prestigeSuccessOkButton::buttonY);
    t.g.step(19);  // 2 frames after the press, then 20 frames of fading
    EXPECT_EQ(count<PrestigeSuccessfulMsg>(), 1);
    t.g.step();
    EXPECT_EQ(count<PrestigeSuccessfulMsg>() + count<prestigeSuccessOkButton>(), 0);
    EXPECT_EQ(count<GiftChestInventory>(), 1);
    EXPECT_EQ(c().TheEpicUpgradeTutorial, k.epicTutorial ? 1 : 0);
    t.g.step(2);
    EXPECT_EQ(count<EpicTutorial>(), k.epicTutorial ? 1 : 0);
    EXPECT_EQ(t.screen().State, k.epicTutorial ? Focus::Busy : Focus::Wait)
        << "the tutorial holds the screen";
    c().IdleManagerHold = 0;
  }
}

// The third collect unlocks skin 2: the tower wears it and the result shows it; the next
// collect shows the new bar at 1/5.
TEST_F(Renovation, TheResultShowsASkinJustUnlockedOrTheBarTowardTheNext) {
  struct Case {
    double barBefore, maxBefore, skinBefore;
    bool newSkin;
    int picture;
    std::string barText;
  };
  for (const Case& k :
       {Case{2, 3, 1, true, towerTopSprite(2), ""}, Case{0, 5, 2, false, towerTopSprite(3), "1/5"}}) {
    SCOPED_TRACE(k.barBefore);
    start([&](Controller& s) {
      s.PrestigeBuilding[1] = 2;
      s.hotelStars[1] = 2;
      s.PrestigeProfitGet[1] = 5;
      s.PrestigedTimes = 2;
      s.CurHotelSkinBar = k.barBefore;
      s.MaxHotelSkinBar = k.maxBefore;
      s.TowerSkin[1] = s.TotalNormalSkinsUnlocked = k.skinBefore;
    });
    openPanel();
    t.g.tap(collectX, collectY);
    ASSERT_TRUE(t.stepUntil([&] { return count<PrestigeSuccessfulMsg>() == 1; }, 400));
    t.g.step(5);
    const PrestigeSuccessfulMsg& msg = *t.g.world().first<PrestigeSuccessfulMsg>();
    EXPECT_EQ(msg.NewSkin, k.newSkin);
    EXPECT_EQ(msg.HotelSkinSpr, k.picture);
    EXPECT_EQ(c().TowerSkin[1], 2);
    if (!k.barText.empty()) {
      EXPECT_TRUE(t.g.drewText(k.barText));
    }
  }
}

// Damaged renovation values from a save: the panel still opens, and a countdown whose time
// is not a number ends at its next tick instead of running forever.
TEST_F(Renovation, DamagedValuesOpenThePanelAndEndABrokenCountdown) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  start([&](Controller& s) {
    s.PrestigeLevel[1] = nan;
    s.hotelStars[1] = -3;
    s.PrestigeBuilding[1] = 1;
    s.PrestigeHours[1] = s.PrestigeHoursMax[1] = nan;
  });
  PrestigeTem& p = openPanel();
  EXPECT_EQ(p.RankFrame, 0);
  t.g.step(PrestigeButton::tickFrames);
  EXPECT_EQ(c().PrestigeBuilding[1], 2);
  EXPECT_EQ(c().PrestigeHours[1], 0);
  EXPECT_EQ(count<prestigeBuildFinish>(), 1);
}

}  // namespace
