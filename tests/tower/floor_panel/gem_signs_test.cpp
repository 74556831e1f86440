// The gems the floor panel promises (one for the next star, one for the next speed rank)
// are each a diamond with its count written beside it, never painted over the gem.
#include <gtest/gtest.h>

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

TEST(FloorPanelGemSigns, EachGemHasItsCountBesideIt) {
  PanelGame p([](Controller& c) {
    PanelGame::placeAtLevel(c, 0, 310, 60, 100, 350, 2, 2);
    c.UpgradeTemLock[PanelGame::h][0] = 0;
  });
  p.open(0);
  std::vector<Box> gems;
  for (const auto& c : p.t.g.canvas().sprites)
    if (c.spr == spr_Diamond) gems.push_back(boxOf(c));
  int counts = 0;
  for (const auto& t : p.t.g.canvas().texts) {
    if (t.text != "+1" || t.colour != rt::Colour::white.packed) continue;
    ++counts;
    const Box caption{t.box.x, t.box.y, t.box.x + t.box.w, t.box.y + t.box.h};
    for (const Box& gem : gems) EXPECT_FALSE(caption.overlaps(gem)) << "the count lies on a gem";
  }
  EXPECT_EQ(counts, 2);
  EXPECT_GE(gems.size(), 2u);
}

}  // namespace
