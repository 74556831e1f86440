// The floor upgrade panel as the player meets it: a floor button opens it, it rises and
// lands, its tabs and buttons appear, and its close button hands the main screen back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "host/last_frame_shot.h"

#include "journey/settings/settings_icon.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "presentation/tutorial_dark.h"
#include "presentation/x_button2.h"
#include "runtime/draw/sprite_bank.h"
#include "state/amount_text.h"
#include "tower/floor_panel/ascension.h"
#include "tower/floor_panel/gem_upgrades.h"
#include "tower/floor_panel/level_ladder.h"
#include "tower/panel_game.h"

namespace {
constexpr int h = PanelGame::h;
}

TEST(UpgradePanel, AFloorTapOpensThePanelWhichRisesLandsAndClosesBack) {
  PanelGame p;
  Vegas& v = p.t.screen();
  upgradeButton* b = p.floorButton(0);
  ASSERT_NE(b, nullptr);
  p.t.g.tap(b->x, b->y);
  UpgradeTem* panel = p.panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(v.State, Focus::Busy);
  EXPECT_EQ(panel->State, Focus::Busy);
  EXPECT_EQ(panel->idd, 0);
  EXPECT_FALSE(p.first<SettingsIcon>()->visible);

  std::vector<double> ys{panel->y};  // the release frame was its first rise
  for (int i = 0; i < 6; ++i) {
    p.t.g.step();
    ys.push_back(p.panel()->y);
  }
  // The panel rises 105 a frame. From 1320 a full step would reach 1215, past its resting place,
  // so the last step is cut short at 1280, and with the landing the state turns to Wait.
  EXPECT_EQ(ys, (std::vector<double>{1845, 1740, 1635, 1530, 1425, 1320, 1280}));
  EXPECT_EQ(p.panel()->State, Focus::Wait);
  EXPECT_EQ(p.t.g.world().count<GeneralTab>(), 2);
  EXPECT_EQ(p.t.g.world().count<X_Button2>(), 1);
  EXPECT_EQ(p.t.g.world().count<soloUpgradeTems>(), 1);
  EXPECT_EQ(p.t.g.world().count<soloUpgradeTems2>(), 1);
  EXPECT_EQ(p.t.g.world().count<capacityButton>(), 1);
  p.t.g.step(20);
  EXPECT_TRUE(p.t.g.drewText("Coffee"));
  EXPECT_TRUE(p.t.g.drewText("Frappe"));
  EXPECT_TRUE(v.ToFollow == 1);

  // A second floor tap while the panel owns the screen opens nothing.
  p.t.g.tap(b->x, b->y);
  EXPECT_EQ(p.t.g.world().count<UpgradeTem>(), 1);

  p.t.g.tap(667, 504);
  // The tabs and buttons are gone right after the tap, while the panel itself still has to fall.
  EXPECT_EQ(p.t.g.world().count<soloUpgradeTems>(), 0);
  EXPECT_EQ(p.t.g.world().count<GeneralTab>(), 0);
  ASSERT_TRUE(p.t.stepUntil([&] { return p.panel() == nullptr; }, 20));
  // The main screen is not freed in the frame the panel disappears but some frames later, and the
  // hidden icons are back by then.
  EXPECT_EQ(v.State, Focus::Busy);
  p.t.g.step(20);
  EXPECT_EQ(v.State, Focus::Wait);
  EXPECT_TRUE(p.first<SettingsIcon>()->visible);
}

TEST(UpgradePanel, WithVisibleAdsOffTheHiddenIconsStayHiddenAfterClosing) {
  // Opening hides the icons in either case; VisibleAds decides whether closing shows them again,
  // so with 0 they must still be hidden once the panel is gone.
  PanelGame p([](Controller& c) { c.VisibleAds = 0; });
  p.open();
  p.t.g.tap(667, 504);
  p.t.g.step(40);
  EXPECT_EQ(p.panel(), nullptr);
  EXPECT_FALSE(p.first<SettingsIcon>()->visible);
}

