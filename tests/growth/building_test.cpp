// Floor building: the build tab and window, paying for a floor, the construction countdown
// with its partial saves, the advert skip and time away, completion, opening the floor and
// what opening unlocks.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "growth/building/build_window.h"
#include "growth/building/building_draw.h"
#include "growth/building/floor_build_state.h"
#include "growth/building/green_build_tab.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "harness/reopened_game.h"
#include "harness/saved_entries.h"
#include "harness/timer_test_access.h"
#include "host/last_frame_shot.h"
#include "journey/settings/build_timer_rate_ad_tem.h"
#include "journey/tutorials/floor_climb_tutorial.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/time_skips/build_timer_ad.h"
#include "shop/window/shop_buttons.h"
#include "state/amount_text.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/offline/idle_manager.h"
#include "tower/tower_game.h"

namespace fs = std::filesystem;

namespace {

// First index into the controller's arrays throughout these tests. Saved keys carry it too:
// isBuilding[1][1] is stored as isBuilding11 and BuildingSecs[1] as BuildingSecs1.
constexpr int h = 1;

// Reads the save file and not the controller, so a test can tell a value that has been written
// from one that has so far changed in memory. Values compare as text.
std::optional<std::string> saved(GameHarness& g, const std::string& key) {
  return savedText(g.saveFileText(), key);
}

// A desktop play screen: adverts grant without a video. The autosave is held off so that
// the save file shows only what the construction writes.
class Building : public ::testing::Test {
 protected:
  // The setup runs after the default cash is given, so a test can replace it, for instance with
  // 4999. Table tests call this once per row to begin each row with a new game.
  void start(const std::function<void(Controller&)>& setup = {}) {
    t.start([&](Controller& c) {
      c.Money = 1e5;
      if (setup) setup(c);
    });
    rt::TimerTestAccess::disarm(Co(), Controller::autoSave);
    t.g.step(3);
  }
  GameHarness& g() { return t.g; }
  // Null means that no such object exists at the moment, which the tests use to wait for something
  // to appear or go.
  template <class T>
  T* first() {
    return t.g.world().first<T>();
  }
  template <class T>
  int count() {
    return t.g.world().count<T>();
  }

  // Scrolls the tower so that slot f's tab stands at mid-screen.
  void scrollTo(int f) {
    // Subtracts the tab's own place in the tower from the wanted height, so that the scroll puts
    // it at 600 for any slot. The tab needs frames to follow the scroll.
    t.screen().y = 600 - (tower::floorBaseLine(f) - massY) - greenBuildTab::aboveBaseLine;
    t.g.step(2);
  }
  void tapTab() {
    greenBuildTab* tab = first<greenBuildTab>();
    // An assertion in a helper leaves just the helper; the calling test carries on and has to
    // check the outcome itself.
    ASSERT_NE(tab, nullptr);
    t.g.tap(tab->x, tab->y);
  }
  // Taps the tab and steps until the window has landed and its pay button judged the cash.
  buildWindow* openWindow() {
    tapTab();
    // The wait ends on the visible button instead of a fixed frame count. It has to be an EXPECT,
    // because gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(t.stepUntil([&] { return first<BuildButton>() && first<BuildButton>()->visible; }, 120));
    t.g.step(BuildButton::firstAffordability);
    return first<buildWindow>();
  }
  // Taps the button's resting place, so it works after openWindow has waited for the landing and
  // would miss a button still on its way.
  void tapBuild() { t.g.tap(BuildButton::homeX, BuildButton::homeY); }
  // Buys the tab's floor; false when no countdown started.
  bool buy() {
    if (!openWindow()) return false;
    tapBuild();
    // The countdown object stands for a successful purchase. This holds as long as no construction
    // was running before the call.
    return first<BuildingDraw>() != nullptr;
  }
  // The further 20 frames come after the window has gone, so callers can check what follows its
  // end: the screen handed back or the skip offers on show.
  void stepUntilGone() {
    EXPECT_TRUE(t.stepUntil([&] { return !first<buildWindow>(); }, 200));
    t.g.step(20);
  }

  TowerGame t;
};

}  // namespace

