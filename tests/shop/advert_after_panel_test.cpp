// A video that ends after the panel that asked for it has gone (the construction finished,
// the renovation ran out, the report paid out): a reward that still stands goes to its
// offer once; a skip with no countdown left is not taken and a toast says so. Either way the
// video counts once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "growth/building/building_draw.h"
#include "growth/building/floor_build_state.h"
#include "growth/renovation/prestige_button.h"
#include "growth/renovation/prestige_tem.h"
#include "harness/timer_test_access.h"
#include "presentation/bottom_icons.h"
#include "shop/advert_game.h"
#include "shop/adverts/idle_ad_button.h"
#include "shop/chests/chest_result_manage.h"
#include "shop/chests/vip_customer_ad.h"
#include "shop/chests/vip_customer_tem.h"
#include "shop/time_skips/build_timer_ad.h"
#include "shop/time_skips/duration_ad_result.h"
#include "shop/time_skips/late_skip.h"
#include "shop/time_skips/prestige_build_ad.h"
#include "state/amount_text.h"
#include "state/state_test_support.h"
#include "tower/offline/idle_manager.h"

namespace {

// The one index used in the building and prestige arrays, so the setup and the time reading look
// at the same countdown.
constexpr int h = 1;

// Each value picks a setup, a way to open, a way to close and its own checks. A new one needs a
// branch in open() and takePanelAway(), or the test stops at the null button.
enum class Offer { multiplier, vipChest, watchAgain, buildSkip, renovationSkip, offlineTriple };
enum class Gone {
  closed,      // the panel closed with its offer standing
  // Acts only on the two skip offers; with another offer takePanelAway() would do nothing.
  timerEnded,  // the countdown the skip was for ran out
};

struct LateCase {
  const char* name;
  Offer offer;
  Gone gone;
};

// googletest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const LateCase& k, std::ostream* os) { *os << k.name; }

// Turns a tiered amount into one plain number, so sums of different tiers can be compared. Below
// tier 1 the value stands as it is; 2.5 at tier 1 is 2.5 * 10^6, at tier 2 it is 2.5 * 10^9.
double units(double value, double tier) { return tier < 1 ? value : value * std::pow(10.0, 3 * tier + 3); }

double buildSecondsLeft() {
  const Controller& c = Co();
  return 3600 * c.BuildingHours[h] + 60 * c.BuildingMins[h] + c.BuildingSecs[h];
}

class AVideoOutlivingItsPanel : public testing::TestWithParam<LateCase> {
 protected:
  void start(Offer offer) {
    a.start([&](Controller& c) {
      TowerGame::openFloors(c, offer == Offer::buildSkip ? 1 : 2);
      if (offer == Offer::buildSkip) {
        // The countdown starts with its full five hours, far more than a skip takes: 18000 s less
        // 1200 s leaves 16800 s.
        c.isBuilding[h][2] = c.GeneralBuild[h] = 1;
        c.BuildingHours[h] = c.BuildingHoursMax[h] = 5;
        c.BuildingMins[h] = c.BuildingMinsMax[h] = 0;
        c.BuildingSecs[h] = c.BuildingSecsMax[h] = 0;
      }
      if (offer == Offer::renovationSkip) {
        c.PrestigeButtonTutorial = 2;
        c.PrestigeBuilding[h] = 1;
        c.PrestigeHours[h] = c.PrestigeHoursMax[h] = 5;
      }
      if (offer == Offer::watchAgain) c.TotalAdsIHaveWatched = 2;
    });
    rt::TimerTestAccess::disarm(*a.g().world().first<playControll>(),
                                playControll::arrivals);  // the cash moves only by the reward
    a.g().video().ready = true;
  }

