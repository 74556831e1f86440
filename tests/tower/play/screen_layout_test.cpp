// What the play screen draws where the player looks: a floor's rank badge stays in sight, a
// guest being served shows one service bar, and the build tab and the yellow tab take a tap
// where they rest at the start of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "growth/building/build_window.h"
#include "growth/building/floor_build_state.h"
#include "growth/building/green_build_tab.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/sprite_bank.h"
#include "tower/guests/customer.h"
#include "tower/tower_game.h"

namespace {

constexpr int h = 1;
using Call = rt::RecordingCanvas::SpriteCall;
using Placed = rt::RecordingCanvas::Placed;

struct Box {
  double x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool holds(const Box& o) const { return x0 <= o.x0 && o.x1 <= x1 && y0 <= o.y0 && o.y1 <= y1; }
};

// The part of the screen a sprite call covered.
Box boxOf(const Call& c) {
  if (c.placed == Placed::inBox) return {c.x, c.y, c.x + c.xs, c.y + c.ys};
  const rt::SpriteInfo& s = rt::sprites().info(c.spr);
  const double ax = std::abs(c.xs), ay = std::abs(c.ys);
  const double left = c.x - (c.xs < 0 ? s.width - s.xorig : s.xorig) * ax, top = c.y - s.yorig * ay;
  return {left, top, left + s.width * ax, top + s.height * ay};
}

bool isRankBadge(int spr) { return spr >= spr_rankBadge1 && spr <= spr_rankBadge30; }

TEST(ScreenLayout, EveryFloorsRankBadgeIsDrawnWithNothingOverIt) {
  TowerGame t;
  t.start([](Controller& c) {
    TowerGame::openFloors(c, 1);
    c.FloorStars[h][0] = 3;
    c.BronzeTemLevel[h][1] = 2;
  });
  t.g.step(5);
  const auto& drawn = t.g.canvas().sprites;
  int badges = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (!isRankBadge(drawn[i].spr)) continue;
    ++badges;
    const Box badge = boxOf(drawn[i]);
    SCOPED_TRACE(rt::sprites().info(drawn[i].spr).name);
    if (badge.y1 < 200) continue;  // scrolled under the top bar
    for (size_t j = i + 1; j < drawn.size(); ++j)
      EXPECT_FALSE(boxOf(drawn[j]).overlaps(badge))
          << rt::sprites().info(drawn[j].spr).name << " covers the badge";
  }
  EXPECT_EQ(badges, 2);
}

TEST(ScreenLayout, AGuestBeingServedShowsOneBarFillingItsTrough) {
  TowerGame t;
  t.start([](Controller& c) { c.FloorLoadingBarMax[0] = 20; });
  ASSERT_TRUE(t.stepUntil(
      [&] {
        for (Customer* k : t.guests())
          if (k->GetingServed == 1 && k->LoadTimer > 5) return true;
        return false;
      },
      6000));
  t.g.step();
  std::optional<Box> trough, fill;
  for (const Call& c : t.g.canvas().sprites) {
    if (c.spr != spr_LoadingBar) continue;
    (c.frame == 0 ? trough : fill) = boxOf(c);
  }
  ASSERT_TRUE(trough && fill);
  EXPECT_TRUE(trough->holds(*fill));
  EXPECT_DOUBLE_EQ(fill->y0, trough->y0);
}

// The top bar's boxes stand over the scrolling tower: nothing of the world may print
// through them, whatever box is lit by an arriving coin or gem.
TEST(ScreenLayout, TheTopBarsBoxesHideTheWorldBehindThem) {
  TowerGame t;
  t.start([](Controller& c) {
    TowerGame::openFloors(c, 1);
    c.ShowTopUI = 1;
    c.ElectricityFeelShow = 1;
    c.ShieldUIIsOn = 1;
  });
  t.g.step(5);
  struct Case {
    const char* name;
    int spr;
  };
  const Case boxes[] = {
      {"money", spr_moneyBox}, {"gems", spr_gemBox}, {"power", spr_electricBox}, {"shield", spr_shieldBox}};
  for (const Case& box : boxes) {
    SCOPED_TRACE(box.name);
    int drawn = 0;
    for (const Call& c : t.g.canvas().sprites) {
      if (c.spr != box.spr) continue;
      ++drawn;
      EXPECT_DOUBLE_EQ(c.alpha, 1);
    }
    EXPECT_EQ(drawn, 1);
  }
}

// The floor numbers run down the tower's left margin as it scrolls; the icons that stand
// fixed at the top left keep out of that margin, so no number slides under them.
TEST(ScreenLayout, TheTopLeftIconsKeepClearOfTheFloorNumbers) {
  TowerGame t;
  t.start([](Controller& c) {
    TowerGame::openFloors(c, 2);
    c.CanShowArtifactIcon = 1;
    c.PremiumCampaignOn = 1;
    c.PremiumCampaignType = 3;
    c.PremiumCampaignBonus = 1.8;
    c.PremiumAdMins = 3;
  });
  t.g.step(5);
  struct Case {
    const char* name;
    int spr;
  };
  const Case icons[] = {{"shields", spr_artifactIcon},
                        {"campaign timer", spr_campaignMiniTimer},
                        {"campaign kind", spr_tvIcon}};
  std::optional<double> marginRight;
  for (const Call& c : t.g.canvas().sprites)
    if (c.spr == spr_floorMark) marginRight = std::max(marginRight.value_or(0), boxOf(c).x1);
  ASSERT_TRUE(marginRight);
  for (const Case& icon : icons) {
    SCOPED_TRACE(icon.name);
    int drawn = 0;
    for (const Call& c : t.g.canvas().sprites) {
      if (c.spr != icon.spr) continue;
      ++drawn;
      EXPECT_GE(boxOf(c).x0, *marginRight);
    }
    EXPECT_GE(drawn, 1);
  }
}

// With two floors open the next floor's slot lies high on the start screen: its tab must
// rest where the finger reaches it, below the top bar.
TEST(ScreenLayout, TheBuildTabAndTheYellowTabTakeATapWhereTheyRestAtTheStartOfPlay) {
  for (bool built : {false, true}) {
    SCOPED_TRACE(built ? "yellow tab" : "build tab");
    TowerGame t;
    t.start([&](Controller& c) {
      TowerGame::openFloors(c, 1);
      c.Money = 1e9;
      c.BuildableFloor[h][2] = built ? 1 : 0;
    });
    t.g.step(5);
    const greenBuildTab* tab = t.g.world().first<greenBuildTab>();
    ASSERT_NE(tab, nullptr);
    EXPECT_GT(tab->y, greenBuildTab::topBarBottom);
    t.g.tap(tab->x, tab->y);
    t.g.step();
    if (built)
      EXPECT_EQ(Co().curFloors[h], 2);
    else
      EXPECT_NE(t.g.world().first<buildWindow>(), nullptr);
  }
}

}  // namespace
