// The badge that repeats the levels one tap buys stands clear of the level button's edge,
// where it reads as its own sign and not as a chipped corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "presentation/sprite_table.h"
#include "runtime/draw/sprite_bank.h"
#include "tower/panel_game.h"

namespace {

struct Box {
  double x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Box boxOf(const rt::RecordingCanvas::SpriteCall& c) {
  const rt::SpriteInfo& s = rt::sprites().info(c.spr);
  const double left = c.x - s.xorig * c.xs, top = c.y - s.yorig * c.ys;
  return {left, top, left + s.width * c.xs, top + s.height * c.ys};
}

TEST(BuyAmountBadge, StandsWhollyOutsideTheLevelButton) {
  PanelGame p([](Controller& c) { TowerGame::openFloors(c, 2); });
  p.open(0);
  const soloUpgradeTems* button = p.first<soloUpgradeTems>();
  ASSERT_NE(button, nullptr);
  std::optional<Box> face, badge;
  for (const auto& c : p.t.g.canvas().sprites) {
    if (c.spr == button->sprite_index && c.x == button->x && c.y == button->y) face = boxOf(c);
    if (c.spr == spr_multiSaleBadge) badge = boxOf(c);
  }
  ASSERT_TRUE(face && badge);
  EXPECT_FALSE(face->overlaps(*badge)) << "the badge lies across the button's edge";
}

}  // namespace