TEST(UpgradePanel, TheFallStartsFiveFramesAfterCloseAndTakesSevenFrames) {
  PanelGame p;
  p.open();
  p.panel()->closePanel();
  p.panel()->closePanel();  // a second close only re-arms the scroll back
  p.t.g.step(4);
  EXPECT_EQ(p.panel()->y, 1280);
  std::vector<double> ys;
  // panel() is asked again after each step because the panel is destroyed inside this loop, and a
  // pointer kept from before would dangle.
  while (p.panel()) {
    p.t.g.step();
    if (p.panel()) ys.push_back(p.panel()->y);
  }
  // The first step of the fall is 60 and the later ones 105. Six positions are seen; in the
  // seventh frame the panel is gone instead of standing at 1970.
  EXPECT_EQ(ys, (std::vector<double>{1340, 1445, 1550, 1655, 1760, 1865}));
}

TEST(UpgradePanel, TheFloorButtonIgnoresTapsOverTheBarsAndWhileBusy) {
  PanelGame p;
  upgradeButton* b = p.floorButton(0);
  p.t.screen().State = Focus::Busy;
  p.t.g.tap(b->x, b->y);
  EXPECT_EQ(p.panel(), nullptr);
  // The screen is freed again so that the second refusal can come only from where the button
  // stands.
  p.t.screen().State = Focus::Wait;
  // Scrolled so that the button stands under the bottom bar.
  p.t.screen().y = 1140 - 1092;
  // The frames let the button follow the scroll. Its x and y are read only afterwards, so the tap
  // goes to where it stands now.
  p.t.g.step(2);
  p.t.g.tap(b->x, b->y);
  EXPECT_EQ(p.panel(), nullptr);
}

TEST(UpgradePanel, OneFloorShowsNoGemsTabAndFewerThanThreeNoToggle) {
  PanelGame one;
  one.open();
  one.t.g.world().forEach<GeneralTab>([](GeneralTab& g) { EXPECT_EQ(g.visible, g.idd == generalTab); });
  EXPECT_EQ(one.first<MultiSaleButton>(), nullptr);

  // openFloors with 2 gives three floors, the fewest for which the toggle appears. The gems tab is
  // now visible but still locked.
  PanelGame three([](Controller& c) { TowerGame::openFloors(c, 2); });
  three.open(1);
  EXPECT_NE(three.first<MultiSaleButton>(), nullptr);
  three.t.g.world().forEach<GeneralTab>([](GeneralTab& g) {
    EXPECT_TRUE(g.visible);
    if (g.idd == gemsTab) {
      EXPECT_EQ(g.Locked, 1);
    }
  });
}

TEST(UpgradePanel, ALevelPastTwoHundredWithLockTwoOpensBothAtOpening) {
  // The lock still stands at 2, as no level was bought past 100 or 200 to lower it. Opening the
  // panel has to bring it down to 0 from the level alone.
  PanelGame p([](Controller& c) { c.FloorTotalLevel[h][0] = 230; });
  p.open();
  EXPECT_EQ(p.c().UpgradeTemLock[h][0], 0);
  EXPECT_TRUE(p.first<soloUpgradeTems2>()->visible);
  EXPECT_TRUE(p.first<capacityButton>()->visible);
}

TEST(UpgradePanel, AMaxedFloorShowsAscensionInPlaceOfLevelsAndToggle) {
  PanelGame p([](Controller& c) {
    TowerGame::openFloors(c, 2);
    c.FloorTotalLevel[h][0] = 2549;
    c.FloorMaxed[h][0] = 1;
  });
  p.open();
  rt::World& w = p.t.g.world();
  EXPECT_EQ(w.count<soloUpgradeTems>(), 0);
  EXPECT_EQ(w.count<MultiSaleButton>(), 0);
  EXPECT_EQ(w.count<ascesionPayButton>(), 1);
  EXPECT_EQ(w.count<ascesionAdButton>(), 1);
  EXPECT_EQ(w.count<soloUpgradeTems2>(), 1);
  EXPECT_EQ(w.count<capacityButton>(), 1);
  EXPECT_TRUE(p.drew("Maxed"));
}