TEST(FloorBuildingRules, ConstructionTimesByLevel) {
  struct Row {
    double level;
    ConstructionTime t;
    const char* text;
  };
  // Units that are zero are left out, and hours and minutes keep their trailing space even with
  // nothing after them: 15 minutes gives "15m ", 1 hour 5 minutes gives "1h 5m ".
  const Row rows[] = {{1, {0, 0, 10}, "10s"},  {2, {0, 4, 49}, "4m 49s"}, {3, {0, 15, 0}, "15m "},
                      {7, {0, 35, 0}, "35m "}, {12, {1, 0, 0}, "1h "},    {13, {1, 5, 0}, "1h 5m "}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    const ConstructionTime t = constructionTimeFor(r.level, 1);
    EXPECT_EQ(t.hours, r.t.hours);
    EXPECT_EQ(t.mins, r.t.mins);
    EXPECT_EQ(t.secs, r.t.secs);
    EXPECT_EQ(constructionTimeText(t), r.text);
  }
  // Unlike the duration text, the running countdown prints zero units and pads minutes and seconds
  // to two digits, but not hours.
  EXPECT_EQ(countdownText(0, 4, 9), "0:04:09");
  EXPECT_EQ(countdownText(12, 0, 0), "12:00:00");
}

TEST(FloorBuildingRules, EachPurchaseRaisesTheNextPrice) {
  // Value and tier are carried from row to row, so each result is the input of the next: 5000 at
  // tier 0 becomes 49.95 at tier 2, then 998.001 at tier 4. A wrong step would spoil the rows
  // after it.
  double v = 5000, tier = 0;
  const struct {
    double value, tier;
  } prices[] = {{49.95, 2}, {998.001, 4}, {299.071, 8}, {119.497, 12}, {59.683, 16}, {35.770, 20}};
  for (int open = 0; open < 6; ++open) {
    SCOPED_TRACE(open);
    raiseFloorPrice(v, tier, open);
    // The table is rounded to three decimals, hence a tolerance of half a thousandth.
    EXPECT_NEAR(v, prices[open].value, 5e-4);
    EXPECT_EQ(tier, prices[open].tier);
  }
}

TEST_F(Building, TheFirstFloorChargesThePriceShownAndStartsATenSecondCountdown) {
  start();
  EXPECT_EQ(count<greenBuildTab>(), 1);
  EXPECT_TRUE(g().drewText("5,000"));
  // Until the first window opens, an affordable tab carries a pointing arrow.
  ASSERT_EQ(count<GeneralArrow>(), 1);
  EXPECT_EQ(first<GeneralArrow>()->ButtonID, first<greenBuildTab>()->id);
  buildWindow* w = openWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Co().FirstFloorBuildTutorial, 0);
  EXPECT_EQ(count<GeneralArrow>(), 0);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  g().step();
  EXPECT_TRUE(g().drewText("1/8"));
  // With HOTEL_SHOT set to a folder the landed window is written there as a picture.
  if (const char* dir = std::getenv("HOTEL_SHOT"))
    host::stepIntoScreenshot(g().world(), std::string(dir) + "/build_window.png");
  EXPECT_TRUE(g().drewText("10s"));
  const std::string shown = w->rewardText;
  EXPECT_EQ(shown, "5,000");

  tapBuild();
  // The old price is charged before the next one is set: 100000 - 5000 leaves 95000, and the
  // slot's price then reads 49.95 at tier 2.
  EXPECT_EQ(Co().Money, 1e5 - 5000);
  EXPECT_DOUBLE_EQ(Co().BuyFloorPrice[h], 49.95);
  EXPECT_EQ(Co().BuyFloorPriceMonada[h], 2);
  EXPECT_EQ(floorBuildState(1), FloorBuildState::underConstruction);
  EXPECT_EQ(Co().GeneralBuild[h], 1);
  // With the autosave off, these keys can come from the purchase alone, so a construction survives
  // a game closed right after paying.
  EXPECT_EQ(saved(g(), "isBuilding11"), "1");
  EXPECT_EQ(saved(g(), "BuildingSecsMax1"), "10");
  g().step();
  EXPECT_TRUE(g().drewText("0:00:10"));
  EXPECT_FALSE(g().drewText("49.95 b"));  // the tab of a slot under construction draws nothing
  stepUntilGone();
  EXPECT_EQ(t.screen().State, Focus::Wait);
}

