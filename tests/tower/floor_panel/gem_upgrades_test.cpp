// The gems tab of the floor upgrade panel (income and serve upgrades bought with gems) and
// the ascension of a maxed floor, bought with gems or a video.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "harness/saved_entries.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sprite_table.h"
#include "presentation/tutorial_dark.h"
#include "shop/adverts/congratulations_tem.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "tower/floor_panel/ascension.h"
#include "tower/floor_panel/gem_upgrades.h"
#include "tower/floor_panel/solo_upgrade_tems.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/guests/income.h"
#include "tower/hud/gold_draw.h"
#include "tower/play/tower_geometry.h"
#include "tower/tower_game.h"

namespace {

// First index of the Controller arrays that are kept per [h][floor]. It also leads their save
// keys, so "EpicServeLevel11" is h 1, floor 1 and "FloorAscesionLevel17" is h 1, floor 7.
// FeeMultiplier and FloorAscesionBonus take the floor alone, hence the key "FloorAscesionBonus7".
constexpr int h = 1;

// A play screen with the ground floor and floor 1 open, gem upgrades unlocked and the
// developer switches of the desktop build off, so adverts behave as on a phone.
class GemTab : public testing::Test {
 protected:
  explicit GemTab(int osKind = rt::osWindows) : t(osKind) {}
  void SetUp() override {
    t.start([&](Controller& c) {
      TowerGame::openFloors(c, 1);
      c.UnlockedEpicUpgrades = 1;
      c.VideoTesting = c.AnalTesting = 0;
      c.CompletedFirstTutorial = 1;
      c.Diamonds = 100000;
      // Runs last, so a derived fixture can override the defaults set above; MaxedFloor opens
      // floors up to 7 this way. The call comes from SetUp and not from the constructor, where the
      // derived override would not be reached yet.
      shape(c);
    });
    t.g.step(5);
  }
  virtual void shape(Controller&) {}

  UpgradeTem* panel() { return floorPanel(); }

  // Scrolls the floor's button to mid-screen, taps it and waits until the panel has landed
  // and takes taps.
  UpgradeTem& openPanel(int floor) {
    // The first part brings the ground floor's button to mid-screen; a floor higher up needs the
    // view moved by one more floorH.
    t.screen().y = 700 - (tower::totalHeight - tower::BotHeight + 160) + floor * tower::floorH;
    t.g.step(2);
    const GoldDraw* gd = t.g.world().first<GoldDraw>();
    const upgradeButton* b = gd ? t.g.world().find<upgradeButton>(gd->UpgradeButtonID[floor]) : nullptr;
    EXPECT_NE(b, nullptr);
    if (b) t.g.tap(b->x, b->y);
    // The panel exists before it takes taps, so its presence alone is not enough to wait for. A
    // panel that opens Busy, as in the guided walk, would run into the 60 frame limit here.
    EXPECT_TRUE(t.stepUntil([&] { return panel() && panel()->State == Focus::Wait; }, 60));
    t.g.step(3);  // the tab's buttons place themselves
    return *panel();
  }
  void openGemsTab(int floor) {
    openPanel(floor);
    t.g.tap(465, 515);
    t.g.step(3);
    ASSERT_EQ(panel()->CurrentTab, gemsTab);
  }

  // The income and the serve button share one type and differ by ButtonId, so the search goes
  // through all of them. The result is null when the gems tab is not showing.
  trueUpgradesButton* gemButton(EpicButtonKind kind) {
    trueUpgradesButton* found = nullptr;
    t.g.world().forEach<trueUpgradesButton>([&](trueUpgradesButton& b) {
      if (b.ButtonId == int(kind)) found = &b;
    });
    return found;
  }
  void tapMoney() { t.g.tap(trueUpgradesButton::buttonX, trueUpgradesButton::moneyY); }
  void tapServe() { t.g.tap(trueUpgradesButton::buttonX, trueUpgradesButton::serveY); }

  // Reads the save file as it stands. The tests using it do not call Saving themselves, so a match
  // shows that the purchase or ascension wrote the save. A missing key gives an empty optional,
  // which fails the comparison with a text.
  std::optional<std::string> saved(const std::string& key) { return savedText(t.g.saveFileText(), key); }

