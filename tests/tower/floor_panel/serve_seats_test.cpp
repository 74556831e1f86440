// Serve speed and seats bought on the floor panel: their locks, level requirements,
// prices, the not-enough-cash toast and what the guest flow reads from them.
#include <gtest/gtest.h>

#include <cmath>

#include "harness/saved_entries.h"
#include "journey/tutorial_steps.h"
#include "journey/tutorials/duration_tutorial_box.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "state/amount_text.h"
#include "tower/panel_game.h"

namespace {
constexpr int h = PanelGame::h;

// Lock 2 hides both buttons, 1 shows serve speed and 0 shows seats as well. The cash, 1 at tier
// 100, is 10^303 units, so tests about amounts or shortage set their own afterwards.
auto openedAt(double level, double lock) {
  return [=](Controller& c) {
    c.FloorTotalLevel[h][0] = level;
    c.UpgradeTemLock[h][0] = lock;
    c.Money = 1;
    c.MoneyMonada = 100;
  };
}
}  // namespace

TEST(ServeSpeed, TheLevelThatReachesOneHundredShowsTheSpeedButton) {
  PanelGame p([](Controller& c) {
    PanelGame::placeAtLevel(c, 0, 99, 24, 25, 100, 4, 1);
    c.MainUpgradePrice[h][0] = 1;
    c.MainUpgradePriceMonada[h][0] = 0;
  });
  p.open();
  EXPECT_FALSE(p.first<soloUpgradeTems2>()->visible);
  EXPECT_EQ(p.c().UpgradeTemLock[h][0], 2);
  p.tapLevel();
  EXPECT_EQ(p.c().UpgradeTemLock[h][0], 1);
  // The lock changes with the level itself, while the button's visibility is read a frame later.
  // Seats stay hidden, as they wait for level 200.
  p.t.g.step();
  EXPECT_TRUE(p.first<soloUpgradeTems2>()->visible);
  EXPECT_FALSE(p.first<capacityButton>()->visible);
}

// The first floor to open serve speed shows the serve-speed tutorial over the panel, once
// per game: it holds the panel for its pages, then pays 15,000 and points at the button.
TEST(ServeSpeed, TheFirstOpeningBringsTheTutorialWithItsGrantAndPointerOnce) {
  struct Case {
    const char* name;
    double tutorialDue;
    bool shown;
  };
  for (const Case k : {Case{"due", 1, true}, Case{"already shown", 0, false}}) {
    SCOPED_TRACE(k.name);
    PanelGame p([&](Controller& c) {
      PanelGame::placeAtLevel(c, 0, 99, 24, 25, 100, 4, 1);
      c.MainUpgradePrice[h][0] = 1;
      c.MainUpgradePriceMonada[h][0] = 0;
      c.Money = 1000;
      c.MoneyMonada = 0;
      c.DurationTutorial = k.tutorialDue;
    });
    UpgradeTem& panel = p.open();
    p.tapLevel();
    Controller& c = p.c();
    // The flag is cleared as soon as the level is reached, before the box has been read, so
    // reaching level 100 on another floor does not bring the tutorial again.
    EXPECT_EQ(c.DurationTutorial, 0);
    EXPECT_EQ(p.t.g.world().count<DurationTutorialBox>(), k.shown ? 1 : 0);
    EXPECT_EQ(panel.State, k.shown ? Focus::Busy : Focus::Wait);
    if (k.shown) {
      ASSERT_TRUE(tutorial::readAndDismiss<DurationTutorialBox>(p.t.g));
    }
    EXPECT_EQ(p.t.g.world().count<DurationTutorialBox>(), 0);
    EXPECT_EQ(panel.State, Focus::Wait);
    // The level costs 1 of the 1,000 and the grant adds 15,000 once the box is dismissed: 15,999,
    // or 999 without the tutorial.
    EXPECT_EQ(c.Money, k.shown ? 15999 : 999);
    soloUpgradeTems2* speed = p.first<soloUpgradeTems2>();
    EXPECT_EQ(p.t.g.world().exists(speed->ArrowID), k.shown);
    if (!k.shown) continue;
    EXPECT_EQ(savedText(p.t.g.saveFileText(), "Money"), "15999");
    EXPECT_EQ(savedText(p.t.g.saveFileText(), "DurationTutorial"), "0");
    p.t.g.step(15);
    p.tapSpeed();
    EXPECT_FALSE(p.t.g.world().exists(speed->ArrowID)) << "the first step takes the pointer";
  }
}

