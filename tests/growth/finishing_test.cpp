// Finishing a running construction or renovation at once with gems: the price, the confirm
// popup over its owner, the payment and the instant gem shop when the gems fall short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "growth/building/building_draw.h"
#include "growth/gem_finish/finish_confirm_popups.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "growth/gem_finish/gem_finish_price.h"
#include "growth/renovation/prestige_build_finish.h"
#include "growth/renovation/prestige_button.h"
#include "growth/renovation/prestige_tem.h"
#include "harness/saved_entries.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "tower/play/tower_geometry.h"
#include "tower/tower_game.h"

namespace {

constexpr int h = 1;

// The minutes left times the factor give the price, the card halves that raw value, and rounding
// comes last, with 1 as the least price. For 0:04:49 of construction, 4.817 minutes at 10 gems is
// 48.17, so 48; with the card 24.08, so 24. Rounding before halving would give other results, as
// the 0:04:59 renovation row shows.
TEST(GemFinishPrice, TenGemsAMinuteToBuildFiveToRenovateHalvedWithTheCardBeforeRounding) {
  struct Row {
    double hours, mins, secs, factor;
    double price, cardPrice;
  };
  const Row rows[] = {
      {0, 15, 0, constructionPriceFactor, 150, 75},
      {0, 4, 49, constructionPriceFactor, 48, 24},
      {0, 0, 3, constructionPriceFactor, 1, 1},  // half a gem rounds up; a quarter is 0, so 1
      {2, 0, 0, constructionPriceFactor, 1200, 600},
      {0, 4, 59, renovationPriceFactor, 25, 12},  // 24.917 halved is 12.458, not 25 / 2
      {1, 0, 0, renovationPriceFactor, 300, 150},
      {0, 0, 5, renovationPriceFactor, 1, 1},
      {0, 0, 0, renovationPriceFactor, 1, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.hours << ":" << r.mins << ":" << r.secs << " x" << r.factor);
    EXPECT_EQ(gemFinishPrice(r.hours, r.mins, r.secs, r.factor, false), r.price);
    EXPECT_EQ(gemFinishPrice(r.hours, r.mins, r.secs, r.factor, true), r.cardPrice);
  }
  // Unusable times also end at the lowest price. NaN compares false with everything, so a plain
  // "below 1" test would let it through, and -30 minutes at 5 gems would be -150, a payment to the
  // player.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(gemFinishPrice(nan, 10, 0, constructionPriceFactor, false), 1);
  EXPECT_EQ(gemFinishPrice(0, -30, 0, renovationPriceFactor, false), 1);
}

// A play screen on a phone with floors 0 and 1 open and floor 2 under construction.
class FinishConstruction : public testing::Test {
 protected:
  FinishConstruction() : t(rt::osAndroid) {}
  void SetUp() override { begin(1, 0, 15, 0); }

  // Starts the play screen with floors up to openTop open and the one above it under construction.
  // SetUp runs it with the common state, and a test may call it again to start over with another
  // floor or time.
  void begin(int openTop, double hours, double mins, double secs) {
    t.start([&](Controller& c) {
      TowerGame::openFloors(c, openTop);
      c.CompletedFirstTutorial = 1;
      // More than the 150 gems that fifteen minutes cost, so a test that needs a shortage or an
      // exact payment sets its own amount.
      c.Diamonds = 500;
      c.isBuilding[h][openTop + 1] = 1;
      c.GeneralBuild[h] = 1;
      c.BuildingHours[h] = c.BuildingHoursMax[h] = hours;
      c.BuildingMins[h] = c.BuildingMinsMax[h] = mins;
      c.BuildingSecs[h] = c.BuildingSecsMax[h] = secs;
    });
    t.g.step(10);  // the tab makes the countdown, the countdown its gem button, which prices itself
  }

