// The money box on the top bar is solid: the tower and an open panel scrolled under it
// never print through the cash amount.
#include <gtest/gtest.h>

#include "presentation/sprite_table.h"
#include "state/controller.h"
#include "tower_game.h"

namespace {

TEST(MoneyBox, IsDrawnSolidUnderTheCashAmount) {
  for (const bool electricity : {false, true}) {
    SCOPED_TRACE(electricity ? "with the power box" : "money only");
    TowerGame t(rt::osAndroid);
    t.start([&](Controller& c) {
      c.CompletedFirstTutorial = 1;
      c.ShowTopUI = 1;
      c.ElectricityFeelShow = electricity ? 1 : 0;
    });
    t.g.step(5);
    int boxes = 0;
    for (const auto& s : t.g.canvas().sprites) {
      if (s.spr != spr_moneyBox && s.spr != spr_electricBox) continue;
      ++boxes;
      EXPECT_EQ(s.alpha, 1) << "what lies under the box prints through its amount";
    }
    EXPECT_EQ(boxes, electricity ? 2 : 1);
  }
}

}  // namespace