TEST_F(Building, ATenSecondConstructionEndsOnTheEleventhTickAndOpensFromTheYellowTab) {
  start();
  ASSERT_TRUE(buy());
  // Taken while the countdown object still exists, since the length is measured from its birth
  // frame after it has gone.
  const long paid = first<BuildingDraw>()->bornFrame();
  EXPECT_TRUE(t.stepUntil([&] { return !first<BuildingDraw>(); }, 800));
  // Ten ticks bring 10 seconds to 0:00:00, and that zero is shown for a full second before the
  // eleventh tick completes the floor.
  EXPECT_EQ(g().world().frame() - paid, 11 * BuildingDraw::tickFrames);
  EXPECT_EQ(floorBuildState(1), FloorBuildState::builtWaiting);
  // Completion raises the level that sets the next duration, so after the 10 seconds of level 1
  // the next construction takes the 4m 49s of level 2.
  EXPECT_EQ(Co().BuildTimerLv[h], 2);
  EXPECT_EQ(Co().TotalFloorsBuild, 1);
  EXPECT_EQ(count<BuildTimerAd>(), 0);
  EXPECT_TRUE(Co().armed(Controller::rescheduleClosedNotifications));
  EXPECT_LE(Co().framesLeft(Controller::rescheduleClosedNotifications), 2);
  EXPECT_EQ(saved(g(), "BuildableFloor11"), "1");

  // The same tap that opened the window before now opens the floor, because the slot's state is
  // builtWaiting.
  tapTab();
  EXPECT_EQ(Co().curFloors[h], 1);
  EXPECT_EQ(Co().totalFloors[h], 1);
  EXPECT_EQ(floorBuildState(1), FloorBuildState::open);
  EXPECT_EQ(Co().ShowTopUI, 1);
  EXPECT_EQ(Co().DurationPrice[h][1], 3000);
  EXPECT_EQ(Co().DurationPriceMonada[h][1], 0);
  EXPECT_DOUBLE_EQ(Co().SeatPrice[h][1], 74.25);
  EXPECT_EQ(Co().SeatPriceMonada[h][1], 3);
  EXPECT_DOUBLE_EQ(Co().FloorStructureWait[h][1], 0.1);
  EXPECT_DOUBLE_EQ(Co().FloorStructureWaitGain[h][1], 0.0055);
  EXPECT_EQ(saved(g(), "curFloors1"), "1");
  g().step(3);
  // One tab, now on the next slot; the opened floor has its button.
  ASSERT_EQ(count<greenBuildTab>(), 1);
  EXPECT_EQ(first<greenBuildTab>()->idd, 2);
  bool floorButton = false;
  // Looks through all the buttons for slot 1, since first() could return the button of another
  // floor.
  g().world().forEach<upgradeButton>([&](upgradeButton& b) { floorButton |= b.idd == 1; });
  EXPECT_TRUE(floorButton);
  // The floor-climb pictures hold the screen until tapped.
  ASSERT_NE(first<FloorClimbTutorial1>(), nullptr);
  EXPECT_EQ(t.screen().State, Focus::Busy);
}

TEST_F(Building, GuestsClimbToTheOpenedFloor) {
  // Marks the slot as built and waiting, so the tap opens it without a purchase or a countdown.
  start([](Controller& c) { c.BuildableFloor[h][1] = 1; });
  tapTab();
  g().step(40);
  g().tap(360, 640);  // past the floor-climb pictures
  EXPECT_TRUE(t.stepUntil(
      [&] {
        for (Customer* c : t.guests())
          if (c->CurrentFloor == 1) return true;
        return false;
      },
      6000));
}