  // Both lookups search the world anew on each call and give null when there is no such instance.
  // Keep it so: the button and the popup are destroyed during the tests, and a stored pointer
  // would dangle.
  BuildFloorWithGems* gemButton() { return t.g.world().first<BuildFloorWithGems>(); }
  ConfirmPurchaseBuildFloor* popup() { return t.g.world().first<ConfirmPurchaseBuildFloor>(); }
  std::optional<std::string> saved(const std::string& key) { return savedText(t.g.saveFileText(), key); }

  // Taps the gem button and waits until the popup has landed with its confirm button.
  void openPopup() {
    // A failed ASSERT in this helper returns from the helper alone; the test that called it runs
    // on.
    ASSERT_NE(gemButton(), nullptr);
    t.g.tap(gemButton()->x, gemButton()->y);
    ASSERT_NE(popup(), nullptr);
    // The confirm tap aims at fixed coordinates of the resting popup, so it must have stopped
    // moving before a test goes on.
    ASSERT_TRUE(t.stepUntil([&] { return popup()->Phase == temParent::atRest; }, 120));
    t.g.step();
  }
  // Aims at the popup's resting place and not at its current y, so it needs openPopup to have
  // finished first.
  void tapConfirm() {
    t.g.tap(FinishConfirmPopup::confirmX, FinishConfirmPopup::popupY + FinishConfirmPopup::confirmDy);
  }
  bool popupGone() {
    return t.stepUntil([&] { return popup() == nullptr; }, 200);
  }

  TowerGame t;
};

TEST_F(FinishConstruction, TheGemButtonStandsOverTheSlotWithThePriceOfTheTimeLeft) {
  const BuildFloorWithGems* b = gemButton();
  ASSERT_NE(b, nullptr);
  // The button carries the number of the floor being built, which is openTop + 1.
  EXPECT_EQ(b->idd, 2);
  EXPECT_EQ(b->Price, 150);
  EXPECT_DOUBLE_EQ(b->x, BuildFloorWithGems::homeX);
  EXPECT_DOUBLE_EQ(b->y, tower::floorBaseLine(2) + BuildFloorWithGems::aboveBaseLine);
  EXPECT_TRUE(t.g.drewText("150"));
  // The next tick reprices 0:14:59 with the card: 149.83 halved is 74.92, so 75.
  Co().GoldCreditCardOn = 1;
  EXPECT_TRUE(t.stepUntil([&] { return gemButton()->Price == 75; }, BuildingDraw::tickFrames));
  // Seconds of 59 show that a single tick passed, so the new price came with the first tick after
  // the card was switched on.
  EXPECT_EQ(Co().BuildingSecs[h], 59);
}

// A run-out while the popup is already falling away closes nothing more: it does not climb back.
TEST_F(FinishConstruction, ACompletionDuringTheSlideOutLetsThePopupFallOn) {
  openPopup();
  // The close button is found from the popup's current position, as its offsets are relative to
  // the popup.
  t.g.tap(popup()->x + FinishConfirmPopup::closeDx, popup()->y + FinishConfirmPopup::closeDy);
  ASSERT_TRUE(t.stepUntil([&] { return popup()->Phase == temParent::fallOut; }, 60));
  const double before = popup()->y;
  // Completes the construction directly, so that it falls within the slide-out instead of
  // depending on the countdown.
  t.g.world().first<BuildingDraw>()->finishConstructionNow();
  t.g.step();
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->Phase, temParent::fallOut);
  // y grows downwards, so a larger value means that the popup is still falling.
  EXPECT_GT(popup()->y, before);
  EXPECT_TRUE(popupGone());
  EXPECT_EQ(t.screen().State, Focus::Wait);
}

TEST_F(FinishConstruction, TheFirstFloorAboveTheGroundHasNoGemButton) {
  // Floor 1 is the one being built here. The countdown object exists as usual, which shows that
  // the missing button is a rule for this floor and not a construction that failed to start.
  begin(0, 0, 0, 10);
  EXPECT_NE(t.g.world().first<BuildingDraw>(), nullptr);
  EXPECT_EQ(gemButton(), nullptr);
}

