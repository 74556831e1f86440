/*
 * Steps a bare icon frame by frame and checks its pop-in: a start delay that depends on the icon's
 * kind, then a scale that swells past full size and settles at 1. Creating an icon starts the pop,
 * and replayIconPopIn runs it again from zero. Frames are counted from the creation or the replay,
 * so an extra step in between would shift every expected number.
 */
#include "presentation/bottom_icons.h"

#include <vector>

#include "presentation_world.h"

namespace {

class SampleIcon : public BottomIcons {
 public:
  BottomIcon which = BottomIcon::booth;
  explicit SampleIcon(BottomIcon k) : which(k) {}
  void onCreate() override { initIconPopIn(which); }
};

class IconPopIn : public PresentationWorld {
 protected:
  SampleIcon* icon(BottomIcon k) { return w().create<SampleIcon>(0, 0, 0, k); }
};

TEST_F(IconPopIn, GrowsToOnePointSixAndSettlesAtOneIn13Frames) {
  SampleIcon* m = icon(BottomIcon::marketing);
  EXPECT_EQ(m->x, 250);
  EXPECT_EQ(m->y, 1210);
  EXPECT_EQ(m->depth, -28);
  step(7);
  EXPECT_EQ(m->image_xscale, 0);
  std::vector<double> scales;
  for (int i = 0; i < 14; ++i) {
    step();
    scales.push_back(m->image_xscale);
    EXPECT_EQ(m->image_yscale, m->image_xscale);
  }
  // Entry i belongs to frame 8 + i: up by 0.2 a frame to 1.6 at frame 15, held through 16, then
  // down to 1.0 at 19.
  const double expected[] = {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.6, 1.4, 1.2, 1.0, 1, 1};
  for (size_t i = 0; i < scales.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-9) << "frame " << 8 + i;
  EXPECT_EQ(m->image_xscale, 1);
  EXPECT_EQ(m->Phase, BottomIcons::done);
  EXPECT_FALSE(m->armed(BottomIcons::popStep));
}

TEST_F(IconPopIn, ReplayPopsEveryIconAgainMarketingFirstRenovationLast) {
  const BottomIcon kinds[] = {BottomIcon::booth, BottomIcon::marketing, BottomIcon::renovation,
                              BottomIcon::achievements};
  std::vector<SampleIcon*> icons;
  for (auto k : kinds) icons.push_back(icon(k));
  // Covers the slowest icon: with the replay delays below, renovation starts at frame 20 and has
  // settled by 32.
  step(40);
  for (auto* i : icons) EXPECT_EQ(i->image_xscale, 1);
  for (auto* i : icons) i->replayIconPopIn();
  for (auto* i : icons) EXPECT_EQ(i->image_xscale, 0);
  // The first frame each icon shows again.
  std::vector<int> firstSeen(icons.size(), 0);
  for (int f = 1; f <= 25; ++f) {
    step();
    for (size_t i = 0; i < icons.size(); ++i)
      if (!firstSeen[i] && icons[i]->image_xscale > 0) firstSeen[i] = f;
  }
  EXPECT_EQ(firstSeen[0], 15);  // booth
  EXPECT_EQ(firstSeen[1], 8);   // marketing
  EXPECT_EQ(firstSeen[2], 20);  // renovation
  EXPECT_EQ(firstSeen[3], 16);  // achievements
}

TEST_F(IconPopIn, HiddenIconPopsUnseen) {
  SampleIcon* m = icon(BottomIcon::marketing);
  m->visible = false;
  step(12);
  EXPECT_GT(m->image_xscale, 0);
  // The icon is told by its x, since 250 is marketing's place.
  for (const auto& s : g.canvas().sprites) EXPECT_NE(s.x, 250);
}

}  // namespace
