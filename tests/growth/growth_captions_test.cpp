// The build window's rows and the manager panel's hours and price carry captions that say
// what they are, on the screens reached by tapping a build tab or the offline report's
// hire button.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../tower/tower_game.h"
#include "growth/building/build_window.h"
#include "growth/building/green_build_tab.h"
#include "growth/manager/manager_hire_button.h"
#include "growth/manager/manager_tem.h"
#include "tower/offline/idle_manager.h"

namespace {

void openBuildWindow(TowerGame& t) {
  t.start([](Controller& c) { c.Money = 1e5; });
  t.g.step(5);
  const greenBuildTab* tab = t.g.world().first<greenBuildTab>();
  ASSERT_NE(tab, nullptr);
  t.g.tap(tab->x, tab->y);
  // The buy button can exist before it is visible, so both are tested. Waiting for its existence
  // alone could check captions that are not drawn yet.
  ASSERT_TRUE(t.stepUntil(
      [&] { return t.g.world().first<BuildButton>() && t.g.world().first<BuildButton>()->visible; }, 120));
}

// An offline report after five hours away, then its hire button.
void openManagerPanel(TowerGame& t, int level) {
  Co().GeneralManagerLv = level;
  // The stored hours come on top of a base of 2: level 0 stores 0 and shows "2h", level 1 stores 8
  // and shows "10h", and level 2 would store 11 for "13h".
  Co().GeneralManagerOfflineTime = level == 0 ? 0 : 8 + 3 * (level - 1);
  t.g.step(30);
  t.g.advanceClock(5 * 3600);
  ASSERT_TRUE(t.stepUntil([&] { return t.g.world().first<IdleManager>() != nullptr; }, 400));
  t.g.step(20);
  t.g.tap(ManagerHireButton::homeX, ManagerHireButton::homeY);
  ASSERT_NE(t.g.world().first<ManagerTem>(), nullptr);
}

// One row is one test: path leads to the screen, and captions are the texts that must be drawn
// there.
struct GrowthCaptionCase {
  const char* name;
  std::function<void(TowerGame&)> path;
  std::vector<std::string> captions;
};
// GoogleTest calls this to describe the parameter; otherwise it would print the raw bytes of the
// struct.
void PrintTo(const GrowthCaptionCase& k, std::ostream* os) { *os << k.name; }

const GrowthCaptionCase growthCaptionCases[] = {
    {"BuildWindow", openBuildWindow, {"Build time", "Price", "Floors", "10s", "5,000", "1/8"}},
    {"ManagerNotHired",
     [](TowerGame& t) { openManagerPanel(t, 0); },
     {"Offline earnings limit", "2h", "Now", "10h", "After hire", "Hire for"}},
    {"ManagerHired",
     [](TowerGame& t) { openManagerPanel(t, 1); },
     {"Offline earnings limit", "10h", "Now", "13h", "After upgrade", "Upgrade for"}},
};

class GrowthCaptions : public ::testing::TestWithParam<GrowthCaptionCase> {};

TEST_P(GrowthCaptions, EveryCaptionIsDrawn) {
  TowerGame t;
  // A failed ASSERT inside the path does not end this test, so missing captions may be reported
  // after it as well.
  GetParam().path(t);
  t.g.step(5);
  for (const std::string& caption : GetParam().captions) EXPECT_TRUE(t.g.drewText(caption)) << caption;
}

INSTANTIATE_TEST_SUITE_P(Growth, GrowthCaptions, ::testing::ValuesIn(growthCaptionCases),
                         [](const ::testing::TestParamInfo<GrowthCaptionCase>& i) {
                           // The name becomes the end of the test's name, as in
                           // EveryCaptionIsDrawn/BuildWindow, so it must be unique and made of
                           // letters, digits or underscores.
                           return std::string(i.param.name);
                         });

}  // namespace