TEST_F(FinishConstruction, ExactlyThePriceFinishesTheConstructionAtOnceAndSaves) {
  Controller& c = Co();
  // The exact price is the boundary case: a balance equal to the price must pay. The price stays
  // at 150 while the popup opens, since 0:14:58 is still 149.67 before rounding.
  c.Diamonds = 150;
  // The total is compared with its earlier value, so the test does not depend on what it starts
  // from.
  const double spent = c.TotalGemsSpend;
  openPopup();
  EXPECT_EQ(t.screen().State, Focus::Busy);
  EXPECT_TRUE(t.g.drewText("150"));  // the price beside the popup's gem
  // Drops the events recorded so far, so that the search below can find just what the confirm tap
  // sent.
  t.g.telemetry().calls.clear();
  tapConfirm();
  EXPECT_EQ(c.Diamonds, 0);
  EXPECT_EQ(c.TotalGemsSpend, spent + 150);
  EXPECT_EQ(c.isBuilding[h][2], 0);
  EXPECT_EQ(c.BuildableFloor[h][2], 1);
  EXPECT_EQ(c.GeneralBuild[h], 0);
  // The file is read with no further step after the tap, so the payment and the opened floor must
  // already be written by then. The second key joins the indexes 1 and 2 into "12".
  EXPECT_EQ(saved("Diamonds"), "0");
  EXPECT_EQ(saved("BuildableFloor12"), "1");
  const auto& calls = t.g.telemetry().calls;
  EXPECT_NE(
      std::find(calls.begin(), calls.end(), "analytics|V.12.1: Gem Spend:|Floor Build 2 (GemSpend:150)"),
      calls.end());
  t.g.step();
  EXPECT_EQ(gemButton(), nullptr);
  EXPECT_EQ(t.g.world().first<BuildingDraw>(), nullptr);
  EXPECT_EQ(t.screen().State, Focus::Busy);  // until the popup has slid out
  ASSERT_TRUE(popupGone());
  EXPECT_EQ(t.screen().State, Focus::Wait);
}

// The countdown runs out under the instant gem shop: the popup goes, but the play screen is
// not handed back under the shop, whose taps would reach the tower; it comes back with the close.
TEST_F(FinishConstruction, ARunOutUnderTheInstantShopKeepsTheScreenHeldUntilTheShopCloses) {
  // One gem below the price of 150, so the confirm tap opens the shop instead of paying.
  Co().Diamonds = 149;
  openPopup();
  tapConfirm();
  t.g.step(2);
  ASSERT_EQ(t.g.world().count<InstantShopTem>(), 1);
  // The construction ends while the shop lies over the popup. The 120 frames that follow give a
  // wrong hand-back time to show itself.
  t.g.world().first<BuildingDraw>()->finishConstructionNow();
  t.g.step(120);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  t.g.tap(InstantShopTem::closeX, InstantShopTem::closeY);
  EXPECT_TRUE(popupGone());
  EXPECT_EQ(t.screen().State, Focus::Wait);
  EXPECT_EQ(Co().Diamonds, 149);
}

TEST_F(FinishConstruction, ShortGemsOpenTheInstantShopOverThePopupAndPayNothing) {
  Controller& c = Co();
  c.Diamonds = 149;
  openPopup();
  tapConfirm();
  ASSERT_EQ(t.g.world().count<InstantShopTem>(), 1);
  t.g.step(2);
  EXPECT_EQ(popup()->State, Focus::Busy);
  tapConfirm();  // held by the shop: no second shop
  t.g.step(2);
  EXPECT_EQ(t.g.world().count<InstantShopTem>(), 1);
  EXPECT_EQ(c.Diamonds, 149);
  EXPECT_EQ(c.isBuilding[h][2], 1);

  t.g.tap(InstantShopTem::closeX, InstantShopTem::closeY);
  EXPECT_EQ(t.g.world().count<InstantShopTem>(), 0);
  // Brackets the delay of the hand-back: three frames before its end the popup is still held, and
  // three frames later it takes taps again. Without the delay, the tap that closes the shop could
  // also act on what lies beneath.
  t.g.step(InstantShopTem::handBackFrames - 3);
  EXPECT_EQ(popup()->State, Focus::Busy);
  t.g.step(3);
  EXPECT_EQ(popup()->State, Focus::Wait);
  EXPECT_EQ(t.screen().State, Focus::Busy);  // the popup still owns the screen
  c.Diamonds = 1000;                         // bought in the shop
  tapConfirm();
  EXPECT_EQ(c.BuildableFloor[h][2], 1);
  // 1000 less the price of 150. The popup that was short of gems can be confirmed again without
  // being reopened.
  EXPECT_EQ(c.Diamonds, 850);
}

