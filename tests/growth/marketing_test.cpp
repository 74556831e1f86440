// Marketing: the button's unlock, brand levels bought at the price shown (tapped or held),
// marketing ranks, and the premium campaigns with their gem prices, timer and guest factor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../tower/panel_game.h"
#include "../tower/tower_game.h"
#include "growth/marketing/ad_campaign.h"
#include "growth/marketing/brand_lv_button.h"
#include "growth/marketing/marketing_button.h"
#include "growth/marketing/marketing_tem.h"
#include "harness/saved_entries.h"
#include "host/last_frame_shot.h"
#include "journey/tutorial_steps.h"
#include "journey/tutorials/marketing_tutorial.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/mini_boosts/campaign_ad_draw.h"
#include "shop/offers/inferno_offer_3x_ad.h"
#include "state/amount_text.h"
#include "tower/hud/red_update_tick.h"

namespace {

constexpr int h = 1;
constexpr double buttonX = 250, buttonY = 1210;

// A play screen past first play with marketing opened once before, unless the setup says
// otherwise; open() taps the marketing button as a player does.
class MarketingGame {
 public:
  // The defaults are written first and the setup runs last, so a test can override any of them.
  explicit MarketingGame(const std::function<void(Controller&)>& setup = {}) : t(rt::osAndroid) {
    t.start([&](Controller& c) {
      c.CompletedFirstTutorial = 1;
      c.MarketingLock = 2;
      c.Money = 1e5;
      c.MoneyMonada = 0;
      c.AnalTesting = 0;
      if (setup) setup(c);
    });
    t.g.step(30);  // the bottom bar has popped in
  }

  // Taps the button and steps until the buy button takes presses.
  MarketingTem* open() {
    // Returns null when the tap opened nothing, which is how the locked button is tested.
    t.g.tap(buttonX, buttonY);
    t.g.step(16);
    return panel();
  }
  MarketingTem* panel() { return t.g.world().first<MarketingTem>(); }
  brandLvButton* buy() { return t.g.world().first<brandLvButton>(); }
  // The step after the tap lets the panel catch up, so that tests can read the new price and texts
  // at once.
  void tapBuy() {
    t.g.tap(brandLvButton::placeX, brandLvButton::placeY);
    t.g.step();
  }
  void tapBuyTimes(int n) {
    for (int i = 0; i < n; ++i) tapBuy();
  }
  // Kinds count from 1 to 4 and the array from 0; another number would read outside it.
  void tapKind(int kind) {
    const double xs[] = {120, 273, 426, 579};
    t.g.tap(xs[kind - 1], AdCampaignIcons::placeY);
    t.g.step();
  }
  // Takes no step after the tap, so tests can look at the state right after the launch or choose
  // how many frames to run.
  void tapLaunch() { t.g.tap(AdCampaignButton::placeX, AdCampaignButton::placeY); }
  // Needs an open panel, since the launch button is used without a null check.
  double launchPrice() { return t.g.world().first<AdCampaignButton>()->myPrice; }