TEST_F(Building, TheCountdownWritesItsKeysEverySixthTick) {
  // Level 3 takes 15:00. After five ticks memory holds 14:55 while the file still has the
  // purchase's 15 and 0; the sixth writes 14:54. The eleventh leaves the file at 54 and the
  // twelfth writes 48. A game closed between writes therefore resumes up to five seconds behind.
  start([](Controller& c) { c.BuildTimerLv[h] = 3; });
  ASSERT_TRUE(buy());
  EXPECT_EQ(saved(g(), "BuildingMins1"), "15");
  // The count begins at the purchase, so any extra step between buying and this line would shift
  // which tick the checks fall on.
  g().step(5 * 60);
  EXPECT_EQ(Co().BuildingSecs[h], 55);
  EXPECT_EQ(saved(g(), "BuildingSecs1"), "0");
  g().step(60);
  EXPECT_EQ(saved(g(), "BuildingMins1"), "14");
  EXPECT_EQ(saved(g(), "BuildingSecs1"), "54");
  g().step(5 * 60);
  EXPECT_EQ(saved(g(), "BuildingSecs1"), "54");
  g().step(60);
  EXPECT_EQ(saved(g(), "BuildingSecs1"), "48");
}

TEST_F(Building, AnUnaffordableFloorShowsTheToastAndChangesNothing) {
  // One short of the 5000 asked. A locked tab still opens the window; the refusal comes from the
  // pay button.
  start([](Controller& c) { c.Money = 4999; });
  EXPECT_EQ(first<greenBuildTab>()->sprite_index, spr_greenBuildTabLocked);
  ASSERT_NE(openWindow(), nullptr);
  EXPECT_EQ(first<BuildButton>()->sprite_index, spr_buildButtonLocked);
  tapBuild();
  EXPECT_EQ(count<NotEnoughCashUI>(), 1);
  // A second refused tap must not stack another toast on the first.
  tapBuild();
  EXPECT_EQ(count<NotEnoughCashUI>(), 1);
  EXPECT_EQ(Co().Money, 4999);
  EXPECT_EQ(floorBuildState(1), FloorBuildState::notBuilt);
  EXPECT_EQ(first<BuildingDraw>(), nullptr);
  const buildWindow* w = first<buildWindow>();
  ASSERT_NE(w, nullptr);
  // The close button hands the screen back once the window has gone.
  g().tap(w->x + buildWindow::closeDx, w->y + buildWindow::closeDy);
  stepUntilGone();
  EXPECT_EQ(first<BuildButton>(), nullptr);
  EXPECT_EQ(t.screen().State, Focus::Wait);
}

TEST_F(Building, TabsIgnoreTapsUnderTheTopBarAndWhileTheScreenIsBusy) {
  // Two open floors put the tab on slot 3.
  start([](Controller& c) { c.curFloors[h] = c.totalFloors[h] = 2; });
  scrollTo(3);
  // The tab stands in clear view, so the busy screen is the sole reason for the tap to be ignored.
  // Below, the screen is free again and the position alone decides.
  t.screen().State = Focus::Busy;
  tapTab();
  EXPECT_EQ(first<buildWindow>(), nullptr);
  t.screen().State = Focus::Wait;
  t.screen().y =
      150 - (tower::floorBaseLine(3) - massY) - greenBuildTab::aboveBaseLine;  // the tab under the top bar
  g().step(2);
  // Confirms that the tab really lies under the bar; otherwise the missing window would prove
  // nothing about it.
  ASSERT_LT(first<greenBuildTab>()->y, greenBuildTab::topBarBottom);
  tapTab();
  EXPECT_EQ(first<buildWindow>(), nullptr);
}