  // The offer opened; its video button once it stands.
  const rt::Instance* open(Offer offer) {
    GameHarness& g = a.g();
    switch (offer) {
      case Offer::multiplier:
        if (!a.openMultiplierPanel()) return nullptr;
        return buttonOf<watchAdButton>();
      case Offer::vipChest: {
        // The icon is created directly instead of waiting for the advert manager's timed check. It
        // slides as it comes in, so its position is read for the tap only after 60 frames.
        g.world().create<VipCustomerAD>(0, 0, 0);
        g.step(60);
        const VipCustomerAD* icon = a.first<VipCustomerAD>();
        g.tap(icon->x - 55, icon->y + 55);
        return buttonOf<VipCustomerButton>();
      }
      case Offer::watchAgain:
        // A chest has to be dealt to its end first; the button awaited here offers another video
        // after it.
        openChestNow(ChestKind::Treasure);
        a.dealChest();
        return buttonOf<reWatchAdButton>();
      case Offer::buildSkip: {
        const BuildTimerAd* trigger = a.first<BuildTimerAd>();
        if (!trigger) return nullptr;
        g.tap(trigger->x, trigger->y);
        return buttonOf<builderTimerAdButton>();
      }
      case Offer::renovationSkip: {
        g.tap(bottomIconPlace(BottomIcon::renovation).x, BottomIcons::iconY);
        g.step(3);
        const PrestigeBuildAd* trigger = a.first<PrestigeBuildAd>();
        if (!trigger) return nullptr;
        g.tap(trigger->x, trigger->y);
        return buttonOf<PrestigeAdButton>();
      }
      case Offer::offlineTriple:
        g.step(30);
        // The clock jumps while the game is running, so the report comes up in this same run
        // without a restart.
        g.advanceClock(3600);
        if (!a.t.stepUntil([&] { return a.first<IdleManager>() != nullptr; }, 400)) return nullptr;
        g.step(20);
        return buttonOf<IdleAdButton>();
    }
    // Every case above returns, so only a value outside the enum gets here.
    return nullptr;
  }

  template <class Button>
  const rt::Instance* buttonOf() {
    // Looks the button up again after three settling frames instead of keeping the first pointer.
    // A null result goes back to the test, which asserts on it.
    if (!a.t.stepUntil([&] { return a.first<Button>() != nullptr; }, 200)) return nullptr;
    a.g().step(3);
    return a.first<Button>();
  }

  // What takes the panel away while the video plays.
  void takePanelAway(Offer offer, Gone gone) {
    rt::World& w = a.g().world();
    // Ends the countdown through its owner, without playing five hours. No panel is closed here:
    // the test's button count then shows that the panel went by itself.
    if (gone == Gone::timerEnded) {
      if (offer == Offer::buildSkip) w.first<BuildingDraw>()->finishConstructionNow();
      if (offer == Offer::renovationSkip) w.first<PrestigeButton>()->completeRenovation();
      return;
    }
    switch (offer) {
      case Offer::multiplier: w.first<threeTimesTem>()->closePanel(); break;
      case Offer::vipChest: w.first<VipCustomerTem>()->closePanel(); break;
      case Offer::watchAgain: w.first<chestResultManage>()->closePanel(); break;
      case Offer::buildSkip: w.first<BuildTimerAdTem>()->closePanel(); break;
      case Offer::renovationSkip: w.first<PrestigeAdTem>()->closePanel(); break;
      // This runs after the test has read the money, so whatever it pays is part of the threefold
      // sum expected at the end.
      case Offer::offlineTriple: w.first<IdleManager>()->collectIdleMoney(); break;
    }
  }

