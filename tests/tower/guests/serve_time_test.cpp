// The floor panel's "Serve time" and how long a guest on that floor is really served agree,
// whatever mix of speed steps, gem boost, mini-boost and card the floor has.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "state/amount_text.h"
#include "tower/panel_game.h"

namespace {
constexpr int h = PanelGame::h;

struct ServeCase {
  const char* name;
  int floor;
  double speedSteps, gemBoost, miniBoost, card;
};
void PrintTo(const ServeCase& k, std::ostream* os) { *os << k.name; }

class PanelServeTime : public ::testing::TestWithParam<ServeCase> {};

// Frames from the moment the first guest sits down on the floor until it has paid.
long servedFrames(TowerGame& t, int f) {
  EXPECT_TRUE(t.stepUntil([&] { return !t.guests().empty(); }, 200));
  if (t.guests().empty()) return -1;
  const rt::InstanceId id = t.guests().front()->id;
  t.flow().UnderRenovating = 1;  // this guest alone
  EXPECT_TRUE(
      t.stepUntil([&] { return t.guest(id)->CurrentFloor == f && t.guest(id)->GetingServed == 1; }, 90000));
  const long seated = t.g.world().frame();
  const double served = Co().TotalCustomersServed;
  EXPECT_TRUE(t.stepUntil([&] { return Co().TotalCustomersServed > served; }, 90000));
  t.flow().UnderRenovating = 0;
  return t.g.world().frame() - seated;
}

TEST_P(PanelServeTime, IsHowLongAGuestOfTheFloorIsServed) {
  const ServeCase& k = GetParam();
  PanelGame p([&](Controller& c) {
    TowerGame::openFloors(c, k.floor);
    c.FloorStructureWait[h][k.floor] = k.speedSteps;
    c.EpicServeBoost[h][k.floor] = k.gemBoost;
    c.ExtraServeBonus = k.miniBoost;
    c.ExtraServeBonusMins = 30;
    c.Card_SpeedBonus[k.floor] = k.card;
  });
  const long frames = servedFrames(p.t, k.floor);
  const double shown = p.open(k.floor).rewardText2;
  EXPECT_TRUE(p.drew(realText(shown) + " s"));
  // The guest's bar fills every other frame, so its service ends within a tick of the time.
  EXPECT_NEAR(frames / 60.0, shown, 2 / 60.0) << frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Floors, PanelServeTime,
                         testing::Values(ServeCase{"groundFloorPlain", 0, 0.01, 1, 1, 1},
                                         ServeCase{"groundFloorSpeedSteps", 0, 0.5, 1, 1, 1},
                                         ServeCase{"groundFloorGemBoost", 0, 0.2, 2, 1, 1},
                                         ServeCase{"floorOneMiniBoost", 1, 0.1, 1, 1.5, 1},
                                         ServeCase{"floorOneCard", 1, 0.01, 1, 1, 1.25},
                                         ServeCase{"floorOneEverything", 1, 0.3, 1.5, 1.2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
