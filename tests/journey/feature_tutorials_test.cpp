// The feature tutorials: the marketing, serve-speed, renovation and gem-upgrade boxes, each
// started by its feature's first use, shown once, with its grant, the panel it covered
// handed back, and the guided walk to a free gem upgrade that every start takes up again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "growth/marketing/brand_lv_button.h"
#include "growth/marketing/marketing_tem.h"
#include "growth/renovation/prestige_button.h"
#include "growth/renovation/prestige_successful_msg.h"
#include "growth/renovation/prestige_tem.h"
#include "harness/saved_entries.h"
#include "journey/tutorial_steps.h"
#include "journey/tutorials/duration_tutorial_box.h"
#include "journey/tutorials/epic_tutorial.h"
#include "journey/tutorials/marketing_tutorial.h"
#include "journey/tutorials/prestige_tutorial.h"
#include "presentation/bottom_icons.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sprite_table.h"
#include "presentation/tutorial_dark.h"
#include "tower/floor_panel/gem_upgrades.h"
#include "tower/panel_game.h"

namespace {

constexpr int h = PanelGame::h;

std::optional<std::string> saved(GameHarness& g, const std::string& key) {
  return savedText(g.saveFileText(), key);
}

// The page drawn in full ("#" breaks the line).
bool showsPage(GameHarness& g, std::string page) {
  for (char& ch : page)
    if (ch == '#') ch = '\n';
  return g.drewText(page);
}

bool sent(GameHarness& g, const std::string& call) {
  const auto& calls = g.telemetry().calls;
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}
bool sentField(GameHarness& g, const std::string& field) {
  return sent(g, "cloud|" + Co().UserID + "|" + field + "|");
}

int drawnCount(GameHarness& g, int spr) {
  const auto& sprites = g.canvas().sprites;
  return int(std::count_if(sprites.begin(), sprites.end(), [&](const auto& s) { return s.spr == spr; }));
}
// The pointers on the marketing panel: the chosen campaign's and the tutorial's falling ones.
int pointersDrawn(GameHarness& g) { return drawnCount(g, spr_adArrow) + drawnCount(g, spr_pointerArrow); }

void tapMarketing(TowerGame& t) { t.g.tap(bottomIconPlace(BottomIcon::marketing).x, BottomIcons::iconY); }
void tapRenovation(TowerGame& t) { t.g.tap(bottomIconPlace(BottomIcon::renovation).x, BottomIcons::iconY); }

// The play screen past first play, the bottom bar popped in.
void startPlay(TowerGame& t, const std::function<void(Controller&)>& setup) {
  t.start([&](Controller& c) {
    c.CompletedFirstTutorial = 1;
    c.AnalTesting = 0;
    setup(c);
  });
  t.g.step(30);
}

// A floor at level 99 whose next level opens serve speed.
void oneLevelShortOfServeSpeed(Controller& c) {
  PanelGame::placeAtLevel(c, 0, 99, 24, 25, 100, 4, 1);
  c.MainUpgradePrice[h][0] = 1;
  c.MainUpgradePriceMonada[h][0] = 0;
  c.Money = 1000;
  c.MoneyMonada = 0;
}

}  // namespace

// ---- Marketing.

TEST(MarketingTutorial, TheFirstOpeningShowsTheBoxWhosePanelStaysUsableAndWhoseGrantLandsOnce) {
  TowerGame t(rt::osAndroid);
  startPlay(t, [](Controller& c) {
    c.MarketingLock = 1;
    c.Money = 0;
    c.MoneyMonada = 0;
  });
  rt::World& w = t.g.world();
  tapMarketing(t);
  t.g.step();
  ASSERT_EQ(w.count<MarketingTutorial>(), 1);
  ASSERT_NE(w.first<MarketingTem>(), nullptr);
  EXPECT_EQ(Co().MarketingLock, 2);
  EXPECT_EQ(saved(t.g, "MarketingLock"), "2") << "saved as the box comes";
  EXPECT_TRUE(sentField(t.g, "MarketingTutorialDONE"));
  EXPECT_EQ(t.screen().State, Focus::Busy);
  t.g.step(150);  // typed out
  EXPECT_TRUE(showsPage(
      t.g,
      "Here you invest in your Brand Image#and launch Advertising Campaigns#that bring more customers!"));
  EXPECT_EQ(w.first<MarketingTem>()->State, Focus::Wait) << "the panel's controls stay live";
  EXPECT_EQ(Co().Money, 0) << "nothing is paid before the box ends";
  EXPECT_EQ(pointersDrawn(t.g), 1) << "the chosen campaign's, alone under the box";
  const double price = Co().BrandLvPrice[h];
  ASSERT_TRUE(tutorial::readAndDismiss<MarketingTutorial>(t.g));
  EXPECT_EQ(Co().Money, price);
  EXPECT_EQ(saved(t.g, "Money"), std::to_string(int(price)));
  brandLvButton* b = w.first<brandLvButton>();
  ASSERT_NE(b, nullptr);
  EXPECT_NE(w.find<TutorialSArrow>(b->ArrowID), nullptr);
  // One pointer at a time: the brand level's, not the chosen campaign's beside it.
  t.g.step(30);
  EXPECT_EQ(pointersDrawn(t.g), 1);
  EXPECT_EQ(drawnCount(t.g, spr_pointerArrow), 1);

  // A later opening shows nothing and pays nothing.
  w.first<MarketingTem>()->closePanel();
  t.g.step(30);
  EXPECT_EQ(t.screen().State, Focus::Wait);
  Co().Money = 0;
  tapMarketing(t);
  t.g.step(60);
  EXPECT_EQ(w.count<MarketingTutorial>(), 0);
  EXPECT_EQ(Co().Money, 0);
}