  TowerGame t;
};

}  // namespace

// ---- Income upgrade.

struct MoneyLadderCase {
  const char* name;
  // Goes into GoldCreditCardOn: 0 charges the full price, 1 charges half.
  double card;
  // Gems taken by the four successive taps, already discounted where the card is on.
  double charges[4];
};
void PrintTo(const MoneyLadderCase& k, std::ostream* os) { *os << k.name; }

class GemMoneyLadder : public GemTab, public testing::WithParamInterface<MoneyLadderCase> {
  void shape(Controller& c) override { c.GoldCreditCardOn = GetParam().card; }
};

TEST_P(GemMoneyLadder, FourStepsChargeTheirPricesThenTheButtonIsMaxed) {
  openGemsTab(1);
  const Controller& c = Co();
  // Both lists are indexed by the purchases made before the tap: the second tap (i = 1) sets the
  // boost to 25 and the next one to 50. The last next value, 200, is stored but cannot be bought,
  // because the button is maxed at 110.
  constexpr double factors[] = {10, 25, 50, 110}, shown[] = {25, 50, 110, 200};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const double before = c.Diamonds;
    // The full ladder costs 150 + 500 + 1150 + 3000 = 4800 gems, well within the 100000 of SetUp,
    // so no tap here falls short and opens the shop.
    tapMoney();
    EXPECT_EQ(before - c.Diamonds, GetParam().charges[i]);
    EXPECT_EQ(c.epicUpgradesLevel[h][1], i + 1);
    EXPECT_EQ(c.EpicUpgradeMoneyBoost[h][1], factors[i]);
    EXPECT_EQ(c.EpicUpgradeMoneyBoostNext[h][1], shown[i]);
  }
  EXPECT_EQ(gemButton(EpicButtonKind::money)->Maxed, 1);
  const double gems = c.Diamonds;
  // A fifth tap on the maxed button has to do nothing at all: no charge, no higher factor and no
  // shop.
  tapMoney();
  t.g.step(3);
  EXPECT_EQ(c.Diamonds, gems);
  EXPECT_EQ(c.EpicUpgradeMoneyBoost[h][1], 110);
  EXPECT_EQ(t.g.world().count<InstantShopTem>(), 0);
  EXPECT_EQ(c.EpicUpgradeMoneyBoost[h][0], 1);  // the other floor keeps its factor
  EXPECT_EQ(saved("EpicUpgradeMoneyBoost11"), "110");
  EXPECT_EQ(saved("epicUpgradesLevel11"), "4");
}