  AdvertGame a;
};

TEST_P(AVideoOutlivingItsPanel, GrantsWhatStillStandsOnceAndCountsTheVideoOnce) {
  const LateCase& k = GetParam();
  start(k.offer);
  const rt::Instance* button = open(k.offer);
  ASSERT_NE(button, nullptr);
  GameHarness& g = a.g();
  Controller& c = Co();
  // Read after the offer is open, so only what the video adds is measured.
  const double adsBefore = c.TotalAdsIHaveWatched;
  // No second of the construction passes between here and the skip.
  if (const BuildingDraw* b = a.first<BuildingDraw>())
    while (b->framesLeft(BuildingDraw::tick) < 15) g.step();
  // Read after the wait above: with at least 15 frames to the next tick, the skip can be checked
  // to the exact second.
  const double buildLeft = buildSecondsLeft();
  double offlinePay = 0, moneyBefore = 0;
  if (const IdleManager* report = a.first<IdleManager>()) {
    // The amount must be copied now, because the report may be gone once it has paid out.
    offlinePay = units(report->myPrice, report->myPriceMonada);
    moneyBefore = units(c.Money, c.MoneyMonada);
    ASSERT_GT(offlinePay, 0);
  }
  // Only shows the video; its reply waits for finishAdvert(), which leaves room to remove the
  // panel in between.
  a.showVideoOn(*button);
  ASSERT_EQ(g.video().shows, 1);
  // From here on the button pointer may dangle and must not be used.
  takePanelAway(k.offer, k.gone);
  g.step(2);
  ASSERT_EQ(g.world().count<AdButtonParent>(), 0) << "the button went with its panel";
  g.finishAdvert();
  g.finishAdvert();  // a second watched reply, for no video shown since, grants nothing

  EXPECT_EQ(c.TotalAdsIHaveWatched, adsBefore + 1);
  const bool chest = k.offer == Offer::vipChest || k.offer == Offer::watchAgain;
  const bool skip = k.offer == Offer::buildSkip || k.offer == Offer::renovationSkip;
  const bool stands = k.gone == Gone::closed;
  // A chest offer counts toward the combo once its chest has been dealt, so that check follows
  // dealChest(); the other offers are checked right after the reply.
  if (chest) {
    EXPECT_EQ(c.GoldChestCompoundMulti, 2);
    ASSERT_TRUE(a.t.stepUntil([&] { return a.first<SoloChestOpening>() != nullptr; }, 200));
    // Marks the chest as an advert's; the free combo chest carries 0 here.
    EXPECT_EQ(a.first<SoloChestOpening>()->SendFromAd, 1);
    EXPECT_EQ(fileEntries(g.saveFileText())["GoldChestCompoundMulti"], "2");
    a.dealChest();
    EXPECT_EQ(c.AdCombo, 1) << "the advert chest ended on the main screen";
    g.step(200);
    EXPECT_EQ(g.world().count<SoloChestOpening>(), 0) << "one chest for one video";
    EXPECT_EQ(c.PendingChest, 0);
  } else {
    // Holds for a refused skip too: the video was watched, so it counts even when its reward is
    // not taken.
    EXPECT_EQ(c.AdCombo, 1);
    EXPECT_EQ(fileEntries(g.saveFileText())["AdCombo"], "1");
  }
  if (k.offer == Offer::multiplier) {
    // One step up from off. If the second reply were granted as well, the ladder would stand at 5.
    EXPECT_EQ(c.CurrentAdMultiplier, 2);
    EXPECT_EQ(fileEntries(g.saveFileText())["CurrentAdMultiplier"], "2");
  }
  if (k.offer == Offer::offlineTriple) {
    // The tolerance is a millionth of the pay, enough for rounding between tiers but far too small
    // to hide a payment made twice or left out.
    EXPECT_NEAR(units(c.Money, c.MoneyMonada), moneyBefore + 3 * offlinePay, 1e-6 * offlinePay);
  }
  if (skip) {
    // The level stands at 1 before the skip, so a late one must leave it there.
    EXPECT_EQ(c.BuildTimerAdsLv, stands ? 2 : 1) << "the skip is taken only while its countdown runs";
    EXPECT_EQ(g.world().count<SkipTimerEndedUI>(), stands ? 0 : 1)
        << "a toast tells a skip that came too late";
    EXPECT_EQ(g.world().count<DurationAdResult>(), 0);
  }
  if (k.offer == Offer::buildSkip && stands) {
    // Exactly twenty minutes come off; a skip granted twice would take 2400 s.
    EXPECT_EQ(buildSecondsLeft(), buildLeft - 1200);
  }
  // Two more seconds of play would bring out a count that arrives late.
  g.step(120);
  EXPECT_EQ(c.TotalAdsIHaveWatched, adsBefore + 1);
}

// The build skip runs both ways, with its countdown still going and with it finished. The case
// names become test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Adverts, AVideoOutlivingItsPanel,
    testing::Values(LateCase{"multiplierPanelClosed", Offer::multiplier, Gone::closed},
                    LateCase{"vipOfferClosed", Offer::vipChest, Gone::closed},
                    LateCase{"compoundResultClosed", Offer::watchAgain, Gone::closed},
                    LateCase{"buildSkipPanelClosedWhileBuilding", Offer::buildSkip, Gone::closed},
                    LateCase{"constructionFinished", Offer::buildSkip, Gone::timerEnded},
                    LateCase{"renovationFinished", Offer::renovationSkip, Gone::timerEnded},
                    LateCase{"offlineReportPaidOut", Offer::offlineTriple, Gone::closed}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