// ---- Serve speed.

TEST(DurationTutorial, TwoPagesOverTheFloorPanelThenFifteenThousandAndThePanelBack) {
  PanelGame p(
      [](Controller& c) {
        oneLevelShortOfServeSpeed(c);
        PanelGame::placeAtLevel(c, 0, 98, 23, 25, 100, 4, 1);
        c.CompletedFirstTutorial = 1;
      },
      rt::osAndroid);
  rt::World& w = p.t.g.world();
  UpgradeTem& panel = p.open();
  p.tapLevel();
  p.t.g.step();
  EXPECT_EQ(w.count<DurationTutorialBox>(), 0) << "level 99 opens nothing";
  p.tapLevel();
  ASSERT_EQ(w.count<DurationTutorialBox>(), 1);
  EXPECT_EQ(panel.State, Focus::Busy);
  EXPECT_EQ(saved(p.t.g, "DurationTutorial"), "0") << "a restart during the box does not bring it again";
  EXPECT_TRUE(sent(p.t.g, "analytics|V.12.1: Walk Path |Tutorial 7 (Duration Tut)"));
  EXPECT_TRUE(sentField(p.t.g, "EpicUpgradesTutorialDONE"));
  p.t.g.step(100);
  EXPECT_TRUE(showsPage(p.t.g, "Good Job! You just reached Level 100 "));
  p.tapLevel();  // the panel is held: this only reads on
  EXPECT_EQ(p.c().FloorTotalLevel[h][0], 100);
  p.t.g.step(80);
  EXPECT_TRUE(showsPage(p.t.g, "Now you can upgrade 'Duration' and #serve your guests faster! "));
  const double cash = p.c().Money;
  ASSERT_TRUE(tutorial::readAndDismiss<DurationTutorialBox>(p.t.g));
  EXPECT_EQ(panel.State, Focus::Wait);
  EXPECT_EQ(p.c().Money, cash + 15000);
  EXPECT_NEAR(savedNumber(p.t.g.saveFileText(), "Money").value_or(NAN), cash + 15000, 1e-6);
  EXPECT_TRUE(w.exists(p.first<soloUpgradeTems2>()->ArrowID));
}

// ---- Renovation.

TEST(PrestigeTutorial, TheFirstTapOpensThePanelUnderTwoPagesThenThePanelTakesTaps) {
  TowerGame t;
  startPlay(t, [](Controller& c) { c.PrestigeButtonTutorial = 1; });
  rt::World& w = t.g.world();
  tapRenovation(t);
  t.g.step();
  ASSERT_EQ(w.count<PrestigeTutorial>(), 1);
  EXPECT_TRUE(sentField(t.g, "PrestigeTutorialDONE"));
  PrestigeTem* panel = w.first<PrestigeTem>();
  ASSERT_NE(panel, nullptr);
  t.g.step(150);
  EXPECT_EQ(panel->State, Focus::Busy);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  EXPECT_TRUE(showsPage(
      t.g, "STARS increase your EARNINGS!#The more stars your Hotel has,#the easier the money comes."));
  ASSERT_TRUE(tutorial::readAndDismiss<PrestigeTutorial>(t.g));
  EXPECT_EQ(panel->State, Focus::Wait);
  EXPECT_EQ(t.screen().State, Focus::Busy) << "the panel keeps the screen until it closes";
}

// ---- What every panel box shares.