TEST_F(Building, TimeTakenOffLeavesTheRestOrCompletes) {
  struct Row {
    double h, m, s, off;
    bool done;
    double h2, m2, s2;
  };
  // The rest is reckoned in whole seconds and split again: 1:00:10 is 3610, less 30 is 3580, or
  // 59:40; less 1230 is 2380, or 39:40. Taking off exactly what is left, 289 from 4:49, completes
  // at once and does not stop at 0:00:00 for one more tick. A far larger amount completes too,
  // without going below zero.
  const Row rows[] = {{1, 0, 10, 30, false, 0, 59, 40},
                      {1, 0, 10, 1230, false, 0, 39, 40},
                      {0, 0, 5, 0, false, 0, 0, 5},
                      {0, 4, 49, 289, true, 0, 0, 0},
                      {0, 4, 49, 1e9, true, 0, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.off);
    start([&](Controller& c) {
      // Both flags mark slot 1 as under construction, and starting the game from that state brings
      // up the countdown object without a purchase.
      c.isBuilding[h][1] = c.GeneralBuild[h] = 1;
      c.BuildingHours[h] = c.BuildingHoursMax[h] = r.h;
      c.BuildingMins[h] = c.BuildingMinsMax[h] = r.m;
      c.BuildingSecs[h] = c.BuildingSecsMax[h] = r.s;
    });
    BuildingDraw* b = first<BuildingDraw>();
    ASSERT_NE(b, nullptr);
    // The seconds to take off are passed in this field, and the call sets it back to 0 in every
    // row, so the same absence is not taken off twice.
    b->TotalSecsGone = r.off;
    b->catchUpConstruction();
    EXPECT_EQ(b->TotalSecsGone, 0);
    EXPECT_EQ(floorBuildState(1),
              r.done ? FloorBuildState::builtWaiting : FloorBuildState::underConstruction);
    // Once the floor is built there is no remaining time to compare.
    if (r.done) continue;
    EXPECT_EQ(Co().BuildingHours[h], r.h2);
    EXPECT_EQ(Co().BuildingMins[h], r.m2);
    EXPECT_EQ(Co().BuildingSecs[h], r.s2);
    // Time taken off is written at once and does not wait for the sixth tick.
    EXPECT_EQ(saved(g(), "BuildingSecs1"), realText(r.s2));
    // The tick starts again a full second later.
    EXPECT_EQ(b->framesLeft(BuildingDraw::tick), BuildingDraw::tickFrames);
  }
}

