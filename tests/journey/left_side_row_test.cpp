// The left-side offer row re-lines when icons go: the rest come back packed in slot order,
// each once, whether one icon goes or several in one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "journey/left_row/left_side_icons.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/sprite_bank.h"
#include "tower/tower_game.h"

namespace {

// The order matches the slot order of the row, and the expected rows in the cases below are
// written in it.
enum class Icon { starterPack, daily, goldCard, funSales };

// The icons in the row from the left, and where each stands.
struct Placed {
  Icon icon;
  double x;
  // Positions are compared exactly, so an icon even a fraction off its place counts as a mismatch.
  bool operator==(const Placed&) const = default;
};

// Icons are gathered in whatever order the world visits them, so the sort by x is what makes the
// result read from the left. Nothing is merged: an icon created twice gives two entries and fails
// the comparison.
std::vector<Placed> row(rt::World& w) {
  std::vector<Placed> out;
  w.forEach<LeftSideIconsParent>([&](LeftSideIconsParent& i) {
    // Fun sales is the fallback, so a further subclass of the parent would be reported as fun
    // sales until it gets its own cast here.
    const Icon kind = dynamic_cast<StarterPackIcon*>(&i)        ? Icon::starterPack
                      : dynamic_cast<MasterDailysIcon*>(&i)     ? Icon::daily
                      : dynamic_cast<GoldCreditCardMiniAd*>(&i) ? Icon::goldCard
                                                                : Icon::funSales;
    out.push_back({kind, i.x});
  });
  std::sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) { return a.x < b.x; });
  return out;
}

// The icon's offer gone, so that the queue passes its slot; returns the icon.
LeftSideIconsParent* endOffer(rt::World& w, Controller& c, Icon icon) {
  // Only the offer's state changes here; the icon still stands and the caller must destroy it. The
  // starter pack ends at 2, the other three at 0.
  switch (icon) {
    case Icon::starterPack: c.StarterPackOn = 2; return w.first<StarterPackIcon>();
    case Icon::daily: c.CanReceiveDailyReward = 0; return w.first<MasterDailysIcon>();
    case Icon::goldCard: c.GoldCreditCardUnlocked = 0; return w.first<GoldCreditCardMiniAd>();
    case Icon::funSales: c.FunSalesUnLocked = 0; return w.first<FunSalesButton>();
  }
  return nullptr;
}

struct GoingCase {
  const char* name;
  std::vector<Icon> going;  // destroyed one after the other in one frame
  std::vector<Icon> left;   // the row after, from the left
};

// Each case runs in a fresh game, so no case inherits ended offers from another.
class LeftSideRowGoing : public ::testing::TestWithParam<GoingCase> {};

TEST_P(LeftSideRowGoing, TheRestComeBackPackedOnce) {
  const GoingCase& k = GetParam();
  TowerGame t;
  t.start([](Controller& c) {
    c.StarterPackOn = 1;
    c.DailyRewardsUnlocked = 1;
    c.CanReceiveDailyReward = 1;
    c.GoldCreditCardUnlocked = 1;
    c.FunSalesUnLocked = 1;
  });
  rt::World& w = t.g.world();
  t.g.step(30);
  // All four icons must stand first, otherwise endOffer could find no icon to return.
  ASSERT_EQ(row(w).size(), 4u);

  // The pointers are collected before anything is destroyed, because the first destroy empties the
  // whole row and a later search would find nothing.
  std::vector<LeftSideIconsParent*> going;
  for (Icon icon : k.going) going.push_back(endOffer(w, Co(), icon));
  for (LeftSideIconsParent* icon : going) icon->destroy();  // the later ones have gone already
  EXPECT_EQ(w.count<LeftSideIconsParent>(), 0) << "the row goes with the first";
  // Destroying the later icons must leave one queue with its full 3 frames to wait.
  EXPECT_EQ(t.screen().framesLeft(Vegas::popNextLeftSideIcon), 3);

  // The 3 frames left on the timer pass first, then 20 more, by the end of which the queue must
  // have finished.
  t.g.step(3 + 4 * 5);
  std::vector<Placed> want;
  // Places are counted over the icons that remain, leaving no gap. With the daily icon gone, the
  // starter pack stands at 70, the gold card at 185 and fun sales at 300.
  for (size_t i = 0; i < k.left.size(); ++i) want.push_back({k.left[i], 70 + 115.0 * double(i)});
  EXPECT_EQ(row(w), want);
  EXPECT_EQ(t.screen().LeftSideIconShoot, 1);
  EXPECT_FALSE(t.screen().armed(Vegas::popNextLeftSideIcon)) << "the queue made one pass";
}