TEST(UpgradePanel, TheGemsTabSwapsTheButtonsAndBackAgain) {
  PanelGame p([](Controller& c) {
    TowerGame::openFloors(c, 1);
    c.UnlockedEpicUpgrades = 1;
  });
  p.open();
  // Taps at (465, 515) hit the gems tab and taps at (255, 515) the general tab. Switching removes
  // one set of buttons and creates the other rather than hiding them, so the counts drop to 0 and
  // come back.
  p.t.g.tap(465, 515);
  rt::World& w = p.t.g.world();
  EXPECT_EQ(p.panel()->CurrentTab, gemsTab);
  EXPECT_EQ(w.count<trueUpgradesButton>(), 2);
  EXPECT_EQ(w.count<soloUpgradeTems>(), 0);
  EXPECT_TRUE(p.drew("x1"));
  EXPECT_TRUE(p.t.g.drewText("x10"));
  EXPECT_TRUE(p.t.g.drewText("0%"));
  EXPECT_TRUE(p.t.g.drewText("5%"));
  p.t.g.tap(255, 515);
  EXPECT_EQ(p.panel()->CurrentTab, generalTab);
  EXPECT_EQ(w.count<trueUpgradesButton>(), 0);
  EXPECT_EQ(w.count<soloUpgradeTems>(), 1);
}

// The product of every floor follows the tier and stars; tier 2 with 4 or 5 stars keeps the
// product of 3 stars.
struct ProductCase {
  const char* name;
  int floor;
  double tier, stars;
  const char* line1;
  const char* line2;
};
void PrintTo(const ProductCase& k, std::ostream* os) { *os << k.name; }
class PanelProduct : public testing::TestWithParam<ProductCase> {};

TEST_P(PanelProduct, TheHeaderShowsTheFloorsProduct) {
  const ProductCase& pc = GetParam();
  PanelGame p([&](Controller& c) {
    // This gives eight floors, the ground floor included, so that floor 7 of the cases exists.
    // Tier and stars are set after it, so that it cannot overwrite them.
    TowerGame::openFloors(c, 7);
    c.BronzeTemLevel[h][pc.floor] = pc.tier;
    c.FloorStars[h][pc.floor] = pc.stars;
  });
  const UpgradeTem& panel = p.open(pc.floor);
  EXPECT_EQ(panel.UpgTTxt1, pc.line1);
  EXPECT_EQ(panel.UpgTTxt2, pc.line2);
  // A one-word product leaves the second line empty, and the text is then shifted by 22; with two
  // lines the shift is 0.
  EXPECT_EQ(panel.UpgTTxtY, std::string(pc.line2).empty() ? 22 : 0);
  EXPECT_TRUE(p.drew(pc.line1));
}