// One tick of the countdown: a second off with the borrows of minutes and hours; only the
// tick after 0:00:00 completes.
TEST_F(Building, OneTickTakesASecondAcrossMinutesAndHours) {
  struct Row {
    const char* name;
    double h, m, s;
    bool done;
    double h2, m2, s2;
  };
  // A borrow passes through as many units as needed: 2:00:00 becomes 1:59:59, while 1:01:00
  // borrows from the minutes alone and keeps its hour. 0:00:01 drops to zero and is still under
  // construction; the row that starts at zero is the one that completes.
  const Row rows[] = {{"withinAMinute", 0, 4, 49, false, 0, 4, 48},
                      {"acrossAMinute", 0, 5, 0, false, 0, 4, 59},
                      {"acrossAnHour", 1, 0, 0, false, 0, 59, 59},
                      {"acrossTheHoursAbove", 2, 0, 0, false, 1, 59, 59},
                      {"aMinuteIntoTheHour", 1, 1, 0, false, 1, 0, 59},
                      {"theLastSecond", 0, 0, 1, false, 0, 0, 0},
                      {"pastZero", 0, 0, 0, true, 0, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    start([&](Controller& c) {
      c.isBuilding[h][1] = c.GeneralBuild[h] = 1;
      c.BuildingHours[h] = c.BuildingHoursMax[h] = r.h;
      c.BuildingMins[h] = c.BuildingMinsMax[h] = r.m;
      c.BuildingSecs[h] = c.BuildingSecsMax[h] = r.s;
    });
    BuildingDraw* b = first<BuildingDraw>();
    ASSERT_NE(b, nullptr);
    // Steps exactly to the next tick, so one second and no more is taken off.
    g().step(b->framesLeft(BuildingDraw::tick));
    EXPECT_EQ(floorBuildState(1),
              r.done ? FloorBuildState::builtWaiting : FloorBuildState::underConstruction);
    if (r.done) continue;
    EXPECT_EQ(Co().BuildingHours[h], r.h2);
    EXPECT_EQ(Co().BuildingMins[h], r.m2);
    EXPECT_EQ(Co().BuildingSecs[h], r.s2);
    // One more frame draws the new values; the next tick is a second away, so they cannot change
    // meanwhile.
    g().step();
    EXPECT_TRUE(g().drewText(countdownText(r.h2, r.m2, r.s2)));
  }
}

TEST_F(Building, TheVideoSkipTakesTwentyMinutesAndTheGrownBonus) {
  // Level 7 gives 35:00, and one open floor puts the tab on slot 2, which makes both offers
  // available.
  start([](Controller& c) {
    c.curFloors[h] = c.totalFloors[h] = 1;
    c.BuildTimerLv[h] = 7;
  });
  scrollTo(2);
  ASSERT_TRUE(buy());
  stepUntilGone();
  // The first construction above the ground has the video offer only; this one has both.
  EXPECT_EQ(count<BuildTimerAd>(), 1);
  EXPECT_EQ(count<BuildFloorWithGems>(), 1);
  const BuildTimerAd* ad = first<BuildTimerAd>();
  g().tap(ad->x, ad->y);
  ASSERT_TRUE(t.stepUntil([&] { return first<builderTimerAdButton>() != nullptr; }, 120));
  g().step(3);
  const builderTimerAdButton* video = first<builderTimerAdButton>();
  g().tap(video->x, video->y);
  EXPECT_EQ(Co().BuildTimerAdsBonusMin, 1);
  // 35:00 less a second or so of ticking, less the 20 minutes the panel showed: the grown
  // bonus is for the next video.
  EXPECT_EQ(Co().BuildingHours[h], 0);
  // 35:00 less 20 minutes is 15:00, and the seconds ticked off while windows opened and closed
  // bring it to 14 and some. Had the new bonus minute counted already, this would read 13.
  EXPECT_EQ(Co().BuildingMins[h], 14);
  EXPECT_TRUE(t.stepUntil([&] { return !first<BuildTimerAdTem>(); }, 200));
  // The result takes the screen until its OK button hands it back.
  EXPECT_EQ(t.screen().State, Focus::Busy);
  ASSERT_TRUE(t.stepUntil([&] { return first<DurationAdResultButton>() != nullptr; }, 200));
  g().step(3);
  g().tap(DurationAdResultButton::buttonX, DurationAdResultButton::buttonY);
  EXPECT_TRUE(t.stepUntil([&] { return !first<DurationAdResult>(); }, 60));
  EXPECT_EQ(t.screen().State, Focus::Wait);
}

TEST_F(Building, TheFirstConstructionHasNoGemButton) {
  start();
  ASSERT_TRUE(buy());
  // The offers come a set number of frames after the countdown starts; this steps just past that
  // point, so the missing gem button is not merely late.
  g().step(BuildingDraw::offersFrames + 1);
  EXPECT_EQ(count<BuildTimerAd>(), 1);
  EXPECT_EQ(count<BuildFloorWithGems>(), 0);
  // An existing offer object need not be visible, so the drawn sprites are searched as well.
  bool offerDrawn = false;
  for (auto& s : g().canvas().sprites) offerDrawn |= s.spr == spr_buildTimerAd;
  EXPECT_TRUE(offerDrawn);
}

TEST_F(Building, OpeningTheSeventhFloorLeavesNoTab) {
  // Six floors are open and the seventh is built and waiting. RatedGame 2 is the value the rating
  // panel leaves behind when closed.
  start([](Controller& c) {
    c.curFloors[h] = c.totalFloors[h] = 6;
    c.BuildableFloor[h][7] = 1;
    c.RatedGame = 2;
  });
  scrollTo(7);
  ASSERT_EQ(count<greenBuildTab>(), 1);
  tapTab();
  g().step(3);
  EXPECT_EQ(Co().curFloors[h], 7);
  // After slot 7 the tab has no further slot to move to.
  EXPECT_EQ(count<greenBuildTab>(), 0);
}

TEST_F(Building, OpeningTheSecondAndThirdFloorsUnlockTheirOffersOnce) {
  start([](Controller& c) {
    c.curFloors[h] = c.totalFloors[h] = 1;
    c.BuildableFloor[h][2] = 1;
  });
  scrollTo(2);
  // The button has to be hidden beforehand, or its showing after the tap would prove nothing.
  ASSERT_FALSE(first<boostersButton>()->visible);
  tapTab();
  EXPECT_EQ(count<CreditCardPopUp>(), 1);
  EXPECT_EQ(Co().GoldCreditCardUnlocked, 1);
  EXPECT_EQ(Co().ShopUnlocked, 1);
  EXPECT_TRUE(first<boostersButton>()->visible) << "the shop button shows at once";
  EXPECT_EQ(Co().SuperSaleUnlocked, 1);
  EXPECT_EQ(Co().DailyRewardsUnlocked, 1);
  EXPECT_EQ(Co().CanReceiveDailyReward, 1);
  // The rating request belongs to the third floor, so the second must leave it at 0.
  EXPECT_EQ(Co().RatedGame, 0);

  g().world().forEach<CreditCardPopUp>([](CreditCardPopUp& p) { p.closePanel(); });
  // Builds slot 3 directly; the tab takes no tap until the credit card offer has given the screen
  // back.
  Co().BuildableFloor[h][3] = 1;
  g().step(CreditCardPopUp::handBackFrames + 1);  // the offer held the main screen until then
  scrollTo(3);
  tapTab();
  EXPECT_EQ(Co().RatedGame, 1);
  EXPECT_EQ(count<BuildTimerRateAdTem>(), 1);
  EXPECT_EQ(Co().PiggyBankUnlocked, 1);
  EXPECT_EQ(Co().FunSalesUnLocked, 1);
  // Read before closing, because closing the panel is what pays the 50 gems and moves RatedGame
  // from 1 to 2.
  const double gems = Co().Diamonds;
  // The panel is closed from its resting phase, after it has finished moving in.
  ASSERT_TRUE(t.stepUntil([&] { return first<BuildTimerRateAdTem>()->Phase == temParent::atRest; }, 120));
  first<BuildTimerRateAdTem>()->closePanel();
  EXPECT_EQ(Co().RatedGame, 2);
  EXPECT_EQ(Co().Diamonds, gems + 50);
}

// Time away reaches a construction through the offline report, capped to its limit.
class BuildingAway : public ReopenedGame {
 protected:
  // Leaves a saved game with a construction of hours:mins running on slot 1.
  void saveRunning(double hours, double mins) {
    // Sets the running construction straight into the controller and saves it, so the next open()
    // finds it in the file. The maximum equals the rest, as if it had just begun.
    open(0);
    Controller& c = Co();
    c.CompletedFirstTutorial = 1;
    c.isBuilding[h][1] = c.GeneralBuild[h] = 1;
    c.BuildingHours[h] = c.BuildingHoursMax[h] = hours;
    c.BuildingMins[h] = c.BuildingMinsMax[h] = mins;
    c.BuildingSecs[h] = c.BuildingSecsMax[h] = 0;
    c.Saving();
  }
};

TEST_F(BuildingAway, FiveHoursAwayTakeTheTwoHourLimitOffTheConstruction) {
  saveRunning(5, 0);
  GameHarness& g = open(5 * 3600);
  // The countdown object is brought up by the tab's setup, so it cannot be expected before those
  // frames have passed.
  g.step(greenBuildTab::setupFrames + 1);
  ASSERT_NE(g.world().first<BuildingDraw>(), nullptr);
  // Gives the report up to 400 frames to appear and stops at the first one.
  for (int i = 0; i < 400 && !g.world().first<IdleManager>(); ++i) g.step();
  ASSERT_NE(g.world().first<IdleManager>(), nullptr);
  g.step(25);
  // 5:00:00 less 2 hours, less the few ticks before the report handed the time out.
  const double left =
      ConstructionTime{Co().BuildingHours[h], Co().BuildingMins[h], Co().BuildingSecs[h]}.totalSeconds();
  // 5 hours are 18000 seconds; less the capped 7200 that leaves 10800 at most. The lower bound
  // allows ten ticks. Without the cap, five hours away would have completed it.
  EXPECT_LE(left, 3 * 3600);
  EXPECT_GE(left, 3 * 3600 - 10);
  EXPECT_EQ(floorBuildState(1), FloorBuildState::underConstruction);
}

TEST_F(BuildingAway, AnAbsenceLongerThanTheRestCompletesIt) {
  // Three hours away are capped to two, still far more than the 30 minutes left, so the floor is
  // finished but waits to be opened by a tap.
  saveRunning(0, 30);
  GameHarness& g = open(3 * 3600);
  for (int i = 0; i < 400 && !g.world().first<IdleManager>(); ++i) g.step();
  g.step(25);
  EXPECT_EQ(floorBuildState(1), FloorBuildState::builtWaiting);
  EXPECT_EQ(g.world().first<BuildingDraw>(), nullptr);
  EXPECT_EQ(savedText(g.saveFileText(), "BuildableFloor11"), "1");
}