TEST(ServeSpeed, AStepChargesThePriceShownAndShortensTheServeTime) {
  PanelGame p(openedAt(150, 1));
  p.c().Money = 10000;
  p.c().MoneyMonada = 0;
  UpgradeTem& panel = p.open();
  // The serve time is 4 seconds divided by the floor's bonus, and a step adds 0.002 to that
  // divisor: 4 / 1.01 = 3.960 s becomes 4 / 1.012 = 3.953 s. The price rises by a quarter, from
  // 2,500 to 3,125.
  EXPECT_NEAR(panel.rewardText2, 4 / 1.01, 1e-12);
  ASSERT_TRUE(p.drew("2,500"));
  EXPECT_TRUE(p.t.g.drewText(realText(4 / 1.01) + " s"));
  p.tapSpeed();
  Controller& c = p.c();
  EXPECT_EQ(c.Money, 7500);
  EXPECT_NEAR(panel.rewardText2, 4 / 1.012, 1e-12);
  EXPECT_EQ(c.DurationPrice[h][0], 3125);
  EXPECT_EQ(c.DurationBar[h][0], 1);
  EXPECT_TRUE(p.drew("3,125"));
  EXPECT_TRUE(p.t.g.drewText(realText(4 / 1.012) + " s"));
  EXPECT_EQ(savedText(p.t.g.saveFileText(), "Money"), "7500");
}

TEST(ServeSpeed, TheTwentiethStepOfARankGivesAGemAndRaisesTheRequirement) {
  PanelGame p([](Controller& c) {
    openedAt(74, 1)(c);
    // The next step is the twentieth, taken at level 74. It is allowed, but rank 2 asks for level
    // 75, so the tap after it is refused; with cash this ample only the requirement can be the
    // cause.
    c.DurationBar[h][0] = 19;
  });
  p.open();
  const double gems = p.c().Diamonds;
  p.tapSpeed();
  Controller& c = p.c();
  EXPECT_EQ(c.DurationRank[h][0], 2);
  EXPECT_EQ(c.DurationBar[h][0], 0);
  EXPECT_EQ(c.DurationLevelReq[h][0], 75);
  EXPECT_EQ(c.Diamonds, gems + 1);
  EXPECT_TRUE(p.drew("Requires:"));
  EXPECT_TRUE(p.t.g.drewText("Lv 75"));
  const double bonus = c.FloorStructureWait[h][0];
  p.tapSpeed();
  EXPECT_EQ(c.FloorStructureWait[h][0], bonus) << "below the requirement a tap does nothing";
}

TEST(ServeSpeed, AnUnaffordableStepShowsTheToastOnce) {
  PanelGame p([](Controller& c) {
    openedAt(150, 1)(c);
    c.Money = 100;
    c.MoneyMonada = 0;
  });
  p.open();
  p.tapSpeed();
  p.tapSpeed();
  EXPECT_EQ(p.t.g.world().count<NotEnoughCashUI>(), 1);
  EXPECT_EQ(p.c().Money, 100);
  EXPECT_EQ(p.c().DurationBar[h][0], 0);
}

TEST(ServeSpeed, HoldingRepeatsTheStepAndSavesWhenLifted) {
  PanelGame p(openedAt(2000, 0));
  p.open();
  p.t.g.world().fingerDown(soloUpgradeTems2::placeX, soloUpgradeTems2::placeY);
  // The first repeat falls in the 25th held frame, as on the level button: 24 frames buy nothing
  // and one more buys one step.
  p.t.g.step(24);
  EXPECT_EQ(p.c().DurationBar[h][0], 0);
  p.t.g.step(1);
  EXPECT_EQ(p.c().DurationBar[h][0], 1);
  p.t.g.step(60);
  // The bar empties at the twentieth step of a rank, so the total is the bar plus 20 for each rank
  // gained: bar 3 at rank 2 means 23 steps.
  const double bought = p.c().DurationBar[h][0] + 20 * (p.c().DurationRank[h][0] - 1);
  // A steady gap of 5 frames would have given 13 steps by now, so more than 15 shows the repeat
  // quickening.
  EXPECT_GT(bought, 15);
  const std::string whileHeld = p.t.g.saveFileText();
  p.t.g.world().fingerUp(20, 20);
  p.t.g.step();
  const double after = p.c().DurationBar[h][0] + 20 * (p.c().DurationRank[h][0] - 1);
  p.t.g.step(20);
  EXPECT_EQ(p.c().DurationBar[h][0] + 20 * (p.c().DurationRank[h][0] - 1), after);
  EXPECT_NE(p.t.g.saveFileText(), whileHeld) << "the steps of a hold are saved when it ends";
}

