// Every number and button of the floor panel carries a caption that says what it is, on
// each tab and state the player reaches by tapping a floor and the panel's own buttons.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tower/panel_game.h"

namespace {
constexpr int h = PanelGame::h;

struct CaptionCase {
  const char* name;
  int floor;
  std::function<void(Controller&)> setup;
  std::function<void(PanelGame&)> path;  // taps after the panel has landed
  std::vector<std::string> captions;
};
void PrintTo(const CaptionCase& k, std::ostream* os) { *os << k.name; }

// Three floors, so that the buy-amount toggle shows; floor 0 past both unlock levels.
void openSections(Controller& c) {
  TowerGame::openFloors(c, 2);
  PanelGame::placeAtLevel(c, 0, 310, 60, 100, 350, 2, 2);
  c.UpgradeTemLock[h][0] = 0;
}

const std::vector<std::string> generalCaptions{
    "Next star +1 gem", "Income per guest", "Levels per tap", "Buy 1 level",
    "Speed rank",       "Next rank",        "Seats",          "Serve time",
    "Serve faster",     "Add a seat"};

const CaptionCase captionCases[] = {
    {"GeneralTab", 0, openSections, {}, generalCaptions},
    {"ToggleAtTen",
     0,
     openSections,
     [](PanelGame& p) { p.tapToggle(); },
     {"Buy 10 levels", "Levels per tap"}},
    {"LockedSections",
     0,
     [](Controller& c) { TowerGame::openFloors(c, 2); },
     {},
     {"Serve speed", "Seats", "Requires:", "Income per guest", "Buy 1 level"}},
    {"GemsTab",
     1,
     [](Controller& c) {
       openSections(c);
       c.UnlockedEpicUpgrades = 1;
     },
     [](PanelGame& p) {
       p.t.g.tap(465, 515);
       p.t.g.step(5);
       EXPECT_EQ(p.panel()->CurrentTab, gemsTab);
     },
     {"Income bonus", "Serve speed bonus", "Now", "Next", "Upgrade"}},
    {"MaxedFloor",
     1,
     [](Controller& c) {
       openSections(c);
       PanelGame::placeAtLevel(c, 1, 2549, 99, 100, 2550, 5, 5);
       c.FloorMaxed[h][1] = 1;
       c.UpgradeTemLock[h][1] = 0;
     },
     {},
     {"Ascend: back to level 1", "This floor's income x10", "Every floor's income x1.1", "Serve time",
      "Serve faster", "Add a seat"}},
};

class FloorPanelCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(FloorPanelCaptions, EveryCaptionIsDrawn) {
  const CaptionCase& k = GetParam();
  PanelGame p(k.setup);
  p.open(k.floor);
  if (k.path) k.path(p);
  p.t.g.step(2);
  for (const std::string& caption : k.captions) EXPECT_TRUE(p.t.g.drewText(caption)) << caption;
}

INSTANTIATE_TEST_SUITE_P(FloorPanel, FloorPanelCaptions, ::testing::ValuesIn(captionCases),
                         [](const ::testing::TestParamInfo<CaptionCase>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace

// The serve time is the seconds one guest takes: 4 s on the ground floor at the default
// bonus of 1 %, shown as seconds and not as a rate.
TEST(FloorPanelServeTime, ReadsAsSecondsPerGuest) {
  PanelGame p(openSections);
  p.open(0);
  EXPECT_TRUE(p.drew("3.96 s"));
  EXPECT_FALSE(p.t.g.drewText("3.96/s"));
}