// The cases with several icons destroy them out of slot order, so the result can't depend on which
// goes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeftSideRowGoing,
    ::testing::Values(
        GoingCase{"DailyClaimed", {Icon::daily}, {Icon::starterPack, Icon::goldCard, Icon::funSales}},
        GoingCase{"FirstOfTheRow", {Icon::starterPack}, {Icon::daily, Icon::goldCard, Icon::funSales}},
        GoingCase{"TwoInOneFrame", {Icon::funSales, Icon::goldCard}, {Icon::starterPack, Icon::daily}},
        GoingCase{"ThreeInOneFrame", {Icon::goldCard, Icon::starterPack, Icon::daily}, {Icon::funSales}}),
    [](const ::testing::TestParamInfo<GoingCase>& i) { return std::string(i.param.name); });

}  // namespace

// The gold card's caption pill stands clear of its icon's face, offered or running, and
// nothing is drawn over it.
TEST(LeftSideRow, TheGoldCardsCaptionStandsClearOfItsIcon) {
  // The same value sets the card's state and is the caption frame expected below: 0 for offered, 1
  // for running.
  for (int on : {0, 1}) {
    SCOPED_TRACE(on);
    TowerGame t;
    t.start([on](Controller& c) {
      c.GoldCreditCardUnlocked = 1;
      c.GoldCreditCardOn = on;
    });
    t.g.step(60);
    const GoldCreditCardMiniAd* icon = t.g.world().first<GoldCreditCardMiniAd>();
    ASSERT_NE(icon, nullptr);
    const rt::SpriteInfo& art = rt::sprites().info(spr_creditCardIcon);
    const rt::SpriteInfo& pill = rt::sprites().info(spr_goldCardMiniCaption);
    // A sprite is placed by its origin, so the top lies the scaled origin offset above y and the
    // bottom the rest of the scaled height below it.
    const double iconTop = icon->y - art.yorig * icon->image_yscale;
    const double iconBottom = icon->y + (art.height - art.yorig) * icon->image_yscale;
    const rt::RecordingCanvas::SpriteCall* drawn = nullptr;
    for (const auto& s : t.g.canvas().sprites)
      if (s.spr == spr_goldCardMiniCaption) drawn = &s;
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->frame, on);
    const double top = drawn->y - pill.yorig, bottom = top + pill.height;
    // The pill may sit wholly above or wholly below the icon, with an overlap of up to 2 pixels
    // allowed at the edge.
    EXPECT_TRUE(bottom <= iconTop + 2 || top >= iconBottom - 2) << top << ".." << bottom;
    for (const auto& s : t.g.canvas().sprites) {
      // A higher sequence number means drawn later and so on top; this also skips the pill itself.
      if (s.seq <= drawn->seq) continue;
      const rt::SpriteInfo& over = rt::sprites().info(s.spr);
      const double y0 = s.y - over.yorig * s.ys, y1 = y0 + over.height * s.ys;
      const double x0 = s.x - over.xorig * s.xs, x1 = x0 + over.width * s.xs;
      // Only a sprite placed at its origin, more than half opaque and not additive can hide the
      // caption. The comparisons are strict, so one that merely touches the pill's edge does not
      // count.
      const bool covers = s.placed == rt::RecordingCanvas::Placed::atOrigin && s.alpha > 0.5 && !s.additive &&
                          y0 < bottom && y1 > top && x0 < drawn->x + pill.width / 2 &&
                          x1 > drawn->x - pill.width / 2;
      EXPECT_FALSE(covers) << over.name;
    }
  }
}