// The flag moves and is saved as the box comes, so a game that ends during it never sees
// the box again; a box whose panel closes under it fades and leaves the screen free.
class PanelBox : public testing::TestWithParam<const char*> {};

struct PanelBoxCase {
  const char* name;
  std::function<void(Controller&)> due;
  std::function<void(PanelGame&)> open;  // the first use, which brings the box
  std::function<int(rt::World&)> boxes;
  std::function<rt::Instance*(rt::World&)> panel;
  std::function<void(rt::World&)> closePanel;
  std::function<bool(const Controller&)> shown;  // the flag as the box leaves it
  double useX, useY;                             // where the next use taps, if anywhere
};

const PanelBoxCase& panelBoxCase(const std::string& name) {
  static const PanelBoxCase cases[] = {
      {"marketing", [](Controller& c) { c.MarketingLock = 1; }, [](PanelGame& p) { tapMarketing(p.t); },
       [](rt::World& w) { return w.count<MarketingTutorial>(); },
       [](rt::World& w) -> rt::Instance* { return w.first<MarketingTem>(); },
       [](rt::World& w) { w.first<MarketingTem>()->closePanel(); },
       [](const Controller& c) { return c.MarketingLock == 2; }, bottomIconPlace(BottomIcon::marketing).x,
       BottomIcons::iconY},
      {"serveSpeed", oneLevelShortOfServeSpeed,
       [](PanelGame& p) {
         p.open();
         p.tapLevel();
       },
       [](rt::World& w) { return w.count<DurationTutorialBox>(); },
       [](rt::World&) -> rt::Instance* { return floorPanel(); },
       [](rt::World&) { floorPanel()->closePanel(); },
       [](const Controller& c) { return c.DurationTutorial == 0; }, 0, 0},
      {"renovation", [](Controller& c) { c.PrestigeButtonTutorial = 1; },
       [](PanelGame& p) { tapRenovation(p.t); }, [](rt::World& w) { return w.count<PrestigeTutorial>(); },
       [](rt::World& w) -> rt::Instance* { return w.first<PrestigeTem>(); },
       [](rt::World& w) { w.first<PrestigeTem>()->closePanel(); },
       [](const Controller& c) { return c.PrestigeButtonTutorial == 2; },
       bottomIconPlace(BottomIcon::renovation).x, BottomIcons::iconY},
  };
  for (const PanelBoxCase& k : cases)
    if (name == k.name) return k;
  return cases[0];
}

TEST_P(PanelBox, AGameEndedDuringTheBoxNeverShowsItAgain) {
  const PanelBoxCase& k = panelBoxCase(GetParam());
  PanelGame p(
      [&](Controller& c) {
        c.CompletedFirstTutorial = 1;
        k.due(c);
      },
      rt::osAndroid);
  p.t.g.step(30);
  k.open(p);
  p.t.g.step(10);
  ASSERT_EQ(k.boxes(p.t.g.world()), 1);
  // The process ends here, its saves on disk; the next run loads what was saved.
  p.t.g.saveFileText();
  GameHarness::Options sameDevice;
  sameDevice.dataDir = p.t.g.dataDir();
  GameHarness later(sameDevice);
  later.bootToPlay();
  EXPECT_TRUE(k.shown(Co()));
  later.step(60);
  if (k.useX > 0) later.tap(k.useX, k.useY);
  later.step(60);
  EXPECT_EQ(k.boxes(later.world()), 0);
}

TEST_P(PanelBox, APanelClosedUnderTheBoxTakesTheBoxAwayAndFreesTheScreen) {
  const PanelBoxCase& k = panelBoxCase(GetParam());
  PanelGame p([&](Controller& c) {
    c.CompletedFirstTutorial = 1;
    k.due(c);
  });
  p.t.g.step(30);
  k.open(p);
  p.t.g.step(10);
  rt::World& w = p.t.g.world();
  ASSERT_EQ(k.boxes(w), 1);
  k.closePanel(w);
  p.t.g.step(60);
  EXPECT_EQ(k.panel(w), nullptr);
  EXPECT_EQ(k.boxes(w), 0) << "no box stays over a closed panel";
  EXPECT_EQ(p.t.screen().State, Focus::Wait);
}

