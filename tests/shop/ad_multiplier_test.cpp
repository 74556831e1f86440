// The advert income multiplier: the ladder stepped by a video or by gems, two hours a step
// counted down by the minute, the icon and the panel that show it, the time kept across a
// restart and caught up after time away, and the income it multiplies.
#include <gtest/gtest.h>

#include <string>

#include "harness/outlined_caption.h"
#include "harness/reopened_game.h"
#include "presentation/sprite_table.h"
#include "presentation/x_button2.h"
#include "shop/advert_game.h"
#include "shop/adverts/ad_manager.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/mini_boosts/mini_boosts_controll.h"
#include "state/amount_text.h"
#include "state/state_test_support.h"
#include "tower/guests/income.h"
#include "tower/offline/idle_manager.h"
#include "tower/panel_game.h"

namespace {

double minutesLeft() { return Co().CurrentAdMultiplierHours * 60 + Co().CurrentAdMultiplierMins; }

int drawnCount(const GameHarness& g, const std::string& text) {
  int n = 0;
  for (const std::string& s : g.drawnTexts()) n += s == text;
  return n;
}

struct StepCase {
  const char* name;
  double from, to;
  int digitFrame;
};

void PrintTo(const StepCase& k, std::ostream* os) { *os << k.name; }

class MultiplierLadder : public testing::TestWithParam<StepCase> {};

TEST_P(MultiplierLadder, AVideoTakesTheNextStepAndTwoMoreHours) {
  const StepCase& k = GetParam();
  AdvertGame a;
  a.start([&](Controller& c) {
    c.CurrentAdMultiplier = k.from;
    c.CurrentAdMultiplierHours = k.from > 1 ? 3 : 0;
  });
  ASSERT_TRUE(a.openMultiplierPanel());
  a.g().step(60);  // past the first minute the play start took
  const Controller& c = Co();
  const double before = minutesLeft();
  a.watchVideoOn(*a.first<watchAdButton>());
  EXPECT_EQ(c.CurrentAdMultiplier, k.to);
  EXPECT_EQ(minutesLeft(), before + 120);
  EXPECT_EQ(c.Total3xAdsWatched, 1);
  EXPECT_EQ(c.AdCombo, 1);
  EXPECT_EQ(c.TotalAdsWatched, 1);
  EXPECT_EQ(c.TotalAdsIHaveWatched, 1);
  const threeTimesAd& icon = *a.first<threeTimesAd>();
  EXPECT_EQ(icon.sprite_index, spr_3timesAdOn);
  EXPECT_EQ(icon.GoldNumbersImg, k.digitFrame);
  auto saved = fileEntries(a.g().saveFileText());
  EXPECT_EQ(saved["CurrentAdMultiplier"], realText(k.to));
  EXPECT_EQ(saved["CurrentAdMultiplierHours"], realText(c.CurrentAdMultiplierHours));
}

INSTANTIATE_TEST_SUITE_P(Adverts, MultiplierLadder,
                         testing::Values(StepCase{"offToTwo", 1, 2, 0}, StepCase{"twoToFive", 2, 5, 1},
                                         StepCase{"fiveToTen", 5, 10, 2}, StepCase{"tenToFifteen", 10, 15, 3},
                                         StepCase{"fifteenToTwentyFive", 15, 25, 4},
                                         StepCase{"theTopStays", 25, 25, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

class MultiplierCups : public testing::TestWithParam<double> {};

// Each cup of the ladder names its factor in a caption that reads on its outline, the
// cups not reached yet as well as the others.
TEST_P(MultiplierCups, NameTheirFactorsReadably) {
  AdvertGame a;
  a.start([&](Controller& c) {
    c.CurrentAdMultiplier = GetParam();
    c.CurrentAdMultiplierHours = GetParam() > 1 ? 3 : 0;
  });
  ASSERT_TRUE(a.openMultiplierPanel());
  a.g().step(20);
  for (const std::string factor : {"x2", "x5", "x10", "x15", "x25"}) {
    EXPECT_GE(outlineContrast(a.g().canvas(), factor), 4.5) << factor;
    for (const auto& t : a.g().canvas().texts) {
      if (t.text != factor) continue;
      EXPECT_GE(rt::fontFace(t.font).size, 18) << factor;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Adverts, MultiplierCups, testing::Values(1.0, 10.0, 25.0),
                         [](const auto& info) { return "times" + realText(info.param); });

// From off, a video leaves two hours; a second later the first minute is gone, on the
// icon and on the panel alike.
TEST(AdMultiplier, OneSecondAfterAStepTheMinuteTickTakesItsFirstMinute) {
  AdvertGame a;
  a.start();
  ASSERT_TRUE(a.openMultiplierPanel());
  a.watchVideoOn(*a.first<watchAdButton>());
  const int shown = drawnCount(a.g(), "2h ");  // the icon's and the panel's, outlined
  EXPECT_GT(shown, 0);
  a.g().step(miniBoostsControll::minuteFrames / 60);
  EXPECT_EQ(drawnCount(a.g(), "1h 59m "), shown);
  EXPECT_FALSE(a.g().drewText("2h "));
}

// Past 0:00 the multiplier is off again; the icon shows its off picture and the tick stops.
TEST(AdMultiplier, TheMinuteTickEndsTheMultiplierPastZero) {
  AdvertGame a;
  a.start([](Controller& c) {
    c.CurrentAdMultiplier = 5;
    c.CurrentAdMultiplierMins = 1;
  });
  const miniBoostsControll& ticker = *a.first<miniBoostsControll>();
  const threeTimesAd& icon = *a.first<threeTimesAd>();
  ASSERT_TRUE(ticker.armed(miniBoostsControll::tickAdMultiplier));  // restarted with the play screen
  a.g().step(ticker.framesLeft(miniBoostsControll::tickAdMultiplier));
  EXPECT_EQ(Co().CurrentAdMultiplierMins, 0);
  EXPECT_EQ(Co().CurrentAdMultiplier, 5);
  EXPECT_EQ(icon.sprite_index, spr_3timesAdOn);
  a.g().step(miniBoostsControll::minuteFrames - 1);
  EXPECT_EQ(Co().CurrentAdMultiplier, 5);
  a.g().step();
  EXPECT_EQ(Co().CurrentAdMultiplier, 1);
  EXPECT_EQ(Co().CurrentAdMultiplierHours, 0);
  EXPECT_EQ(Co().CurrentAdMultiplierMins, 0);
  EXPECT_EQ(icon.sprite_index, spr_3timesAd);
  EXPECT_FALSE(ticker.armed(miniBoostsControll::tickAdMultiplier));
}

TEST(AdMultiplier, TheIconShowsMinutesAndSecondsBelowAnHourElseHoursAndMinutes) {
  struct Case {
    double hours, mins, secs;
    const char* text;
  };
  for (const Case& k :
       {Case{0, 45, 7, "45:07"}, Case{0, 0, 30, "0:30"}, Case{2, 5, 0, "2h 5m "}, Case{3, 0, 59, "3h "}}) {
    SCOPED_TRACE(k.text);
    AdvertGame a;
    a.start([&](Controller& c) {
      c.CurrentAdMultiplier = 2;
      c.CurrentAdMultiplierHours = k.hours;
      c.CurrentAdMultiplierMins = k.mins;
      c.CurrentAdMultiplierSecs = k.secs;
    });
    EXPECT_TRUE(a.g().drewText(k.text));
  }
}

TEST(AdMultiplier, TheIconIsSmallerBesideThePiggyBank) {
  for (double piggy : {0.0, 2.0}) {
    SCOPED_TRACE(piggy);
    AdvertGame a;
    a.start([&](Controller& c) { c.PiggyBankUnlocked = piggy; });
    EXPECT_EQ(a.first<threeTimesAd>()->image_xscale, piggy > 0 ? threeTimesAd::smallScale : 1);
  }
}

// The floor upgrade panel would show the icon through its sheet: it hides it while open.
// With the advert offers hidden by the tester's switch the icon starts hidden.
TEST(AdMultiplier, TheIconShowsWithTheAdvertOffersUnlessTheFloorPanelIsOpen) {
  PanelGame p;
  const threeTimesAd& icon = *p.first<threeTimesAd>();
  EXPECT_TRUE(icon.visible);
  p.open(0);
  EXPECT_FALSE(icon.visible);
  EXPECT_FALSE(p.t.g.world().create<threeTimesAd>(0, 0, threeTimesAd::homeDepth)->visible);
  const X_Button2& close = *p.first<X_Button2>();
  p.t.g.tap(close.x, close.y);
  EXPECT_TRUE(icon.visible);
  p.t.start([](Controller& c) { c.VisibleAds = 0; });
  EXPECT_FALSE(p.first<threeTimesAd>()->visible);
}

struct GemCase {
  const char* name;
  double goldCard, price;
};

void PrintTo(const GemCase& k, std::ostream* os) { *os << k.name; }

class GemStep : public testing::TestWithParam<GemCase> {};

// After the first step ever the panel sells a step for gems: no video counted, nothing
// toward the combo.
TEST_P(GemStep, PaysItsPriceAndStepsLikeAVideo) {
  const GemCase& k = GetParam();
  AdvertGame a;
  a.start([&](Controller& c) {
    c.Total3xAdsWatched = 1;
    c.GoldCreditCardOn = k.goldCard;
    c.Diamonds = 500;
  });
  ASSERT_TRUE(a.openMultiplierPanel());
  a.g().step(60);
  const goldAdMultiplierButton& gems = *a.first<goldAdMultiplierButton>();
  EXPECT_EQ(gems.Price, k.price);
  const double before = minutesLeft();
  a.g().tap(gems.x, gems.y);
  const Controller& c = Co();
  EXPECT_EQ(c.Diamonds, 500 - k.price);
  EXPECT_EQ(c.CurrentAdMultiplier, 2);
  EXPECT_EQ(minutesLeft(), before + 120);
  EXPECT_EQ(c.Total3xAdsWatched, 2);
  EXPECT_EQ(c.AdCombo, 0);
  EXPECT_EQ(c.TotalAdsWatched, 0);
  EXPECT_EQ(c.TotalAdsIHaveWatched, 0);
  EXPECT_EQ(a.g().video().shows, 0);
  EXPECT_EQ(fileEntries(a.g().saveFileText())["Diamonds"], realText(500 - k.price));
}

INSTANTIATE_TEST_SUITE_P(Adverts, GemStep,
                         testing::Values(GemCase{"fullPrice", 0, 50}, GemCase{"goldCardHalf", 1, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

class GemStepTooDear : public testing::TestWithParam<GemCase> {};

// A gem step the player cannot afford opens the instant gem shop over the panel, as every
// other gem price does: nothing is paid or stepped, the panel is held while the shop shows
// and takes taps again 30 frames after it closes.
TEST_P(GemStepTooDear, OpensTheInstantShopOverThePanel) {
  const GemCase& k = GetParam();
  AdvertGame a;
  a.start([&](Controller& c) {
    c.Total3xAdsWatched = 1;
    c.GoldCreditCardOn = k.goldCard;
    c.Diamonds = k.price - 1;
  });
  ASSERT_TRUE(a.openMultiplierPanel());
  a.g().step(3);
  const goldAdMultiplierButton& gems = *a.first<goldAdMultiplierButton>();
  a.g().tap(gems.x, gems.y);
  ASSERT_EQ(a.g().world().count<InstantShopTem>(), 1);
  a.g().step(3);
  const threeTimesTem& panel = *a.first<threeTimesTem>();
  EXPECT_EQ(panel.State, Focus::Busy);
  a.g().tap(gems.x, gems.y);  // held: a second tap opens nothing more
  EXPECT_EQ(a.g().world().count<InstantShopTem>(), 1);
  const Controller& c = Co();
  EXPECT_EQ(c.Diamonds, k.price - 1);
  EXPECT_EQ(c.CurrentAdMultiplier, 1);
  EXPECT_EQ(c.Total3xAdsWatched, 1);

  a.g().tap(InstantShopTem::closeX, InstantShopTem::closeY);
  ASSERT_EQ(a.first<InstantShopTem>(), nullptr);
  a.g().step(29);
  EXPECT_EQ(panel.State, Focus::Busy);
  a.g().step(2);
  EXPECT_EQ(panel.State, Focus::Wait);
  EXPECT_EQ(a.t.screen().State, Focus::Busy) << "the panel still owns the screen";
}

INSTANTIATE_TEST_SUITE_P(Adverts, GemStepTooDear,
                         testing::Values(GemCase{"fullPrice", 0, 50}, GemCase{"goldCardHalf", 1, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

class ThirdStep : public testing::TestWithParam<bool> {};

// The third step ever lifts the open panel and all its buttons 80 px at once, and the
// panel sits there from then on.
TEST_P(ThirdStep, RaisesThePanelEightyPixelsForGood) {
  const bool byGems = GetParam();
  AdvertGame a;
  a.start([](Controller& c) { c.Total3xAdsWatched = 2; });
  ASSERT_TRUE(a.openMultiplierPanel());
  a.g().step(3);
  threeTimesTem& panel = *a.first<threeTimesTem>();
  const watchAdButton& video = *a.first<watchAdButton>();
  const goldAdMultiplierButton& gems = *a.first<goldAdMultiplierButton>();
  const X_Button2& close = *a.first<X_Button2>();
  EXPECT_EQ(panel.y, threeTimesTem::restY);
  const double videoY = video.y, gemsY = gems.y, closeY = close.y;
  if (byGems)
    a.g().tap(gems.x, gems.y);
  else
    a.watchVideoOn(video);
  EXPECT_EQ(Co().CanShow3xAdOffers, 1);
  EXPECT_EQ(panel.y, threeTimesTem::restY - 80);
  EXPECT_EQ(video.y, videoY - 80);
  EXPECT_EQ(gems.y, gemsY - 80);
  EXPECT_EQ(close.y, closeY - 80);

  a.g().tap(close.x, close.y);
  ASSERT_TRUE(a.t.stepUntil([&] { return !a.first<threeTimesTem>(); }, 200));
  EXPECT_EQ(a.t.screen().State, Focus::Wait);
  ASSERT_TRUE(a.openMultiplierPanel());
  EXPECT_EQ(a.first<threeTimesTem>()->y, threeTimesTem::restY - 80);
}

INSTANTIATE_TEST_SUITE_P(Adverts, ThirdStep, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "byGems" : "byVideo"); });

// A guest pays the fee times the multiplier: one payment before a video, one after.
TEST(AdMultiplier, AGuestPaysTimesTheMultiplier) {
  AdvertGame a;
  a.start();
  const TieredAmount before = floorPayment(0);
  ASSERT_TRUE(a.openMultiplierPanel());
  a.watchVideoOn(*a.first<watchAdButton>());
  const double served = Co().TotalCustomersServed, money = Co().Money;
  Customer* seated = nullptr;
  ASSERT_TRUE(a.t.stepUntil(
      [&] {
        for (Customer* g : a.t.guests())
          if (g->GetingServed == 1) seated = g;
        return seated != nullptr;
      },
      3000));
  seated->LoadTimer = Co().FloorLoadingBarMax[0];
  ASSERT_TRUE(a.t.stepUntil([&] { return Co().TotalCustomersServed > served; }, 3));
  EXPECT_EQ(Co().Money - money, 2 * before.value);
  EXPECT_EQ(before.tier, 0);
}

// The offline report hands the seconds away to the advert manager, which takes them off
// to the second; run out, the multiplier is off and its icon shows it.
TEST(AdMultiplier, TheCatchUpTakesTheTimeAwayToTheSecond) {
  struct Case {
    double away, hours, mins, secs;
    double multiplier, hoursLeft, minsLeft, secsLeft;
  };
  for (const Case& k : {Case{30, 1, 0, 10, 2, 0, 59, 40}, Case{150, 0, 1, 20, 1, 0, 0, 0},
                        Case{80, 0, 1, 20, 1, 0, 0, 0}, Case{7200, 5, 30, 0, 2, 3, 30, 0}}) {
    SCOPED_TRACE(k.away);
    AdvertGame a;
    a.start([](Controller& c) { c.CurrentAdMultiplier = 2; });
    Controller& c = Co();
    c.CurrentAdMultiplierHours = k.hours;
    c.CurrentAdMultiplierMins = k.mins;
    c.CurrentAdMultiplierSecs = k.secs;
    AdManager& manager = *a.first<AdManager>();
    manager.TotalSecsGone = k.away;
    manager.catchUpAdMultiplier();
    EXPECT_EQ(manager.TotalSecsGone, 0);
    EXPECT_EQ(c.CurrentAdMultiplier, k.multiplier);
    EXPECT_EQ(c.CurrentAdMultiplierHours, k.hoursLeft);
    EXPECT_EQ(c.CurrentAdMultiplierMins, k.minsLeft);
    EXPECT_EQ(c.CurrentAdMultiplierSecs, k.secsLeft);
    EXPECT_EQ(a.first<threeTimesAd>()->sprite_index, k.multiplier > 1 ? spr_3timesAdOn : spr_3timesAd);
  }
}

class MultiplierAcrossRestarts : public ReopenedGame {};

// Two hours from a video are saved at once; half an hour away takes half an hour off
// through the offline report, once: opening again at the same time takes nothing more.
TEST_F(MultiplierAcrossRestarts, TheTimeIsKeptAndTheTimeAwayTakenOnce) {
  open(0);
  Co().CompletedFirstTutorial = 1;
  Co().CurrentAdMultiplier = 2;
  Co().CurrentAdMultiplierHours = 2;
  Co().Saving();

  open(1800);
  for (int i = 0; i < 200 && !game->world().first<IdleManager>(); ++i) game->step();
  ASSERT_NE(game->world().first<IdleManager>(), nullptr);
  game->step(25);  // the report hands the time out 20 frames after it opens
  EXPECT_EQ(Co().CurrentAdMultiplier, 2);
  EXPECT_EQ(Co().CurrentAdMultiplierHours, 1);
  EXPECT_EQ(Co().CurrentAdMultiplierMins, 30);
  EXPECT_EQ(fileEntries(game->saveFileText())["CurrentAdMultiplierMins"], "30");

  open(1800);
  game->step(30);
  EXPECT_EQ(game->world().first<IdleManager>(), nullptr);
  EXPECT_EQ(Co().CurrentAdMultiplier, 2);
  EXPECT_EQ(Co().CurrentAdMultiplierHours, 1);
  EXPECT_EQ(Co().CurrentAdMultiplierMins, 30);
}

// Run out while the game was closed, the multiplier is off in the save file at once;
// a clock set back takes nothing off it.
TEST_F(MultiplierAcrossRestarts, TheEndIsInTheSaveFileAndAClockSetBackTakesNothing) {
  open(0);
  Controller& c = Co();
  c.CompletedFirstTutorial = 1;
  c.CurrentAdMultiplier = 5;
  c.CurrentAdMultiplierMins = 10;
  c.Saving();

  open(-3600);
  game->step(30);  // before the minute tick's first run
  EXPECT_EQ(game->world().first<IdleManager>(), nullptr);
  EXPECT_EQ(Co().CurrentAdMultiplier, 5);
  EXPECT_EQ(Co().CurrentAdMultiplierMins, 10);

  open(3600);
  ASSERT_TRUE(stepPastTimeAwayHandOut());
  EXPECT_EQ(Co().CurrentAdMultiplier, 1);
  auto saved = fileEntries(game->saveFileText());
  EXPECT_EQ(saved["CurrentAdMultiplier"], "1");
  EXPECT_EQ(saved["CurrentAdMultiplierMins"], "0");
}

}  // namespace