  // Compares whole entries, so a changed word or number in the event fails the test.
  bool sent(const std::string& call) {
    const auto& calls = t.g.telemetry().calls;
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  std::optional<std::string> saved(const std::string& key) { return savedText(t.g.saveFileText(), key); }
  Controller& c() { return Co(); }

  TowerGame t;
};

// ---- The unlock stages.

TEST(MarketingButton, HiddenUntilAFloorsFirstStarThenShownWithItsPointerAndWritten) {
  PanelGame p([](Controller& c) {
    c.CompletedFirstTutorial = 1;
    // A price of 1 lets the nine level taps below be paid.
    c.MainUpgradePrice[h][0] = 1;
  });
  marketingButton* m = p.first<marketingButton>();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->visible);
  EXPECT_EQ(m->Locked, 1);
  p.open();
  p.tapLevelTimes(9);  // levels 2 to 10: the first star
  ASSERT_EQ(p.c().FloorStars[h][0], 1);
  // The lock goes from 0, hidden, to 1, shown but not opened yet; the first opening makes it 2.
  EXPECT_EQ(p.c().MarketingLock, 1);
  EXPECT_TRUE(m->visible);
  EXPECT_EQ(m->Locked, 0);
  EXPECT_NE(p.t.g.world().find<TutorialSArrow>(m->ArrowID), nullptr);
  EXPECT_EQ(savedText(p.t.g.saveFileText(), "MarketingLock"), "1");
}

TEST(MarketingButton, ALockedButtonOpensNothing) {
  MarketingGame g([](Controller& c) { c.MarketingLock = 0; });
  EXPECT_EQ(g.open(), nullptr);
  EXPECT_EQ(g.t.screen().State, Focus::Wait);
}

TEST(MarketingButton, TheFirstOpeningRunsTheTutorialWhoseGrantPaysTheFirstLevel) {
  MarketingGame g([](Controller& c) {
    // Stage 1 with no cash: the button is shown, its tutorial has not run, and the first level can
    // be paid from the grant alone.
    c.MarketingLock = 1;
    c.Money = 0;
  });
  const marketingButton* m = g.t.g.world().first<marketingButton>();
  // The id is kept because it can still be looked up after the arrow is gone, when a pointer to
  // the arrow could not be used.
  const rt::InstanceId pointer = m->ArrowID;
  ASSERT_NE(g.t.g.world().find(pointer), nullptr);
  MarketingTem* panel = g.open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(g.c().MarketingLock, 2);
  EXPECT_EQ(g.saved("MarketingLock"), "2");
  EXPECT_EQ(g.t.g.world().find(pointer), nullptr) << "the button's pointer goes with the tap";
  EXPECT_EQ(g.c().Money, 0) << "the grant comes as the tutorial ends";
  ASSERT_TRUE(tutorial::readAndDismiss<MarketingTutorial>(g.t.g));
  EXPECT_EQ(g.c().Money, 20000) << "the tutorial grants the first level's price";
  EXPECT_EQ(g.saved("Money"), "20000") << "the grant outlives a close before the first purchase";
  brandLvButton* b = g.buy();
  // The tutorial leaves a second arrow on the buy button, which goes away with the first purchase.
  ASSERT_NE(g.t.g.world().find<TutorialSArrow>(b->ArrowID), nullptr);
  g.tapBuy();
  EXPECT_EQ(g.c().BrandLv[h], 1);
  EXPECT_EQ(g.c().Money, 0);
  EXPECT_EQ(b->ArrowID, rt::noInstance);
  EXPECT_TRUE(g.sent("analytics|V.12.1: Walk Path |Tutorial 8 (Marketing)"));
  EXPECT_TRUE(g.sent("cloud|" + g.c().UserID + "|MarketingTutorialDONE|"));

  // Later openings run no tutorial.
  panel->closePanel();
  g.t.g.step(2);
  EXPECT_EQ(g.t.screen().State, Focus::Wait);
  // With the cash at 0 again, a second grant would show at once.
  g.c().Money = 0;
  g.open();
  EXPECT_EQ(g.c().Money, 0);
}

TEST(MarketingButton, ARedTickFlagsAnAffordableLevelWithinAHundredFrames) {
  MarketingGame g([](Controller& c) { c.Money = 100; });
  const marketingButton* m = g.t.g.world().first<marketingButton>();
  // The button looks at the price from time to time and not every frame, so each change of cash
  // gets a hundred frames to take effect. The tick must go again when the cash falls below the
  // price.
  g.t.g.step(100);
  EXPECT_EQ(g.t.g.world().find(m->redTickID), nullptr);
  g.c().Money = 20000;
  g.t.g.step(100);
  EXPECT_NE(g.t.g.world().find<redUpdateTick>(m->redTickID), nullptr);
  g.c().Money = 100;
  g.t.g.step(100);
  EXPECT_EQ(g.t.g.world().count<redUpdateTick>(), 0);
}

// With HOTEL_SHOT set to a folder the frames are also written as marketing_panel.png,
// marketing_campaign.png and marketing_hud.png.
TEST(MarketingPanel, ShowsTheRateTheRankTheGemRewardAndTheCampaign) {
  MarketingGame g([](Controller& c) {
    c.MarketingRank[h] = 3;
    c.BrandImageBarLv[h] = 10;
    c.Diamonds = 500;
  });
  ASSERT_NE(g.open(), nullptr);
  EXPECT_EQ(g.t.screen().State, Focus::Busy);
  for (const char* text : {"6/min", "20,000", "+2", "Press", "5mins", "+40%", "30"})
    EXPECT_TRUE(g.t.g.drewText(text)) << text;
  EXPECT_EQ(g.t.g.world().count<InfernoOffer_3xAD>(), 1) << "from rank 2 the panel offers the inferno pack";
  // Without the variable the result is null and no picture is written; the checks on the texts run
  // either way.
  const char* dir = std::getenv("HOTEL_SHOT");
  if (dir) {
    ASSERT_TRUE(host::stepIntoScreenshot(g.t.g.world(), std::string(dir) + "/marketing_panel.png"));
  }
  g.tapKind(4);
  g.tapLaunch();
  // The clock shows 4:59 from the launch and loses a second every 60 frames, so 120 frames later
  // it shows 4:57. The +100% turns 6 guests a minute into 12.
  g.t.g.step(120);
  for (const char* text : {"Internet", "+100%", "4:57", "12/min"}) EXPECT_TRUE(g.t.g.drewText(text)) << text;
  if (dir) {
    ASSERT_TRUE(host::stepIntoScreenshot(g.t.g.world(), std::string(dir) + "/marketing_campaign.png"));
  }

  // Closed, the campaign's time stays on the head-up display.
  g.panel()->closePanel();
  g.t.g.step();
  EXPECT_TRUE(g.t.g.drewText("4:57"));
  if (dir) {
    ASSERT_TRUE(host::stepIntoScreenshot(g.t.g.world(), std::string(dir) + "/marketing_hud.png"));
  }
}

// ---- Brand levels.

TEST(BrandLevel, ATapChargesThePriceShownRaisesTheRateAndSaves) {
  MarketingGame g([](Controller& c) { c.Money = 1e6; });
  MarketingTem* panel = g.open();
  ASSERT_NE(panel, nullptr);
  // Guests a minute are the frequency / 10 x 3571.43, so the starting 0.0168 gives 6.
  EXPECT_EQ(panel->CustomersPerMinDraw, 0.0168 / 10 * 3571.428571);
  ASSERT_TRUE(g.t.g.drewText("6/min"));
  // 20,000 x 3.85^n: 20,000; 77,000; 296,450; then 1.1413325 m.
  double money = g.c().Money;
  for (double price : {20000.0, 77000.0, 296450.0}) {
    const std::string shown = tieredText(price, 0);
    EXPECT_EQ(g.buy()->rewardText, shown);
    EXPECT_TRUE(g.t.g.drewText(shown));
    g.tapBuy();
    EXPECT_DOUBLE_EQ(g.c().Money, money - price) << shown;
    money = g.c().Money;
  }
  EXPECT_EQ(g.buy()->rewardText, tieredText(1.1413325, 1));
  // 2 in tier 1 is two million. Less 1,141,332.5 that leaves 858,667.5, which is below a million,
  // so the balance must also drop to tier 0.
  g.c().Money = 2;
  g.c().MoneyMonada = 1;
  g.tapBuy();
  EXPECT_NEAR(g.c().Money, 858667.5, 1e-6);
  EXPECT_EQ(g.c().MoneyMonada, 0);
  EXPECT_EQ(g.c().BrandLv[h], 4);
  // Each level adds 0.001 to the frequency, which is about 0.357 guests a minute in the panel.
  EXPECT_DOUBLE_EQ(g.c().CustomerFrequency[h], 0.0168 + 0.004);
  EXPECT_NEAR(panel->CustomersPerMinDraw, 6 + 4 * 0.357, 0.01);
  EXPECT_EQ(g.c().UpdatedBrandImage, 4);
  EXPECT_EQ(g.saved("BrandLv1"), "4");
  // The stored tier belongs to the next price, 1.1413325 m x 3.85 or about 4.39 m, and not to the
  // one just paid.
  EXPECT_EQ(g.saved("BrandLvPriceMonada1"), "1");
}

TEST(BrandLevel, AnUnaffordableTapBuysNothingAndShowsTheCashToast) {
  // One below the first price of 20,000, the nearest amount that must be refused.
  MarketingGame g([](Controller& c) { c.Money = 19999; });
  g.open();
  g.tapBuy();
  EXPECT_EQ(g.c().BrandLv[h], 0);
  EXPECT_EQ(g.c().Money, 19999);
  EXPECT_EQ(g.t.g.world().count<NotEnoughCashUI>(), 1);
  EXPECT_EQ(g.buy()->sprite_index, spr_miniUpgradeButtonLocked);
}

TEST(BrandLevel, HoldingRepeatsFromTwentyFiveFramesFasterAndFasterAndSavesWhenLifted) {
  MarketingGame g([](Controller& c) {
    // Cash of such a high tier that the growing price cannot end the hold early.
    c.Money = 900;
    c.MoneyMonada = 30;
  });
  g.open();
  rt::World& w = g.t.g.world();
  std::vector<int> at;
  w.fingerDown(brandLvButton::placeX, brandLvButton::placeY);
  double levels = 0;
  for (int frame = 1; frame <= 150; ++frame) {
    g.t.g.step();
    if (g.c().BrandLv[h] != levels) {
      // A frame buys one level at most, so each entry in the list stands for one purchase.
      EXPECT_EQ(g.c().BrandLv[h], levels + 1);
      levels = g.c().BrandLv[h];
      at.push_back(frame);
    }
  }
  ASSERT_GE(at.size(), 40u);
  EXPECT_EQ(at[0], 25);
  EXPECT_EQ(at[1], 30);
  for (size_t i = 2; i < at.size(); ++i) EXPECT_LE(at[i] - at[i - 1], 5);
  const size_t n = at.size();
  // The last four gaps add up to 6 frames, or 1.5 each. Single gaps are whole frames, so the half
  // can be seen in a sum alone.
  EXPECT_EQ(at[n - 1] - at[n - 5], 6) << "the fastest gap is 1.5 frames";
  // The finger is lifted away from the button, and the level is read one frame later, so the check
  // covers what happens after the release.
  w.fingerUp(100, 100);
  g.t.g.step();
  levels = g.c().BrandLv[h];
  g.t.g.step(30);
  EXPECT_EQ(g.c().BrandLv[h], levels) << "the repeat ends with the hold";
  EXPECT_EQ(g.saved("BrandLv1"), realText(levels));
}

TEST(BrandLevel, AHoldThatRunsOutOfCashStopsUntilTheNextPress) {
  // Pays for exactly two levels, bought at frames 25 and 30, and leaves 100 against a third price
  // of 296,450.
  MarketingGame g([](Controller& c) { c.Money = 20000 + 77000 + 100; });
  g.open();
  rt::World& w = g.t.g.world();
  w.fingerDown(brandLvButton::placeX, brandLvButton::placeY);
  g.t.g.step(60);
  EXPECT_EQ(g.c().BrandLv[h], 2);
  EXPECT_EQ(w.count<NotEnoughCashUI>(), 0) << "a hold stops silently";
  // The finger is still down and the cash now covers the next level, yet nothing may be bought:
  // the failed payment has ended this hold.
  g.c().Money = 1e6;
  g.t.g.step(30);
  EXPECT_EQ(g.c().BrandLv[h], 2) << "no repeat is due after one that could not pay";
  w.fingerUp(100, 100);
  g.t.g.step();
  // A new press of 30 frames is longer than the 25 that a hold needs, so the repeat starts again.
  g.t.g.hold(brandLvButton::placeX, brandLvButton::placeY, 30);
  EXPECT_GT(g.c().BrandLv[h], 2);
}

TEST(BrandLevel, PressesShortOfAHoldKeepTheirPowerForTheNextPress) {
  MarketingGame g([](Controller& c) {
    c.Money = 1e5;
    c.MoneyMonada = 10;
  });
  g.open();
  // Each press is too short for a hold and buys its level on release, but its 5 frames are kept:
  // 15 after three presses.
  for (int i = 0; i < 3; ++i) g.t.g.hold(brandLvButton::placeX, brandLvButton::placeY, 5);
  EXPECT_EQ(g.c().BrandLv[h], 3) << "each press buys one level when lifted";
  rt::World& w = g.t.g.world();
  w.fingerDown(brandLvButton::placeX, brandLvButton::placeY);
  // Nine frames make 24 with the 15 kept, one short of the 25 at which a hold starts to buy. The
  // next frame completes it.
  g.t.g.step(5 + 4);
  EXPECT_EQ(g.c().BrandLv[h], 3);
  g.t.g.step();
  EXPECT_EQ(g.c().BrandLv[h], 4) << "the fourth press reaches the hold after 5 frames";
  w.fingerUp(100, 100);
  g.t.g.step();
}

TEST(MarketingRank, TheFirstRankTakesNineteenLevelsEachLaterOneTwentyWithTwoGems) {
  MarketingGame g([](Controller& c) {
    c.Money = 1;
    c.MoneyMonada = 100;
  });
  g.open();
  const double gems = g.c().Diamonds;
  g.tapBuyTimes(18);
  EXPECT_EQ(g.c().MarketingRank[h], 1);
  // The bar starts at 1, so 18 levels bring it to 19 and the next one fills it. After a rise it
  // starts from 0, and the later rank therefore takes twenty.
  EXPECT_EQ(g.c().BrandImageBarLv[h], 19);
  g.tapBuy();
  EXPECT_EQ(g.c().MarketingRank[h], 2);
  EXPECT_EQ(g.c().BrandImageBarLv[h], 0);
  EXPECT_EQ(g.c().Diamonds, gems + 2);
  EXPECT_TRUE(g.sent("analytics|V.12.1: Walk Path |Market Rank 2 Reached"));
  EXPECT_TRUE(g.sent("cloud|" + g.c().UserID + "|MarketingRank|2"));
  EXPECT_EQ(g.t.g.world().count<InfernoOffer_3xAD>(), 0) << "the offer sees the rank before the rise";
  g.tapBuyTimes(19);
  EXPECT_EQ(g.c().MarketingRank[h], 2);
  g.tapBuy();
  EXPECT_EQ(g.c().MarketingRank[h], 3);
  EXPECT_EQ(g.c().Diamonds, gems + 4);
  // This rise was bought at rank 2, the first rank at which the offer appears.
  EXPECT_EQ(g.t.g.world().count<InfernoOffer_3xAD>(), 1);
  EXPECT_EQ(g.saved("MarketingRank1"), "3");
}

TEST(MarketingRank, ADamagedSavedBarStillLeadsToTheNextRank) {
  MarketingGame g([](Controller& c) {
    c.Money = 1;
    c.MoneyMonada = 100;
    // Far beyond the twenty steps of a rank. The value is not taken as progress: the rise comes
    // with the twentieth purchase, as from an empty bar, and neither at once nor never.
    c.BrandImageBarLv[h] = 75;
  });
  g.open();
  g.tapBuyTimes(19);
  EXPECT_EQ(g.c().MarketingRank[h], 1);
  g.tapBuy();
  EXPECT_EQ(g.c().MarketingRank[h], 2);
}

// ---- Premium campaigns.

TEST(Campaign, ItRaisesArrivalsForFiveMinutesOfPlayThenEnds) {
  MarketingGame g([](Controller& c) { c.Diamonds = 500; });
  g.open();
  g.tapKind(2);
  EXPECT_EQ(g.c().PremiumCampaignType, 2);
  EXPECT_TRUE(g.t.g.drewText("Radio"));
  EXPECT_TRUE(g.t.g.drewText("+60%"));
  EXPECT_TRUE(g.t.g.drewText("5mins"));
  // Press and release are split because the launch happens on the release; the frame number read
  // in between marks the start for the exact length checked below.
  g.t.g.press(AdCampaignButton::placeX, AdCampaignButton::placeY);
  const long launched = g.t.g.world().frame();
  g.t.g.release(AdCampaignButton::placeX, AdCampaignButton::placeY);
  EXPECT_EQ(g.c().Diamonds, 500 - 45);
  EXPECT_EQ(g.c().PremiumCampaignOn, 1);
  // The bonus is a factor on arrivals, so the +60% of kind 2 is stored as 1.6.
  EXPECT_EQ(g.c().PremiumCampaignBonus, 1.6);
  EXPECT_EQ(g.c().AdCampaignsLaunched, 1);
  EXPECT_EQ(g.saved("PremiumCampaignOn"), "1");
  EXPECT_EQ(g.panel()->CustomerTextColor, rt::Colour::yellow);
  EXPECT_TRUE(g.sent("analytics|V.12.1: Gem Spend:|Bought Ad Campaign, ID: 2"));
  g.t.g.step();
  EXPECT_TRUE(g.t.g.drewText("4:59"));
  EXPECT_EQ(g.t.g.world().count<CampaignAdDraw>(), 1);
  g.t.g.step(60);
  EXPECT_TRUE(g.t.g.drewText("4:58"));

  // A second launch or a change of kind while it runs does nothing.
  g.tapLaunch();
  g.tapKind(4);
  EXPECT_EQ(g.c().Diamonds, 500 - 45);
  EXPECT_EQ(g.c().PremiumCampaignType, 2);

  g.panel()->closePanel();
  // Counts arrivals as a difference, so guests from before the measured span do not matter.
  auto guestsIn = [&](int frames) {
    const double before = g.c().CustomersVisited;
    g.t.g.step(frames);
    return g.c().CustomersVisited - before;
  };
  // Ten seconds for the flow of guests to settle. With the three minutes measured next, the span
  // still ends well before the five minutes of the campaign do.
  g.t.g.step(600);
  const double during = guestsIn(3 * 3600);
  ASSERT_TRUE(g.t.stepUntil([&] { return g.c().PremiumCampaignOn == 0; }, 300 * 60));
  EXPECT_EQ(g.t.g.world().frame() - launched, 300 * 60) << "300 ticks of a second from the launch";
  EXPECT_EQ(g.c().PremiumCampaignBonus, 1);
  // The clock is set back to 4:59, ready for the next launch.
  EXPECT_EQ(g.c().PremiumAdMins, 4);
  EXPECT_EQ(g.c().PremiumAdSecs, 59);
  g.t.g.step();
  EXPECT_EQ(g.t.g.world().count<CampaignAdDraw>(), 0);
  const double after = guestsIn(3 * 3600);
  // Makes sure that there are enough guests for a meaningful ratio, and that the division below is
  // not by zero.
  EXPECT_GT(after, 10);
  EXPECT_NEAR(during / after, 1.6, 0.1);
}

TEST(Campaign, RestartingThePlayScreenKeepsTheTimeLeftAndCostsAlmostOneSecond) {
  MarketingGame g([](Controller& c) {
    c.PremiumCampaignOn = 1;
    c.PremiumCampaignType = 3;
    c.PremiumCampaignBonus = 1.8;
    c.PremiumAdMins = 2;
    c.PremiumAdSecs = 30;
  });
  auto secondsLeft = [&] { return g.c().PremiumAdMins * 60 + g.c().PremiumAdSecs; };
  // The start above ticked 2 frames in, then waits a whole second for the next tick.
  EXPECT_EQ(secondsLeft(), 150 - 1);
  EXPECT_EQ(g.t.g.world().count<CampaignAdDraw>(), 1);
  // Starts again with the campaign running. The wait for the next tick is not carried over: the
  // new start ticks after 2 frames, so a restart can cost nearly a second of the time left.
  g.t.start();
  EXPECT_EQ(secondsLeft(), 149);
  EXPECT_EQ(g.t.g.world().count<CampaignAdDraw>(), 1) << "the icon comes back with the play screen";
  g.t.g.step();
  EXPECT_EQ(secondsLeft(), 149);
  g.t.g.step();
  EXPECT_EQ(secondsLeft(), 148) << "the first tick after a start comes 2 frames in";
  g.t.g.step(59);
  EXPECT_EQ(secondsLeft(), 148);
  g.t.g.step();
  EXPECT_EQ(secondsLeft(), 147);
}

TEST(Campaign, ADamagedSavedCampaignIsHeldToOneThatEnds) {
  {
    MarketingGame idle([](Controller& c) {
      c.PremiumCampaignOn = 0;
      c.PremiumCampaignBonus = 50;
    });
    // With no campaign running the factor must be 1; a leftover 50 would raise arrivals with no
    // timer to end it.
    EXPECT_EQ(idle.c().PremiumCampaignBonus, 1);
  }
  MarketingGame running([](Controller& c) {
    c.PremiumCampaignOn = 1;
    c.PremiumCampaignType = 9;
    c.PremiumCampaignBonus = 50;
    c.PremiumAdMins = 1e9;
  });
  // An unknown kind falls back to 1.4, the +40% of the cheapest campaign, and the saved factor of
  // 50 is dropped.
  EXPECT_EQ(running.c().PremiumCampaignBonus, 1.4);
  // Minutes are limited to 4, so the campaign ends within the normal 300 seconds; a billion
  // minutes would never run out in play.
  EXPECT_LE(running.c().PremiumAdMins, 4);
  EXPECT_TRUE(running.t.stepUntil([&] { return running.c().PremiumCampaignOn == 0; }, 300 * 60));
}

// Prices shown and charged by kind, with and without the gold credit card: halved, then
// rounded by the game's one rule.
TEST(Campaign, TheGemChargeIsThePriceShownHalvedWithTheGoldCard) {
  struct Case {
    double card;
    double prices[4];
  };
  // Half gems round up with the card: 45 halved is 22.5, so 23, and 75 halved is 37.5, so 38. Each
  // row needs a new game, because a running campaign blocks a change of kind.
  for (const Case& k : {Case{0, {30, 45, 60, 75}}, Case{1, {15, 23, 30, 38}}}) {
    MarketingGame g([&](Controller& c) {
      c.GoldCreditCardOn = k.card;
      c.Diamonds = 500;
    });
    g.open();
    for (int kind = 1; kind <= 4; ++kind) {
      g.tapKind(kind);
      EXPECT_EQ(g.launchPrice(), k.prices[kind - 1]) << "card " << k.card << " kind " << kind;
      EXPECT_TRUE(g.t.g.drewText(realText(k.prices[kind - 1])));
    }
    // The loop ends on kind 4, so this launch must charge the last price of the row: 75 leaves 425
    // gems, and 38 leaves 462.
    g.tapLaunch();
    EXPECT_EQ(g.c().Diamonds, 500 - k.prices[3]);
    EXPECT_EQ(g.c().PremiumCampaignBonus, 2.0);
  }
}

TEST(Campaign, TooFewGemsOpenTheInstantShopWhichHoldsThePanelAndHandsItBack) {
  // One gem below the 30 of the cheapest campaign.
  MarketingGame g([](Controller& c) { c.Diamonds = 29; });
  MarketingTem* panel = g.open();
  g.tapLaunch();
  g.t.g.step(3);
  InstantShopTem* shop = g.t.g.world().first<InstantShopTem>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(g.c().Diamonds, 29);
  EXPECT_EQ(g.c().PremiumCampaignOn, 0);
  EXPECT_EQ(panel->State, Focus::Busy);
  g.tapBuy();
  EXPECT_EQ(g.c().BrandLv[h], 0) << "the panel's buttons wait while the shop is over it";
  shop->closePanel();
  // The panel gets its focus back after a delay, not in the frame in which the shop closes.
  g.t.g.step(30);
  EXPECT_EQ(panel->State, Focus::Wait);
  EXPECT_EQ(g.t.screen().State, Focus::Busy) << "the marketing panel still owns the screen";
}

}  // namespace
