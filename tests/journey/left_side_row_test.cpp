// The left-side offer row re-lines when icons go: the rest come back packed in slot order,
// each once, whether one icon goes or several in one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "journey/left_side_icons.h"
#include "tower/tower_game.h"

namespace {

enum class Icon { starterPack, daily, goldCard, funSales };

// The icons in the row from the left, and where each stands.
struct Placed {
  Icon icon;
  double x;
  bool operator==(const Placed&) const = default;
};

std::vector<Placed> row(rt::World& w) {
  std::vector<Placed> out;
  w.forEach<LeftSideIconsParent>([&](LeftSideIconsParent& i) {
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
  ASSERT_EQ(row(w).size(), 4u);

  std::vector<LeftSideIconsParent*> going;
  for (Icon icon : k.going) going.push_back(endOffer(w, Co(), icon));
  for (LeftSideIconsParent* icon : going) icon->destroy();  // the later ones have gone already
  EXPECT_EQ(w.count<LeftSideIconsParent>(), 0) << "the row goes with the first";
  EXPECT_EQ(t.screen().framesLeft(Vegas::popNextLeftSideIcon), 3);

  t.g.step(3 + 4 * 5);
  std::vector<Placed> want;
  for (size_t i = 0; i < k.left.size(); ++i) want.push_back({k.left[i], 70 + 115.0 * double(i)});
  EXPECT_EQ(row(w), want);
  EXPECT_EQ(t.screen().LeftSideIconShoot, 1);
  EXPECT_FALSE(t.screen().armed(Vegas::popNextLeftSideIcon)) << "the queue made one pass";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftSideRowGoing,
    ::testing::Values(
        GoingCase{"DailyClaimed", {Icon::daily}, {Icon::starterPack, Icon::goldCard, Icon::funSales}},
        GoingCase{"FirstOfTheRow", {Icon::starterPack}, {Icon::daily, Icon::goldCard, Icon::funSales}},
        GoingCase{"TwoInOneFrame", {Icon::funSales, Icon::goldCard}, {Icon::starterPack, Icon::daily}},
        GoingCase{"ThreeInOneFrame", {Icon::goldCard, Icon::starterPack, Icon::daily}, {Icon::funSales}}),
    [](const ::testing::TestParamInfo<GoingCase>& i) { return std::string(i.param.name); });

}  // namespace