// The ground floor's seat prices from its default first price.
TEST(Seats, EachSeatMultipliesTheNextPriceAndTheEighthMaxesTheButton) {
  PanelGame p(openedAt(2000, 0));
  // Each seat raises the requirement by 100, so the seven purchases ask for levels 50 to 650, all
  // met at level 2000.
  p.c().SeatsLevelReq[h][0] = 50;
  p.open();
  const TieredAmount expected[] = {{50, 1},          {3.767855, 8},    {2.27147701, 15}, {4.62164184, 22},
                                   {22.2895057, 29}, {209.959064, 36}, {3.41753173, 44}};
  Controller& c = p.c();
  for (const TieredAmount& price : expected) {
    // The listed values are rounded, so they are compared as a ratio. The tier has to match
    // exactly, since one tier off is a factor of at least 1,000.
    EXPECT_NEAR(c.SeatPrice[h][0] / price.value, 1, 1e-8);
    EXPECT_EQ(c.SeatPriceMonada[h][0], price.tier);
    EXPECT_TRUE(p.drew(tieredText(c.SeatPrice[h][0], c.SeatPriceMonada[h][0])));
    p.tapSeat();
  }
  EXPECT_EQ(c.TotalSpot[h][0], 8);
  EXPECT_EQ(c.CurrentSpots[h][0], 8);
  EXPECT_EQ(c.StructureAmount[h][0], 8);
  EXPECT_EQ(p.panel()->rewardText3, 8);
  EXPECT_EQ(p.first<capacityButton>()->Maxed, 1);
  EXPECT_EQ(p.first<capacityButton>()->sprite_index, spr_seatButtonMaxed);
  const TieredAmount money = p.money();
  // A tap on the full button still shows the not-enough-cash toast, but the seat count stays at 8.
  p.tapSeat();
  EXPECT_EQ(p.t.g.world().count<NotEnoughCashUI>(), 1);
  EXPECT_EQ(p.money().value, money.value);
  EXPECT_EQ(c.TotalSpot[h][0], 8);
}

TEST(Seats, ASeatAtExactlyTheRequirementWorksAndTheNextNeedsAHundredMore) {
  PanelGame p(openedAt(250, 0));
  p.c().SeatsLevelReq[h][0] = 250;
  p.open();
  // A level equal to the requirement is enough. The requirement then becomes 250 + 100 = 350, and
  // the unchanged level 250 no longer suffices.
  p.tapSeat();
  EXPECT_EQ(p.c().TotalSpot[h][0], 2);
  EXPECT_EQ(p.c().SeatsLevelReq[h][0], 350);
  EXPECT_TRUE(p.drew("Lv 350"));
  p.tapSeat();
  EXPECT_EQ(p.c().TotalSpot[h][0], 2);
}

TEST(Seats, TheSeatButtonStaysHiddenUntilLevelTwoHundred) {
  PanelGame p([](Controller& c) {
    PanelGame::placeAtLevel(c, 0, 199, 49, 50, 200, 1, 2);
    c.UpgradeTemLock[h][0] = 1;
    c.MainUpgradePrice[h][0] = 1;
    c.MainUpgradePriceMonada[h][0] = 0;
  });
  p.open();
  EXPECT_FALSE(p.first<capacityButton>()->visible);
  // A hidden button takes no taps: this one lands where the button would stand and buys no seat.
  // Level 200 then brings the lock to 0 and the button into view.
  p.tapSeat();
  EXPECT_EQ(p.c().TotalSpot[h][0], 1);
  p.tapLevel();
  EXPECT_EQ(p.c().UpgradeTemLock[h][0], 0);
  EXPECT_TRUE(p.first<capacityButton>()->visible);
}