INSTANTIATE_TEST_SUITE_P(Tower, PanelProduct,
                         testing::Values(ProductCase{"frappeCoffee", 0, 1, 0, "Frappe", "Coffee"},
                                         ProductCase{"viennaAtFourStars", 0, 2, 4, "Vienna", ""},
                                         ProductCase{"flyingShoesAtFiveStars", 2, 2, 5, "Flying", "Shoes"},
                                         ProductCase{"slotMachine", 7, 1, 5, "Slot", "Machine"},
                                         ProductCase{"poker", 7, 3, 0, "Poker", ""},
                                         ProductCase{"oneTonDumbbell", 3, 2, 2, "1-Ton", "Dumbbell"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpgradePanel, AStarMakesTheProductVanishForTwoFramesAndPopBack) {
  PanelGame p([](Controller& c) {
    c.MainUpgradePrice[h][0] = 10;
    PanelGame::placeAtLevel(c, 0, 9, 9, 10, 10, 0, 1);
  });
  UpgradeTem& panel = p.open();
  p.t.g.step(12);
  EXPECT_EQ(panel.UpgThingBonusSize, 1);
  p.tapLevel();
  EXPECT_EQ(panel.UpgTTxt1, "Cappuccino");
  std::vector<double> sizes;
  for (int i = 0; i < 18; ++i) {
    sizes.push_back(panel.UpgThingBonusSize);
    p.t.g.step();
  }
  EXPECT_EQ(sizes[0], 0);
  EXPECT_EQ(sizes[1], 0);
  // After two samples at 0 the size grows by 0.09 a frame: sample i holds 0.09 * (i - 1), which is
  // 1.17 at i = 14. It rests there for one more sample and shrinks to 1.08; a further 0.09 would
  // give 0.99, so it ends at exactly 1.
  EXPECT_NEAR(sizes[2], 0.09, 1e-9);
  EXPECT_NEAR(sizes[14], 1.17, 1e-9);
  EXPECT_NEAR(sizes[15], 1.17, 1e-9);
  EXPECT_NEAR(sizes[16], 1.08, 1e-9);
  EXPECT_EQ(sizes[17], 1);
}

// With HOTEL_SHOT set to a folder, the open panel of a three-floor hotel is written there
// as floor_panel.png, and its gems tab as floor_panel_gems.png.
TEST(UpgradePanel, TheOpenPanelDrawsItsHeaderBarsAndButtons) {
  PanelGame p([](Controller& c) {
    TowerGame::openFloors(c, 2);
    c.UnlockedEpicUpgrades = 1;
    // Level 230 lies 80 levels past the star at 150, with the next one at 250, so the bar stands
    // at 80 of 100.
    PanelGame::placeAtLevel(c, 1, 230, 80, 100, 250, 3, 2);
    c.TotalSpot[h][1] = 5;
    c.StructureAmount[h][1] = 5;
    c.DurationBar[h][1] = 7;
  });
  p.open(1);
  p.t.g.step(20);
  for (const char* text : {"Food", "Level 230", "Level 250", "Lobster", "x1"})
    EXPECT_TRUE(p.t.g.drewText(text)) << text;
  EXPECT_EQ(p.panel()->rewardText3, 5);
  // getenv returns null when the variable is unset, and the test then ends with the text and seat
  // checks, writing no files.
  if (const char* dir = std::getenv("HOTEL_SHOT")) {
    ASSERT_TRUE(host::stepIntoScreenshot(p.t.g.world(), std::string(dir) + "/floor_panel.png"));
    p.t.g.tap(465, 515);
    p.t.g.step(5);
    ASSERT_TRUE(host::stepIntoScreenshot(p.t.g.world(), std::string(dir) + "/floor_panel_gems.png"));
  }
}

// The gem-upgrade walk, taken up again by the play screen's start while it is due: the
// floor-1 button takes the walk's tap while the screen is busy, the panel stays busy (its
// close button does nothing) and the marked gems tab leads on to the free first gem step.
// At each step one dim overlay lies under the control the walk's pointer marks.
TEST(UpgradePanel, TheGemUpgradeWalkKeepsThePanelBusyUntilItsLastTap) {
  PanelGame p([](Controller& c) {
    TowerGame::openFloors(c, 1);
    c.TheEpicUpgradeTutorial = 1;
  });
  rt::World& w = p.t.g.world();
  upgradeButton* b = p.floorButton(1);
  ASSERT_NE(b, nullptr);
  // An ASSERT in a lambda leaves only the lambda, not the test, which is why the arrow is checked
  // for null again below before it is read. The lambda has to return void for ASSERT to compile.
  auto walkShows = [&](double darkDepth, int arrowTarget) {
    ASSERT_EQ(w.count<TutorialDark>(), 1);
    EXPECT_EQ(w.first<TutorialDark>()->depth, darkDepth);
    ASSERT_EQ(w.count<EpicTutorialArrow>(), 1);
    EXPECT_EQ(w.first<EpicTutorialArrow>()->idd, arrowTarget);
  };
  EXPECT_EQ(p.t.screen().State, Focus::Busy);
  EXPECT_EQ(b->EpicTutorialPass, 1);
  // Depth -31 lies just in front of the overlay at -30, so the marked button stays bright while
  // the screen behind it is dimmed.
  EXPECT_EQ(b->depth, -31);
  walkShows(-30, EpicTutorialArrow::onButton);
  ASSERT_NE(w.first<EpicTutorialArrow>(), nullptr);
  EXPECT_EQ(w.first<EpicTutorialArrow>()->specialID, b->id);
  p.floorButton(0)->armEpicUpgradeTutorial();
  EXPECT_EQ(p.floorButton(0)->EpicTutorialPass, 0) << "only the floor-1 button arms the walk";
  EXPECT_EQ(w.count<TutorialDark>(), 1);
  // The sum is -102, which scrolls the floor-1 button to where a tap can reach it; the two frames
  // let the button follow.
  p.t.screen().y = 700 - 1092 + 290;
  p.t.g.step(2);
  p.t.g.tap(b->x, b->y);
  ASSERT_NE(p.panel(), nullptr);
  EXPECT_EQ(p.panel()->EpicUpTutorial, 1);
  EXPECT_EQ(w.count<TutorialDark>() + w.count<EpicTutorialArrow>(), 0);
  // Thirty frames are far more than the rise takes, so a Busy state now comes from the walk and
  // not from the movement.
  p.t.g.step(30);
  EXPECT_EQ(p.panel()->State, Focus::Busy);
  walkShows(-32, EpicTutorialArrow::onGemsTab);
  p.t.g.tap(667, 504);
  p.t.g.step(20);
  ASSERT_NE(p.panel(), nullptr) << "the close button waits for the walk";
  p.t.g.tap(465, 515);
  p.t.g.step(3);
  EXPECT_EQ(p.panel()->CurrentTab, gemsTab);
  int marked = 0;
  w.forEach<trueUpgradesButton>([&](trueUpgradesButton& g) { marked += g.EpicUpTutorial; });
  EXPECT_EQ(marked, 1);
  walkShows(-35, EpicTutorialArrow::onGemButton);
}

TEST(UpgradePanel, TheFirstPlayPointerMovesFromTheFloorButtonToTheLevelButton) {
  PanelGame p([](Controller& c) {
    c.MainUpgradePrice[h][0] = 1;
    c.MainUpgradePriceMonada[h][0] = 0;
  });
  upgradeButton* b = p.floorButton(0);
  // The pointer is made by hand and linked both ways: it holds the id of the button it marks, and
  // the button holds the pointer's id so that it can remove it.
  auto* pointer = p.t.g.world().create<TutorialSArrow>(b->x, b->y, TutorialSArrow::defaultDepth);
  pointer->specialID = b->id;
  b->ArrowID = pointer->id;
  // The id is copied because opening the panel destroys the pointer object. The world can still be
  // asked whether an id exists, while the raw pointer must not be read any more.
  const rt::InstanceId first = pointer->id;
  p.open();
  EXPECT_FALSE(p.t.g.world().exists(first));
  EXPECT_EQ(b->ArrowID, rt::noInstance);
  soloUpgradeTems* level = p.first<soloUpgradeTems>();
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(p.t.g.world().exists(level->ArrowID));
  const rt::InstanceId second = level->ArrowID;
  p.tapLevel();
  EXPECT_FALSE(p.t.g.world().exists(second));
  EXPECT_EQ(level->ArrowID, rt::noInstance);
}

// The glow counts the bundles the cash pays for; the 250-level one is never counted.
struct GlowCase {
  const char* name;
  double cash;
  // Number of bundles of 1, 10 and 50 levels that the cash covers, so 0 to 3. At a level price of
  // 100, cash of 1,400 pays for 100 and 1,314 but not 13,658, which gives 2.
  int frame;
};
void PrintTo(const GlowCase& k, std::ostream* os) { *os << k.name; }
class FloorButtonGlow : public testing::TestWithParam<GlowCase> {};

TEST_P(FloorButtonGlow, TheGlowFrameFollowsTheBundlesTheCashPays) {
  const GlowCase& gc = GetParam();
  PanelGame p([&](Controller& c) {
    c.MainUpgradePrice[h][0] = 100;
    c.MainUpgradePriceMonada[h][0] = 0;
    c.Money = gc.cash;
    c.MoneyMonada = 0;
  });
  p.t.g.step(150);
  EXPECT_EQ(p.floorButton(0)->ArrowsImg, gc.frame);
}

// One level 100, ten about 1,314, fifty about 13,658, 250 about 16 million.
INSTANTIATE_TEST_SUITE_P(Tower, FloorButtonGlow,
                         testing::Values(GlowCase{"belowOneLevel", 99, 0}, GlowCase{"oneLevel", 100, 1},
                                         GlowCase{"tenLevels", 1400, 2}, GlowCase{"fiftyLevels", 14000, 3},
                                         GlowCase{"twoHundredFiftyNotCounted", 900000, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpgradePanel, AFloorButtonStaysSmallUntilItsFirstPressThenSettlesAtFullSize) {
  PanelGame p;
  upgradeButton* b = p.floorButton(0);
  EXPECT_DOUBLE_EQ(b->image_xscale, 0.9);
  p.open();
  p.t.g.step(20);
  EXPECT_EQ(b->image_xscale, 1);
}

TEST(UpgradePanel, DamagedSavedCountsAreHeldToTheirPictures) {
  PanelGame p([](Controller& c) {
    // NaN fails every ordered comparison, so a plain range check can let it through, and the other
    // counts lie far outside their ranges. Each has to be held before it picks a picture or a
    // name.
    c.FloorStars[h][0] = std::nan("");
    c.BronzeTemLevel[h][0] = 1e12;
    c.epicUpgradesLevel[h][0] = -3;
    c.DurationRank[h][0] = std::nan("");
    c.StructureAmount[h][0] = 1e9;
    c.FloorAscesionLevel[h][0] = 1e9;
  });
  UpgradeTem& panel = p.open();
  p.t.g.step(20);
  // A tier of 1e12 is held to the highest, 5, which is picture 4 when counted from 0. The seats
  // shown are likewise held to 8, the full count.
  EXPECT_EQ(panel.RankSpr, 4);
  EXPECT_EQ(panel.StarSprite, 9);
  EXPECT_EQ(panel.UpgTTxt1, "Vienna");
  EXPECT_EQ(panel.rewardText3, 8);
  EXPECT_EQ(p.floorButton(0)->sprite_index, spr_mainUpgradeButton);
  EXPECT_EQ(p.floorButton(0)->AscesionMarkSpr, 4);
}

TEST(UpgradePanel, TheLockedGemsTabsNoteLeavesTheTabsWordFree) {
  PanelGame three([](Controller& c) { TowerGame::openFloors(c, 2); });
  three.open(1);
  three.t.g.step();
  const rt::RecordingCanvas::SpriteCall *tab = nullptr, *note = nullptr;
  // The pointers lead into the canvas's list of recorded calls, so no further step may come
  // between finding the two sprites and using them.
  for (const auto& s : three.t.g.canvas().sprites) {
    if (s.spr == spr_lockedTab) tab = &s;
    if (s.spr == spr_requires2Stars) note = &s;
  }
  ASSERT_NE(tab, nullptr);
  ASSERT_NE(note, nullptr);
  const rt::SpriteInfo& t = rt::sprites().info(spr_lockedTab);
  const rt::SpriteInfo& n = rt::sprites().info(spr_requires2Stars);
  // A sprite covers y - yorig down to y + height - yorig. The note is clear of the tab when it
  // ends at or above the tab's top edge or starts at or below its bottom edge.
  const bool above = note->y + (n.height - n.yorig) <= tab->y - t.yorig;
  const bool below = note->y - n.yorig >= tab->y + (t.height - t.yorig);
  EXPECT_TRUE(above || below) << "the note lies on the tab's word";
}