TEST_F(FinishConstruction, ARunOutWhileThePopupIsOpenClosesItAndHandsTheScreenBack) {
  // Two seconds are left, enough for the popup to be opened before the countdown ends.
  begin(1, 0, 0, 2);
  openPopup();
  const double gems = Co().Diamonds;
  // Four seconds of frames at 60 a second, a margin over the two seconds on the countdown.
  ASSERT_TRUE(t.stepUntil([&] { return Co().BuildableFloor[h][2] == 1; }, 4 * 60));
  ASSERT_TRUE(popupGone());
  EXPECT_EQ(t.screen().State, Focus::Wait);
  // A construction that finishes by itself costs nothing, even with the price on offer in an open
  // popup.
  EXPECT_EQ(Co().Diamonds, gems);
}

TEST_F(FinishConstruction, TheGemButtonIgnoresTapsWhileTheScreenIsBusyOrUnderTheTopBar) {
  t.screen().State = Focus::Busy;
  t.g.tap(gemButton()->x, gemButton()->y);
  EXPECT_EQ(popup(), nullptr);
  // Floor 3 under construction, scrolled so that the button's top reaches under the top bar.
  begin(2, 0, 15, 0);
  // The button moves with the tower, so shifting the screen by the difference puts it at exactly
  // 230.
  t.screen().y += 230 - gemButton()->y;
  t.g.step(2);
  ASSERT_DOUBLE_EQ(gemButton()->y, 230);
  // Both taps fall on the button, 10 above and 10 below the edge of the top bar. The position of
  // the tap decides, not that of the button, so its uncovered part still works.
  t.g.tap(gemButton()->x, BuildFloorWithGems::topBarBottom - 10);
  EXPECT_EQ(popup(), nullptr);
  t.g.tap(gemButton()->x, BuildFloorWithGems::topBarBottom + 10);
  EXPECT_NE(popup(), nullptr);
}

// The renovation panel open over a running renovation with 0:04:59 left.
class FinishRenovation : public testing::Test {
 protected:
  FinishRenovation() : t(rt::osAndroid) {}
  void SetUp() override {
    t.start([&](Controller& c) {
      c.CompletedFirstTutorial = 1;
      c.PrestigeButtonTutorial = 2;
      // Exactly the price: 0:04:59 at 5 gems a minute is 24.92, so 25. It stays 25 while the panel
      // and popup open, since 0:04:55 still gives 24.58.
      c.Diamonds = 25;
      // 1 marks a renovation that is running; finishing it sets 2.
      c.PrestigeBuilding[h] = 1;
      c.PrestigeHours[h] = c.PrestigeHoursMax[h] = 0;
      c.PrestigeMins[h] = c.PrestigeMinsMax[h] = 4;
      c.PrestigeSecs[h] = c.PrestigeSecsMax[h] = 59;
    });
    t.g.step(40);  // the bottom icons have popped in
    const PrestigeButton* b = t.g.world().first<PrestigeButton>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can count on an open
    // panel.
    ASSERT_NE(b, nullptr);
    t.g.tap(b->x, b->y);
    ASSERT_NE(panel(), nullptr);
    t.g.step(3);
  }
  PrestigeTem* panel() { return t.g.world().first<PrestigeTem>(); }
  PrestigeBuildWIthGems* gemButton() { return t.g.world().first<PrestigeBuildWIthGems>(); }
  ConfirmPurchaseBuildPrestige* popup() { return t.g.world().first<ConfirmPurchaseBuildPrestige>(); }
  void openPopup() {
    ASSERT_NE(gemButton(), nullptr);
    t.g.tap(gemButton()->x, gemButton()->y);
    ASSERT_NE(popup(), nullptr);
    ASSERT_TRUE(t.stepUntil([&] { return popup()->Phase == temParent::atRest; }, 120));
    t.g.step();
  }
  void tapConfirm() {
    t.g.tap(FinishConfirmPopup::confirmX, FinishConfirmPopup::popupY + FinishConfirmPopup::confirmDy);
  }