INSTANTIATE_TEST_SUITE_P(Tower, GemMoneyLadder,
                         testing::Values(MoneyLadderCase{"fullPrice", 0, {150, 500, 1150, 3000}},
                                         MoneyLadderCase{"goldCardHalves", 1, {75, 250, 575, 1500}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GemTab, TheButtonShowsThePriceItWouldCharge) {
  Co().GoldCreditCardOn = 1;
  openGemsTab(1);
  EXPECT_TRUE(t.g.drewText("75"));
  // The card halves this price too: a serve purchase costs 20 gems without it.
  EXPECT_TRUE(t.g.drewText("10"));  // a serve purchase
  EXPECT_FALSE(t.g.drewText("150"));
}

TEST_F(GemTab, TheIncomeFactorMultipliesTheFloorsPay) {
  const TieredAmount before = floorPayment(1);
  openGemsTab(1);
  tapMoney();
  const TieredAmount after = floorPayment(1);
  // Values can be compared directly only within one tier, so the tiers are matched before the
  // factor of 10 is tested.
  EXPECT_EQ(after.tier, before.tier);
  EXPECT_NEAR(after.value, 10 * before.value, 1e-9 * after.value);
}

// ---- Paying gems, and the shop when they are short.

TEST_F(GemTab, WithTheCardThreeHundredGemsBuyTheSecondStep) {
  Controller& c = Co();
  c.GoldCreditCardOn = 1;
  // Sets by hand the state after one purchase. The listed price of 500 is more than the 300 gems,
  // but the card makes it 250, so the purchase goes through only if the gems are tested against
  // the discounted price. That leaves 300 - 250 = 50.
  c.epicUpgradesLevel[h][1] = 1;
  c.EpicUpgradeMoneyBoost[h][1] = 10;
  c.EpicUpgradesPrice[h][1] = 500;
  c.Diamonds = 300;
  openGemsTab(1);
  tapMoney();
  EXPECT_EQ(c.Diamonds, 50);
  EXPECT_EQ(c.EpicUpgradeMoneyBoost[h][1], 25);
  EXPECT_EQ(t.g.world().count<InstantShopTem>(), 0);
  // The running total counts the gems really charged, not the listed 500.
  EXPECT_EQ(c.TotalGemsSpend, 250);
}

TEST_F(GemTab, ShortGemsOpenTheInstantShopWhichHoldsThePanelUntilClosed) {
  Controller& c = Co();
  // One gem short of the first step's 150.
  c.Diamonds = 149;
  openGemsTab(1);
  tapMoney();
  t.g.step(2);
  ASSERT_EQ(t.g.world().count<InstantShopTem>(), 1);
  EXPECT_EQ(panel()->State, Focus::Busy);
  EXPECT_EQ(c.Diamonds, 149);
  EXPECT_EQ(c.epicUpgradesLevel[h][1], 0);
  tapMoney();  // the panel is held: no second shop
  t.g.step(2);
  EXPECT_EQ(t.g.world().count<InstantShopTem>(), 1);

  t.g.tap(InstantShopTem::closeX, InstantShopTem::closeY);
  EXPECT_EQ(t.g.world().count<InstantShopTem>(), 0);
  // The panel outlives the shop in its held state: it is still Busy three frames before the
  // hand-back time and is back to Wait after three more.
  t.g.step(InstantShopTem::handBackFrames - 3);
  EXPECT_EQ(panel()->State, Focus::Busy);
  t.g.step(3);
  EXPECT_EQ(panel()->State, Focus::Wait);
  EXPECT_EQ(t.screen().State, Focus::Busy);  // the play screen stays with the panel
}

TEST_F(GemTab, TheGuidedWalksFirstIncomeStepIsFreeAndHandsThePanelBack) {
  Controller& c = Co();
  c.TheEpicUpgradeTutorial = 1;
  t.screen().y = 700 - (tower::totalHeight - tower::BotHeight + 160) + tower::floorH;
  t.g.step(2);
  upgradeButton* b = t.g.world().find<upgradeButton>(t.g.world().first<GoldDraw>()->UpgradeButtonID[1]);
  ASSERT_NE(b, nullptr);
  // Has to come before the tap, so that the panel this button opens is the guided one. openPanel
  // cannot be used here, since it waits for a panel in Wait and this one stays Busy until the free
  // step is taken.
  b->armEpicUpgradeTutorial();
  t.g.tap(b->x, b->y);
  t.g.step(15);
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->State, Focus::Busy);
  t.g.tap(465, 515);  // the marked gems tab
  t.g.step(3);
  ASSERT_EQ(gemButton(EpicButtonKind::money)->EpicUpTutorial, 1);
  EXPECT_TRUE(t.g.drewText("FREE"));
  const double gems = c.Diamonds;
  tapMoney();
  EXPECT_EQ(c.Diamonds, gems);
  EXPECT_EQ(c.EpicUpgradeMoneyBoost[h][1], 10);
  EXPECT_EQ(c.TheEpicUpgradeTutorial, 2);
  EXPECT_EQ(panel()->State, Focus::Wait);
  // The counts are added, so zero means that both the dark cover and the arrow are gone.
  EXPECT_EQ(t.g.world().count<TutorialDark>() + t.g.world().count<EpicTutorialArrow>(), 0);
  EXPECT_EQ(saved("TheEpicUpgradeTutorial"), "2");
  tapMoney();  // from now on the steps are paid
  // The gems were counted before the free step, so a difference of 500 shows both that the first
  // step cost nothing and that it still moved the ladder on to its second price.
  EXPECT_EQ(gems - c.Diamonds, 500);
}

// ---- Serve upgrade.

TEST_F(GemTab, FortyOneServePurchasesClimbFiveLevelsToBoostThreePointZeroFive) {
  openGemsTab(1);
  const Controller& c = Co();
  const double gems = c.Diamonds;
  // The first purchase reaches level 1 at once and leaves the bar empty. From there a level takes
  // ten purchases, so level 5 needs 1 + 4 x 10 = 41.
  tapServe();
  EXPECT_EQ(c.EpicServeLevel[h][1], 1);
  EXPECT_EQ(c.EpicServeBar[h][1], 0);
  // Nine purchases fill the bar to 9 without a new level; the tenth raises the level and empties
  // the bar.
  for (int i = 0; i < 9; ++i) tapServe();
  EXPECT_EQ(c.EpicServeLevel[h][1], 1);
  EXPECT_EQ(c.EpicServeBar[h][1], 9);
  tapServe();
  EXPECT_EQ(c.EpicServeLevel[h][1], 2);
  EXPECT_EQ(c.EpicServeBar[h][1], 0);
  for (int i = 0; i < 30; ++i) tapServe();
  EXPECT_EQ(c.EpicServeLevel[h][1], 5);
  // The boost fits a gain of 0.05 a purchase on top of 1: 1 + 41 x 0.05 = 3.05. The 20 purchases
  // of the next test give 1 + 20 x 0.05 = 2 in the same way.
  EXPECT_EQ(c.EpicServeBoost[h][1], 3.05);
  EXPECT_EQ(gems - c.Diamonds, 41 * 20);
  EXPECT_EQ(gemButton(EpicButtonKind::serve)->Maxed, 1);
  tapServe();
  EXPECT_EQ(c.EpicServeBoost[h][1], 3.05);
  EXPECT_EQ(gems - c.Diamonds, 41 * 20);
  EXPECT_EQ(saved("EpicServeLevel11"), "5");
}

TEST_F(GemTab, TheServeBoostSpeedsUpTheServiceOfTheFloor) {
  openGemsTab(0);
  for (int i = 0; i < 20; ++i) tapServe();  // boost 2
  ASSERT_EQ(Co().EpicServeBoost[h][0], 2);
  Customer* seated = nullptr;
  ASSERT_TRUE(t.stepUntil(
      [&] {
        // Picks a guest whose service has barely begun, so that the second measured below fits
        // inside it.
        for (Customer* g : t.guests())
          if (g->CurrentFloor == 0 && g->GetingServed == 1 && g->LoadTimer < 1) seated = g;
        return seated != nullptr;
      },
      3000));
  // The guest is looked up again by id after the steps, because a guest that left in the meantime
  // would leave the pointer dangling.
  const rt::InstanceId id = seated->id;
  const double start = seated->LoadTimer;
  t.g.step(60);
  const Customer* g = t.guest(id);
  ASSERT_NE(g, nullptr);
  // 30 ticks of (1 + wait) x boost / 30 in one second.
  EXPECT_NEAR(g->LoadTimer - start, (1 + Co().FloorStructureWait[h][0]) * 2, 0.1);
}

// ---- Ascension.

class MaxedFloor : public GemTab {
 protected:
  explicit MaxedFloor(int osKind = rt::osWindows) : GemTab(osKind) {}
  void shape(Controller& c) override {
    // Enough for the cheap levels after an ascension, but far below the bundle prices of a maxed
    // floor.
    c.Money = 1e9;
    TowerGame::openFloors(c, 7);
    maxOut(c, 7);
    // Seats, star factor and gem boosts get values unlike a new floor's, so that an ascension that
    // reset one of them would be noticed.
    c.TotalSpot[h][7] = c.CurrentSpots[h][7] = 8;
    c.FeeMultiplier[7] = 3e30;
    c.EpicUpgradeMoneyBoost[h][7] = 25;
    c.EpicServeBoost[h][7] = 1.5;
  }
  // Writes the fields of a floor at the level cap directly. It is static and separate from shape
  // so that a test can max the floor again after ascending it; a panel already open has to be
  // rebuilt to notice.
  static void maxOut(Controller& c, int f) {
    c.FloorTotalLevel[h][f] = 2549;
    c.FloorMaxed[h][f] = 1;
    c.FloorStars[h][f] = 5;
    c.BronzeTemLevel[h][f] = 5;
    c.UpgradeTemLock[h][f] = 0;
    // With tier 9 this is 500 x 10^30, a fee that the reset to 1100 at tier 0 must replace in both
    // its value and its tier.
    c.FloorStructureFee[h][f] = 500;
    c.FloorStructureFeeMonada[h][f] = 9;
  }
  template <class T>
  int count() {
    return t.g.world().count<T>();
  }
  void tapPay() { t.g.tap(ascesionPayButton::buttonX, ascesionPayButton::buttonY); }
  void tapVideo() { t.g.tap(ascesionAdButton::buttonX, ascesionAdButton::buttonY); }
  // Both ascension buttons ignore taps until this delay has passed, and it starts again whenever
  // the tab builds new ones.
  void waitForTaps() { t.g.step(AscensionButtonTiming::tapFrames); }
};

TEST_F(MaxedFloor, FiftyGemsAscendTheFloorAndItsLadderStartsAgain) {
  Controller& c = Co();
  openPanel(7);
  ASSERT_EQ(count<ascesionPayButton>(), 1);
  ASSERT_EQ(count<ascesionAdButton>(), 1);
  EXPECT_EQ(count<soloUpgradeTems>(), 0);
  waitForTaps();
  const double gems = c.Diamonds;
  tapPay();
  EXPECT_EQ(gems - c.Diamonds, ascensionGemPrice);
  // The ascension level starts at 1, not 0, so the first ascension gives 2.
  EXPECT_EQ(c.FloorAscesionLevel[h][7], 2);
  EXPECT_EQ(c.FloorAscesionBonus[7], 10);
  EXPECT_DOUBLE_EQ(c.GlobalAscesionBonus, 1.1);
  EXPECT_EQ(c.FloorMaxed[h][7], 0);
  // The level ladder is back at its start: level 1, a bar of 1 out of 10, no stars and rank 1. The
  // serve and seat sections are locked again until levels 25 and 50.
  EXPECT_EQ(c.FloorTotalLevel[h][7], 1);
  EXPECT_EQ(c.FloorTotalLevelNext[h][7], 10);
  EXPECT_EQ(c.StructuresFloorBar[h][7], 1);
  EXPECT_EQ(c.StructuresFloorBarLimit[h][7], 10);
  EXPECT_EQ(c.FloorStars[h][7], 0);
  EXPECT_EQ(c.BronzeTemLevel[h][7], 1);
  EXPECT_EQ(c.DurationRank[h][7], 1);
  EXPECT_EQ(c.UpgradeTemLock[h][7], 2);
  EXPECT_EQ(c.DurationLevelReq[h][7], 25);
  EXPECT_EQ(c.SeatsLevelReq[h][7], 50);
  EXPECT_EQ(c.MainUpgradePrice[h][7], 150);
  EXPECT_EQ(c.DurationPrice[h][7], 2500);
  EXPECT_EQ(c.SeatPrice[h][7], 5000);
  EXPECT_EQ(c.FloorStructureFee[h][7], 1100);
  EXPECT_EQ(c.FloorStructureFeeMonada[h][7], 0);
  EXPECT_EQ(c.FloorStructureWait[h][7], 0.0025);
  // What an ascension keeps.
  EXPECT_EQ(c.TotalSpot[h][7], 8);
  EXPECT_EQ(c.FeeMultiplier[7], 3e30);
  EXPECT_EQ(c.EpicUpgradeMoneyBoost[h][7], 25);
  EXPECT_EQ(c.EpicServeBoost[h][7], 1.5);
  EXPECT_EQ(saved("FloorAscesionLevel17"), "2");
  EXPECT_EQ(saved("FloorAscesionBonus7"), "10");
  // The tab shows the level button again in place of the ascension.
  t.g.step(3);
  EXPECT_EQ(count<ascesionPayButton>(), 0);
  EXPECT_EQ(count<soloUpgradeTems>(), 1);
  EXPECT_EQ(panel()->State, Focus::Wait);
}

TEST_F(MaxedFloor, TheAscendedCasinosFirstLevelMovesItsFeeToTierOne) {
  Controller& c = Co();
  openPanel(7);
  waitForTaps();
  tapPay();
  t.g.step(20);  // the level button takes taps after its enable delay
  t.g.tap(soloUpgradeTems::placeX, soloUpgradeTems::placeY);
  EXPECT_EQ(c.FloorTotalLevel[h][7], 2);
  EXPECT_EQ(c.FloorStructureFeeMonada[h][7], 1);
  // Tier 1 counts in millions, so the fee goes from 1100 to about 89.6 million with this one
  // level.
  EXPECT_NEAR(c.FloorStructureFee[h][7], 89.58062, 1e-9);
}

TEST_F(MaxedFloor, TwoAscensionsGiveTheFloorAHundredAndEveryFloorOnePointTwoOne) {
  Controller& c = Co();
  openPanel(7);
  waitForTaps();
  tapPay();
  maxOut(c, 7);
  // maxOut changed the fields behind the panel's back. Rebuilding the tab puts the ascension
  // buttons back in place of the level button, and they need their tap delay anew.
  panel()->buildFloorPanelTab();
  t.g.step(3);
  waitForTaps();
  tapPay();
  EXPECT_EQ(c.FloorAscesionLevel[h][7], 3);
  // The floor's own bonus multiplies by 10 each time, 10 x 10 = 100, and the bonus shared by every
  // floor by 1.1, giving 1.1 x 1.1 = 1.21. Floor 6 gains only from the shared one, so its own
  // bonus stays 1.
  EXPECT_EQ(c.FloorAscesionBonus[7], 100);
  EXPECT_NEAR(c.GlobalAscesionBonus, 1.21, 1e-12);
  EXPECT_EQ(c.FloorAscesionBonus[6], 1);
}

// The maxed floor's bundle prices stood far above the cash; the ascended floor's are cheap.
TEST_F(MaxedFloor, AfterAnAscensionTheLevelAndFloorButtonsJudgeByTheNewPrices) {
  openPanel(7);
  waitForTaps();
  // This button belongs to the play screen and stays while the panel swaps its own buttons, so the
  // pointer can be kept across the ascension. The level button is new and has to be fetched after
  // it.
  const upgradeButton* floorButton = t.g.world().find<upgradeButton>(panel()->UpgradeButtonID);
  ASSERT_NE(floorButton, nullptr);
  EXPECT_EQ(floorButton->ArrowsImg, 0);
  tapPay();
  t.g.step(6);  // the new level button's first affordability test
  const soloUpgradeTems* level = t.g.world().first<soloUpgradeTems>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->canBuy, 1);
  EXPECT_EQ(level->sprite_index, spr_soloUpgradeButton);
  EXPECT_EQ(floorButton->bundlePriceFor(1).value, 150);
  EXPECT_EQ(floorButton->ArrowsImg, 3) << "the cash buys a bundle of 50 at the new price";
}

