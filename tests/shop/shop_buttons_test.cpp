// The shop's buttons on the play screen: the gem counter of the top bar, shown only with the
// top bar's extras and in a smaller font from 10000 gems, and the bottom-bar shop button
// with its picture and its free-chest mark.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "shop_window_game.h"

namespace {

// The two doubles are copied as they stand into the Controller fields. With no font the test
// returns before it compares the text, so that row's text plays no part.
struct CounterCase {
  const char* name;
  double showTopUI, diamonds;
  std::optional<rt::Font> font;  // none: the counter is not drawn
  const char* text;
};
void PrintTo(const CounterCase& k, std::ostream* os) { *os << k.name; }

class GemCounter : public testing::TestWithParam<CounterCase> {};

TEST_P(GemCounter, ShowsTheGemsWithTheTopBarExtrasSmallerFromTenThousand) {
  const CounterCase& k = GetParam();
  ShopWindowGame s([&](Controller& c) {
    c.ShowTopUI = k.showTopUI;
    c.Diamonds = k.diamonds;
  });
  const ShopButton& counter = *s.first<ShopButton>();
  const rt::RecordingCanvas::TextCall* drawn = nullptr;
  // The counter's number is found by place, not by wording: drawn above the button's y and less
  // than 100 to either side of its x. The loop has no break, so the last match wins. The pointer
  // leads into the canvas's own list, so the checks come before any further step.
  for (const auto& t : s.t.g.canvas().texts)
    if (t.y < counter.y && t.x > counter.x - 100 && t.x < counter.x + 100) drawn = &t;
  if (!k.font) {
    // The streamed text is read only when the expectation fails, which is just when drawn is not
    // null.
    EXPECT_EQ(drawn, nullptr) << drawn->text;
    return;
  }
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->text, k.text);
  EXPECT_EQ(drawn->font, *k.font);
}

// 9999 and 10000 are the two sides of the font change, so a limit that is off by one fails a row.
INSTANTIATE_TEST_SUITE_P(Shop, GemCounter,
                         testing::Values(CounterCase{"HiddenWithoutTheExtras", 0, 500, std::nullopt, ""},
                                         CounterCase{"BelowTenThousand", 1, 9999, Font::font27, "9,999"},
                                         CounterCase{"FromTenThousand", 1, 10000, Font::font23, "10,000"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ButtonCase {
  const char* name;
  double unlocked, goldCard, freeChest;
  bool shown;
  int picture;
  bool freeMark;
};
void PrintTo(const ButtonCase& k, std::ostream* os) { *os << k.name; }

class ShopButtonLook : public testing::TestWithParam<ButtonCase> {};

TEST_P(ShopButtonLook, ShowsOnceUnlockedGoldWithTheCardMarkedWhileAFreeChestWaits) {
  const ButtonCase& k = GetParam();
  ShopWindowGame s([&](Controller& c) {
    c.ShopUnlocked = k.unlocked;
    c.GoldCreditCardOn = k.goldCard;
    c.CanReceiveTreasureChest = k.freeChest;
  });
  const boostersButton& b = *s.first<boostersButton>();
  EXPECT_EQ(b.visible, k.shown);
  bool drewButton = false, drewMark = false;
  // The button must be drawn exactly at its own place, while the mark shares its x and sits
  // higher. Both flags gather over all the sprites, so the drawing order does not matter.
  for (const auto& d : s.t.g.canvas().sprites) {
    drewButton |= d.spr == k.picture && d.x == b.x && d.y == b.y;
    drewMark |= d.spr == spr_freeChestMark && d.x == b.x && d.y < b.y;
  }
  EXPECT_EQ(drewButton, k.shown);
  EXPECT_EQ(drewMark, k.freeMark);
}

// The locked row has a free chest waiting on purpose: the lock must hide the mark as well as the
// button.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopButtonLook,
    testing::Values(ButtonCase{"HiddenWhileLocked", 0, 0, 1, false, spr_shopIcon, false},
                    ButtonCase{"Unlocked", 1, 0, 0, true, spr_shopIcon, false},
                    ButtonCase{"GoldWithTheCard", 1, 1, 0, true, spr_shopIconGold, false},
                    ButtonCase{"MarkedWhileAFreeChestWaits", 1, 0, 1, true, spr_shopIcon, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