  TowerGame t;
};

TEST_F(FinishRenovation, TheGemButtonRepricesEveryFifteenFrames) {
  PrestigeBuildWIthGems* b = gemButton();
  ASSERT_NE(b, nullptr);
  EXPECT_DOUBLE_EQ(b->x, PrestigeBuildWIthGems::homeX);
  EXPECT_DOUBLE_EQ(b->y, PrestigeBuildWIthGems::homeY);
  EXPECT_EQ(b->Price, 25);
  // The time is changed behind the button's back, so the new price can come from its own periodic
  // repricing alone. 0:59:59 at 5 gems is 299.92, so 300, and a tick in between would not change
  // that.
  Co().PrestigeMins[h] = 59;
  t.g.step(PrestigeBuildWIthGems::repriceFrames);
  EXPECT_EQ(b->Price, 300);
}

TEST_F(FinishRenovation, ExactlyThePriceFinishesTheRenovationAndShowsTheCollectButton) {
  Controller& c = Co();
  openPopup();
  // Each layer holds the one below it: the popup holds the panel, and the panel holds the play
  // screen. They are released in the opposite order, one by one.
  EXPECT_EQ(panel()->State, Focus::Busy);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  t.g.telemetry().calls.clear();
  tapConfirm();
  EXPECT_EQ(c.Diamonds, 0);
  EXPECT_EQ(c.PrestigeBuilding[h], 2);
  // Finishing also clears the time left, so no remainder stays beside the finished state.
  EXPECT_EQ(c.PrestigeHours[h] + c.PrestigeMins[h] + c.PrestigeSecs[h], 0);
  const std::string file = t.g.saveFileText();
  EXPECT_EQ(savedText(file, "Diamonds"), "0");
  EXPECT_EQ(savedText(file, "PrestigeBuilding1"), "2");
  const auto& calls = t.g.telemetry().calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(),
                      "analytics|V.12.1: Gem Spend:|Prestige Build (Hotel: 1) Stars: 0) (GemSpend:25)"),
            calls.end());
  t.g.step();
  // One frame after the payment the gem button has given way to the collect button, while the
  // popup is still sliding out.
  EXPECT_EQ(gemButton(), nullptr);
  EXPECT_EQ(t.g.world().count<prestigeBuildFinish>(), 1);
  ASSERT_TRUE(t.stepUntil([&] { return popup() == nullptr; }, 200));
  EXPECT_EQ(panel()->State, Focus::Wait);
  EXPECT_EQ(t.screen().State, Focus::Busy);  // the panel still owns the screen
}

TEST_F(FinishRenovation, ShortGemsHoldThePopupUntilTheShopCloses) {
  // One gem below the price of 25.
  Co().Diamonds = 24;
  openPopup();
  tapConfirm();
  ASSERT_EQ(t.g.world().count<InstantShopTem>(), 1);
  t.g.step(2);
  EXPECT_EQ(popup()->State, Focus::Busy);
  EXPECT_EQ(Co().PrestigeBuilding[h], 1);
  t.g.tap(InstantShopTem::closeX, InstantShopTem::closeY);
  t.g.step(InstantShopTem::handBackFrames);
  EXPECT_EQ(popup()->State, Focus::Wait);
  // The shop gives the focus back to the popup alone; the panel stays held because the popup is
  // still open over it.
  EXPECT_EQ(panel()->State, Focus::Busy);
  EXPECT_EQ(Co().Diamonds, 24);
}

}  // namespace