INSTANTIATE_TEST_SUITE_P(FeatureTutorials, PanelBox, testing::Values("marketing", "serveSpeed", "renovation"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// ---- The gem upgrades and their walk.

namespace {

// The renovation result dismissed with the hotel at the given renovation level and stars.
void dismissRenovationResult(TowerGame& t, double level, double stars) {
  t.start([&](Controller& c) {
    c.CompletedFirstTutorial = 1;
    TowerGame::openFloors(c, 2);
    c.PrestigeLevel[h] = level;
    c.hotelStars[h] = stars;
  });
  t.g.step(5);
  t.g.world().create<PrestigeSuccessfulMsg>(360, 640, 0);
  t.g.step(40);
  t.g.tap(prestigeSuccessOkButton::buttonX, prestigeSuccessOkButton::buttonY);
  t.g.step(30);
}

upgradeButton* floorButton(TowerGame& t, int floor) {
  rt::World& w = t.g.world();
  return w.find<upgradeButton>(w.first<GoldDraw>()->UpgradeButtonID[floor]);
}

}  // namespace

TEST(EpicTutorial, OnlyTheRenovationToTheSecondStarBringsIt) {
  struct Case {
    const char* name;
    double level, stars, flag;
    bool shown;
  };
  const Case cases[] = {
      {"the second star", 1, 2, 0, true},
      {"the first star", 1, 1, 0, false},
      {"a later renovation", 2, 3, 0, false},
      {"already shown", 1, 2, 2, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TowerGame t;
    Co().TheEpicUpgradeTutorial = k.flag;
    dismissRenovationResult(t, k.level, k.stars);
    EXPECT_EQ(t.g.world().count<EpicTutorial>(), k.shown ? 1 : 0);
    EXPECT_EQ(t.screen().State, k.shown ? Focus::Busy : Focus::Wait);
    if (k.shown) {
      EXPECT_EQ(saved(t.g, "TheEpicUpgradeTutorial"), "1");
    }
  }
}

// From the box through the walk to the free step; a restart at any point before the free
// step takes the walk up again, and after it nothing comes back.
TEST(EpicTutorial, ItsPagesLeadIntoTheWalkWhichEveryStartResumesUntilTheFreeStep) {
  TowerGame t;
  rt::World& w = t.g.world();
  dismissRenovationResult(t, 1, 2);
  ASSERT_EQ(w.count<EpicTutorial>(), 1);
  EXPECT_TRUE(sentField(t.g, "EpicUpgradesTutorialDONE"));
  t.g.step(120);
  EXPECT_TRUE(showsPage(t.g, "Congratulations! You've just upgraded #your Hotel to Rank 2."));
  EXPECT_EQ(floorButton(t, 1)->EpicTutorialPass, 0) << "the walk waits for the box";

  t.start();  // a restart during the box: the walk comes, the box does not
  EXPECT_EQ(w.count<EpicTutorial>(), 0);
  t.g.step(5);
  EXPECT_EQ(floorButton(t, 1)->EpicTutorialPass, 1);

  Co().TheEpicUpgradeTutorial = 0;
  dismissRenovationResult(t, 1, 2);
  ASSERT_TRUE(tutorial::readAndDismiss<EpicTutorial>(t.g));
  upgradeButton* b = floorButton(t, 1);
  EXPECT_EQ(t.screen().y, -90);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  EXPECT_EQ(b->EpicTutorialPass, 1);
  EXPECT_EQ(w.count<TutorialDark>(), 1);
  EXPECT_EQ(w.count<EpicTutorialArrow>(), 1);

  // Half-way: the panel open at the gems tab's pointer, then the game ends.
  t.g.step(2);
  t.g.tap(b->x, b->y);
  t.g.step(30);
  ASSERT_NE(floorPanel(), nullptr);
  t.start();
  t.g.step(5);
  b = floorButton(t, 1);
  ASSERT_EQ(b->EpicTutorialPass, 1) << "the walk starts again at the floor button";
  t.g.step(2);
  t.g.tap(b->x, b->y);
  t.g.step(30);
  t.g.tap(465, 515);  // the marked gems tab
  t.g.step(3);
  const double gems = Co().Diamonds;
  t.g.tap(trueUpgradesButton::buttonX, trueUpgradesButton::moneyY);
  EXPECT_EQ(Co().Diamonds, gems);
  EXPECT_EQ(Co().EpicUpgradeMoneyBoost[h][1], 10);
  EXPECT_EQ(floorPanel()->State, Focus::Wait);
  EXPECT_EQ(saved(t.g, "TheEpicUpgradeTutorial"), "2");

  t.start();
  t.g.step(5);
  EXPECT_EQ(floorButton(t, 1)->EpicTutorialPass, 0);
  EXPECT_EQ(w.count<TutorialDark>() + w.count<EpicTutorialArrow>(), 0);
  EXPECT_EQ(Co().EpicUpgradeMoneyBoost[h][1], 10);
  EXPECT_EQ(t.screen().State, Focus::Wait);
}