TEST_F(MaxedFloor, ThePayButtonWaitsFiftyFramesAndNeedsFiftyGems) {
  Controller& c = Co();
  openPanel(7);
  tapPay();  // too early
  EXPECT_EQ(c.FloorAscesionLevel[h][7], 1);
  waitForTaps();
  c.Diamonds = 49;
  tapPay();
  t.g.step(3);
  EXPECT_EQ(c.FloorAscesionLevel[h][7], 1);
  EXPECT_EQ(c.Diamonds, 49);
  // Unlike the gem upgrades, an ascension that cannot be paid does not open the shop.
  EXPECT_EQ(count<InstantShopTem>(), 0);
  c.GoldCreditCardOn = 1;  // no discount on the ascension
  c.Diamonds = 50;
  tapPay();
  // A halved price would have left 25 of the 50 gems.
  EXPECT_EQ(c.Diamonds, 0);
  EXPECT_EQ(c.FloorAscesionLevel[h][7], 2);
}

// ---- The video ascension.

// On a phone, where the advert network is asked for videos.
class PhoneMaxedFloor : public MaxedFloor {
 protected:
  PhoneMaxedFloor() : MaxedFloor(rt::osAndroid) {}
};

TEST_F(PhoneMaxedFloor, AWatchedVideoAscendsTheFloorAndCountsTheAdvert) {
  Controller& c = Co();
  openPanel(7);
  const ascesionAdButton* button = t.g.world().first<ascesionAdButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->showsReady());
  waitForTaps();
  tapVideo();  // nothing loaded: the tap only asks for a video
  EXPECT_EQ(t.g.video().shows, 0);
  EXPECT_FALSE(t.g.video().loads.empty());
  t.g.finishAdvert();  // a reply for no video of this button grants nothing
  EXPECT_EQ(c.FloorAscesionLevel[h][7], 1);

  t.g.video().ready = true;
  // The button looks for a loaded video at intervals, so its picture can lag behind the network by
  // up to this many frames.
  t.g.step(AdButtonParent::refreshEvery);
  EXPECT_TRUE(t.g.world().first<ascesionAdButton>()->showsReady());
  const double gems = c.Diamonds, ads = c.TotalAdsWatched, vids = c.TotalAdsIHaveWatched;
  c.AdCombo = 2;  // one more counted video would bring the combo bonus
  // Drops the calls recorded so far, so the ones searched below come from this video.
  t.g.telemetry().calls.clear();
  tapVideo();
  EXPECT_EQ(t.g.video().shows, 1);
  // Showing the video grants nothing yet; the ascension comes with the reply that it was watched.
  EXPECT_EQ(c.FloorAscesionLevel[h][7], 1);
  t.g.finishAdvert();
  EXPECT_EQ(c.FloorAscesionLevel[h][7], 2);
  EXPECT_EQ(c.FloorAscesionBonus[7], 10);
  EXPECT_EQ(c.Diamonds, gems);
  EXPECT_EQ(c.TotalAdsWatched, ads + 1);
  EXPECT_EQ(c.TotalAdsIHaveWatched, vids + 1);
  EXPECT_EQ(c.AdCombo, 2) << "the ascension video does not count toward the combo";
  EXPECT_EQ(count<congratulationsTem>(), 0);
  const auto& calls = t.g.telemetry().calls;
  // Matches a whole recorded call and ignores the order in which the calls were sent.
  auto sent = [&](const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  };
  EXPECT_TRUE(sent("app|I Watched A Video"));
  EXPECT_TRUE(sent("appNumbered|103|1.000000"));
  EXPECT_TRUE(sent("appNumbered|112|1.000000"));
  EXPECT_TRUE(sent("mobile|Ad Watch"));
  EXPECT_TRUE(sent("analytics|V.12.1: AD Watched|Ad Watch(Ascesion)"));
  t.g.step(3);
  EXPECT_EQ(count<ascesionAdButton>(), 0);  // the tab shows the level button again
}

