// The boosting booth panel: opened from the inventory icon once the inventory is unlocked,
// its rows built in their order and scrolled sideways by drag and flick within their bounds,
// its shop card and its close handing the screen on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "booth_panel_game.h"
#include "inventory/boosting_booth_icon.h"
#include "inventory/booth/booster_card_inv.h"
#include "inventory/booth/boosters_row.h"
#include "inventory/booth/chest_inv_card.h"
#include "inventory/booth/fragment_card_inv.h"
#include "inventory/booth/shop_open_tab.h"
#include "shop/window/shop_tem.h"
#include "tower/hud/red_update_tick.h"

namespace {

constexpr double closeX = 665, closeY = 167;
constexpr double betweenRows = 700;  // under the boosters row, over the inventory row

TEST(BoothPanel, OpensFromTheIconAndItsCloseHandsThePlayScreenBack) {
  BoothPanelGame g;
  Vegas& screen = g.t.screen();
  ASSERT_EQ(g.t.g.world().count<BoostingBoothIcon>(), 1);
  boostBoothTem& panel = g.open();
  EXPECT_EQ(screen.State, Focus::Busy);
  EXPECT_EQ(panel.CurTab, BoothTab::inventory);
  EXPECT_EQ(g.row<boostingBoothCard>().size(), 9u);
  EXPECT_EQ(g.row<ShopOpenTab>().size(), 1u);
  EXPECT_TRUE(g.t.g.drewText("Inactive"));

  // The skins tab clears the rows; the shown tab's button does nothing.
  g.tapSkinsTab();
  g.t.g.step(3);
  EXPECT_EQ(panel.CurTab, BoothTab::skins);
  EXPECT_EQ(g.row<BoothRowScroller>().size(), 0u);
  EXPECT_EQ(g.t.g.world().count<ActiveBoostPlate>(), 0);

  g.t.g.tap(closeX, closeY);
  EXPECT_EQ(g.panel(), nullptr);
  EXPECT_EQ(g.t.g.world().count<BoothRowScroller>(), 0);
  EXPECT_EQ(screen.State, Focus::Busy);
  g.t.g.step(boostBoothTem::handBackFrames);
  EXPECT_EQ(screen.State, Focus::Wait);
  EXPECT_EQ(g.t.g.world().count<shopTem>(), 0);
}

// With no booster running the plate says so under its star, where a running booster's
// time stands, not across the star in the badge's place.
TEST(BoothPanel, ThePlatesInactiveStandsUnderItsStar) {
  BoothPanelGame g;
  g.open();
  const ActiveBoostPlate* plate = g.t.g.world().first<ActiveBoostPlate>();
  ASSERT_NE(plate, nullptr);
  const rt::RecordingCanvas::TextCall* caption = nullptr;
  for (const auto& t : g.t.g.canvas().texts)
    if (t.text == "Inactive" && std::abs(t.x - plate->x) < 8) caption = &t;
  ASSERT_NE(caption, nullptr);
  EXPECT_GE(caption->box.y, plate->y + 20);
}

TEST(BoothPanel, ShopCardOpensTheShopOnlyWhenReleasedOverIt) {
  BoothPanelGame g;
  g.open();
  const ShopOpenTab& card = *g.row<ShopOpenTab>().at(0);
  const double cardX = card.x, cardY = card.y;
  g.t.g.press(cardX, cardY);
  g.t.g.release(360, 300);
  g.t.g.step(3);
  EXPECT_NE(g.panel(), nullptr);
  EXPECT_EQ(g.t.g.world().count<shopTem>(), 0);

  g.t.g.tap(cardX, cardY);
  EXPECT_EQ(g.panel(), nullptr);
  ASSERT_EQ(g.t.g.world().count<shopTem>(), 1);
  EXPECT_EQ(g.t.g.world().first<shopTem>()->CurrentTab, ShopTab::sales);
  g.t.g.step(20);
  EXPECT_EQ(g.t.screen().State, Focus::Busy);  // the shop holds it now
}

TEST(BoothPanel, IconTickFlagsAChestOrAFullFragmentSet) {
  struct Case {
    const char* name;
    std::function<void(Controller&)> setup;
    bool tick;
  };
  const Case cases[] = {
      {"nothing owned", [](Controller&) {}, false},
      {"a chest", [](Controller& c) { c.DiamondChestsOwned = 1; }, true},
      {"a full fragment set", [](Controller& c) { c.BoosterFragment[2] = 60; }, true},
      {"fragments short of a set", [](Controller& c) { c.BoosterFragment[2] = 59; }, false},
      {"booster cards only", [](Controller& c) { c.BoostHave1Day[4] = 3; }, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    BoothPanelGame g(k.setup);
    EXPECT_EQ(g.t.g.world().count<redUpdateTick>() == 1, k.tick);
  }
}

// Running kinds first, then the others, each from 9 down; the Gift chest first until one
// was opened here; booster cards by kind from 10 down, the longest first; full fragment
// sets first, each group from kind 10 down.
TEST(BoothPanel, RowsListTheirCardsInOrder) {
  BoothPanelGame g([](Controller& c) {
    c.BoostBadgeOn[3] = c.BoostBadgeOn[7] = 1;
    c.BoostMins[3] = c.BoostMins[7] = 10;
    c.GiftChestsOwned = 2;
    c.DiamondChestsOwned = 1;
    c.GoldChestsOwned = 4;
    c.BoostHave4Day[2] = 1;
    c.BoostHave5Min[2] = 3;
    c.BoostHave10Min[9] = 1;
    c.BoosterFragment[1] = 40;
    c.BoosterFragment[5] = 12;
    c.BoosterFragment[8] = 1500;
    c.BoosterFragment[9] = 2000;
  });
  g.open();
  std::vector<int> kinds;
  for (const boostingBoothCard* c : g.row<boostingBoothCard>()) kinds.push_back(c->BadgeId);
  EXPECT_EQ(kinds, (std::vector<int>{7, 3, 9, 8, 6, 5, 4, 2, 1}));

  const auto chest = [](ChestKind k) { return "chest" + std::to_string(int(k)); };
  const auto card = [](int k, BoosterDuration d) {
    return "x" + std::to_string(k) + "/" + std::to_string(int(d));
  };
  std::vector<std::string> inventory;
  for (BoothRowScroller* c : g.rowAt(boothLayout::inventoryRowY)) {
    if (dynamic_cast<ShopOpenTab*>(c)) inventory.push_back("shop");
    if (auto* ch = dynamic_cast<ChestInvCard*>(c)) inventory.push_back(chest(ch->ChestType));
    if (auto* b = dynamic_cast<boostCardInv*>(c)) inventory.push_back(card(b->idd, b->duration));
  }
  using D = BoosterDuration;
  EXPECT_EQ(inventory, (std::vector<std::string>{"shop", chest(ChestKind::Gift), chest(ChestKind::Diamond),
                                                 chest(ChestKind::Treasure), card(9, D::min10),
                                                 card(2, D::Day4), card(2, D::min5)}));
  EXPECT_TRUE(g.t.g.drewText("Left:4"));  // the Treasure chests, as placed

  std::vector<int> fragments;
  for (const FragmentCardInv* c : g.row<FragmentCardInv>()) fragments.push_back(c->idd);
  EXPECT_EQ(fragments, (std::vector<int>{9, 8, 1, 5}));
  EXPECT_TRUE(g.t.g.drewText("12/125"));
  EXPECT_EQ(g.row<FragmentCardButton>().size(), 3u);  // the full sets only
}

// A row of n cards: the row moved as one, its cards bound to their places' range.
struct RowCase {
  const char* name;
  std::function<void(Controller&)> setup;
  double rowY;
  size_t cards;
  double run;  // how far left the row can go
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class BoothRowScroll : public ::testing::TestWithParam<RowCase> {};

std::vector<double> xs(const std::vector<BoothRowScroller*>& cards) {
  std::vector<double> out;
  for (const BoothRowScroller* c : cards) out.push_back(c->x);
  return out;
}

TEST_P(BoothRowScroll, DragAndFlickMoveTheRowAsOneWithinItsBounds) {
  const RowCase& k = GetParam();
  BoothPanelGame g(k.setup);
  g.open();
  GameHarness& h = g.t.g;
  const std::vector<BoothRowScroller*> row = g.rowAt(k.rowY);
  ASSERT_EQ(row.size(), k.cards);
  const std::vector<double> home = xs(row);
  std::vector<double> elsewhere;
  for (BoothRowScroller* c : g.row<BoothRowScroller>())
    if (c->y != k.rowY) elsewhere.push_back(c->x);
  ASSERT_FALSE(elsewhere.empty());  // the other rows hold cards, which must stay put

  // A drag that stops before the finger lifts: no flick, the row follows the finger from
  // where the drag began (the first step of 20 points starts it).
  h.press(600, k.rowY);
  for (int i = 1; i <= 5; ++i) {
    h.world().fingerMove(600 - 20 * i, k.rowY);
    h.step();
  }
  h.step();
  h.release(500, k.rowY);
  h.step(10);
  const double moved = k.run >= 80 ? -80 : -k.run;
  for (size_t i = 0; i < row.size(); ++i) EXPECT_DOUBLE_EQ(row[i]->x, home[i] + moved) << "card " << i;
  std::vector<double> still;
  for (BoothRowScroller* c : g.row<BoothRowScroller>())
    if (c->y != k.rowY) still.push_back(c->x);
  EXPECT_EQ(still, elsewhere);

  // A flick glides on after the finger has gone; a finger put down between the rows stops
  // it dead, so it does not take up again once the finger is back over the row.
  if (k.run > 200) {
    h.drag(500, k.rowY, 440, k.rowY, 3);
    const double released = row[0]->x;
    h.step(10);
    EXPECT_LT(row[0]->x, released);
    h.tap(360, betweenRows);
    h.world().fingerMove(360, k.rowY);
    const double stopped = row[0]->x;
    h.step(10);
    EXPECT_EQ(row[0]->x, stopped);
    EXPECT_EQ(row[0]->flickVelY, 0);
  }
  // Far beyond either end, it stops at its bounds.
  h.drag(650, k.rowY, 50, k.rowY, 10);
  h.drag(650, k.rowY, 50, k.rowY, 10);
  h.drag(650, k.rowY, 50, k.rowY, 10);
  h.step(200);
  for (size_t i = 0; i < row.size(); ++i) EXPECT_DOUBLE_EQ(row[i]->x, home[i] - k.run) << "card " << i;
  for (int n = 0; n < 4; ++n) h.drag(50, k.rowY, 650, k.rowY, 10);
  h.step(200);
  EXPECT_EQ(xs(row), home);
}

void everyRowFull(Controller& c) {
  c.GoldChestsOwned = c.SilverChestsOwned = 1;
  c.BoostHave5Min[1] = c.BoostHave5Min[2] = c.BoostHave5Min[3] = 1;
  for (int k = 1; k <= 5; ++k) c.BoosterFragment[k] = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BoothRowScroll,
    ::testing::Values(RowCase{"Boosters", everyRowFull, boothLayout::boostersRowY, 9, 1386},
                      RowCase{"InventoryOfSix", everyRowFull, boothLayout::inventoryRowY, 6, 660},
                      RowCase{"InventoryOfThree",
                              [](Controller& c) { c.GoldChestsOwned = c.SilverChestsOwned = 1; },
                              boothLayout::inventoryRowY, 3, 0},
                      RowCase{"FragmentsOfFive", everyRowFull, boothLayout::fragmentsRowY, 5, 440}),
    [](const ::testing::TestParamInfo<RowCase>& i) { return std::string(i.param.name); });

}  // namespace