// A video that ends after the floor panel has closed still ascends the floor it was for,
// once.
TEST_F(PhoneMaxedFloor, AVideoEndingAfterThePanelClosedStillAscendsItsFloor) {
  Controller& c = Co();
  openPanel(7);
  waitForTaps();
  t.g.video().ready = true;
  const double vids = c.TotalAdsIHaveWatched;
  tapVideo();
  ASSERT_EQ(t.g.video().shows, 1);
  // Closing the panel destroys the button that asked for the video, so the grant cannot depend on
  // that button still being there.
  floorPanel()->closePanel();
  t.g.step(2);
  ASSERT_EQ(count<ascesionAdButton>(), 0);
  t.g.finishAdvert();
  t.g.finishAdvert();  // a second watched reply, for no video shown since
  // Level 2 and not 3: the first reply used up the pending grant.
  EXPECT_EQ(c.FloorAscesionLevel[h][7], 2);
  EXPECT_EQ(c.TotalAdsIHaveWatched, vids + 1);
  EXPECT_EQ(saved("FloorAscesionLevel17"), "2");
}

TEST_F(MaxedFloor, VideoTestingShowsTheReadyPictureAndAnalTestingGrantsAtOnce) {
  Controller& c = Co();
  c.VideoTesting = 1;
  openPanel(7);
  EXPECT_TRUE(t.g.world().first<ascesionAdButton>()->showsReady());
  // Set after the panel has opened, which works because the switch is read at the tap. The floor
  // then ascends without a video being shown and without a reply.
  c.AnalTesting = 1;
  waitForTaps();
  tapVideo();
  EXPECT_EQ(t.g.video().shows, 0);
  EXPECT_EQ(c.FloorAscesionLevel[h][7], 2);
}
