// The booth panel's skins tab: the grid previews every look, equips only owned skins (the
// tower, the kiosk and the save follow at once), shows what is locked and scrolls.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "booth_panel_game.h"
#include "harness/timer_test_access.h"
#include "inventory/boosting_booth.h"
#include "inventory/skins/boosting_booth_skin_card.h"
#include "inventory/skins/boosting_booth_skins_tem.h"
#include "inventory/skins/skin_looks.h"
#include "presentation/sprite_table.h"
#include "state/state_test_support.h"
#include "tower/play/tower_skins.h"

namespace {

constexpr double equipX = 553, equipY = 453, gapX = 243;

// A play screen with the booth panel opened from its icon and switched to its skins tab.
class SkinsTab {
 public:
  explicit SkinsTab(const std::function<void(Controller&)>& setup = {})
      : b([&](Controller& c) {
          rt::TimerTestAccess::disarm(c, Controller::autoSave);
          if (setup) setup(c);
        }),
        t(b.t) {
    b.open();
    b.tapSkinsTab();
    t.g.step(3);
  }

  BoostingBoothSkinCard& card(int skin) {
    BoostingBoothSkinCard* out = nullptr;
    t.g.world().forEach<BoostingBoothSkinCard>([&](BoostingBoothSkinCard& c) {
      if (c.idd == skin) out = &c;
    });
    return *out;
  }
  BoostingBoothSkinsTem& preview() { return *t.g.world().first<BoostingBoothSkinsTem>(); }
  BoostingBoothEquipButton& equip() { return *t.g.world().first<BoostingBoothEquipButton>(); }

  // Scrolls the grid as far up as it goes, so that every card can be reached; the finger
  // runs between two columns, so that its release picks nothing.
  void scrollToBottom() {
    t.g.drag(gapX, 1200, gapX, 600, 30);
    t.g.step(60);
  }
  // Picks a card with a tap, scrolling first when it is below the screen.
  void pick(int skin) {
    if (card(skin).y > 1150) scrollToBottom();
    t.g.tap(card(skin).x, card(skin).y);
  }
  // A sprite drawn last frame at this scale, to tell the tower's roof from the tab's.
  bool drew(int spr, double scale) const {
    for (const auto& s : t.g.canvas().sprites)
      if (s.spr == spr && std::abs(s.xs - scale) < 1e-9) return true;
    return false;
  }
  std::optional<double> saved(const std::string& key) const { return savedNumber(t.g.saveFileText(), key); }

  BoothPanelGame b;
  TowerGame& t;
};

class SkinPreview : public testing::TestWithParam<int> {};

TEST_P(SkinPreview, ShowsThePickedLookWithItsScale) {
  const int skin = GetParam();
  SkinsTab tab;
  EXPECT_EQ(tab.preview().SelectedSkin, 1);
  tab.pick(skin);
  const double scale = skin == 6 ? 0.75 : 1;
  EXPECT_EQ(tab.preview().SelectedSkin, skin);
  EXPECT_EQ(tab.preview().HotelSpr, skinPictures(skin).roof);
  EXPECT_EQ(tab.preview().ExtraHotelSize, scale);
  tab.t.g.step();
  EXPECT_TRUE(tab.drew(skinPictures(skin).roof, 0.32 * scale));
  // Only skin 1 is owned and in use at the start.
  EXPECT_EQ(tab.equip().sprite_index, skin == 1 ? spr_equipedSkinButton : spr_equipedLockedButton);
}

INSTANTIATE_TEST_SUITE_P(EveryLook, SkinPreview, testing::Range(1, skinLookCount + 1),
                         [](const auto& info) { return "skin" + std::to_string(info.param); });

TEST(SkinEquip, PutsAnOwnedSkinOnTheTowerAtOnceAndSavesIt) {
  SkinsTab tab([](Controller& c) { c.HotelSkinUnlocked[6] = 1; });
  const int roof = skinPictures(6).roof;
  EXPECT_FALSE(tab.drew(roof, 1));
  tab.pick(6);
  EXPECT_EQ(tab.equip().sprite_index, spr_equipSkinButton);
  tab.t.g.tap(equipX, equipY);
  EXPECT_EQ(Co().TowerSkin[1], 6);
  EXPECT_EQ(tab.saved("TowerSkin1"), 6);
  EXPECT_EQ(tab.equip().sprite_index, spr_equipedSkinButton);
  boostingBooth& kiosk = *tab.t.g.world().first<boostingBooth>();
  EXPECT_EQ(kiosk.ExtraX, 360);
  EXPECT_EQ(kiosk.ExtraY, -361);
  EXPECT_EQ(tab.card(6).sprite_index, spr_skinsCardSelected);
  EXPECT_EQ(tab.card(1).sprite_index, spr_skinsCard);
  tab.t.g.step();
  EXPECT_TRUE(tab.drew(roof, 1)) << "the tower's roof is the new skin's";
  // Back to skin 1: the preview shows it at full size again.
  tab.pick(1);
  EXPECT_EQ(tab.preview().ExtraHotelSize, 1);
}

struct NoEquipCase {
  const char* name;
  int skin;
  int button;
};
void PrintTo(const NoEquipCase& k, std::ostream* os) { *os << k.name; }

class SkinNoEquip : public testing::TestWithParam<NoEquipCase> {};

TEST_P(SkinNoEquip, ButtonDoesNothing) {
  const NoEquipCase& k = GetParam();
  SkinsTab tab([](Controller& c) { c.TowerSkin[1] = 2, c.HotelSkinUnlocked[2] = 1; });
  tab.pick(k.skin);
  EXPECT_EQ(tab.equip().sprite_index, k.button);
  const std::string before = tab.t.g.saveFileText();
  tab.t.g.tap(equipX, equipY);
  tab.t.g.step();
  EXPECT_EQ(Co().TowerSkin[1], 2);
  EXPECT_EQ(tab.t.g.saveFileText(), before) << "nothing was written";
  EXPECT_EQ(tab.card(2).sprite_index, spr_skinsCardSelected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinNoEquip,
                         testing::Values(NoEquipCase{"lockedNormal", 4, spr_equipedLockedButton},
                                         NoEquipCase{"lockedEvent", 12, spr_equipedLockedButton},
                                         NoEquipCase{"inUse", 2, spr_equipedSkinButton}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkinCards, ShowOwnedInUseAndLockedWithFragmentBars) {
  SkinsTab tab([](Controller& c) {
    c.HotelSkinUnlocked[8] = 1;
    c.HotelSkinFragments[3] = 1250;  // skin 9, locked
  });
  EXPECT_EQ(tab.card(1).sprite_index, spr_skinsCardSelected);
  EXPECT_EQ(tab.card(8).sprite_index, spr_skinsCard);
  EXPECT_EQ(tab.card(8).ExtraSkinY, 0);
  EXPECT_EQ(tab.card(2).sprite_index, spr_skinsCardLocked);
  EXPECT_EQ(tab.card(2).ExtraSkinY, 0);
  EXPECT_EQ(tab.card(9).sprite_index, spr_skinsCardLocked);
  EXPECT_EQ(tab.card(9).ExtraSkinY, -22);
  tab.scrollToBottom();
  bool bar = false;
  int bars = 0;
  for (const auto& s : tab.t.g.canvas().sprites) {
    if (s.spr == spr_skinFragmentBar) ++bars;
    if (s.spr == spr_skinFragmentBarGreen && std::abs(s.xs - 43) < 1e-9) bar = true;
  }
  EXPECT_TRUE(bar) << "1250 of 5000 fills a quarter of the bar";
  EXPECT_TRUE(tab.t.g.drewText("1250/5000"));
  EXPECT_EQ(bars, 7) << "every locked event skin but none owned";
}

TEST(SkinCards, AllOwnedShowTheNormalCardButTheOneInUse) {
  SkinsTab tab([](Controller& c) {
    for (int s = 1; s <= skinLookCount; ++s) c.HotelSkinUnlocked[s] = 1;
    c.TowerSkin[1] = 13;
  });
  for (int s = 1; s <= skinLookCount; ++s)
    EXPECT_EQ(tab.card(s).sprite_index, s == 13 ? spr_skinsCardSelected : spr_skinsCard) << "skin " << s;
}

TEST(SkinGrid, ScrollsWithinItsLimitsAndHidesAndIgnoresCardsUnderThePreview) {
  SkinsTab tab;
  tab.t.g.drag(gapX, 1200, gapX, 1250, 10);
  tab.t.g.step(60);
  EXPECT_EQ(tab.card(1).y, 640) << "no further down than its start";
  tab.scrollToBottom();
  EXPECT_EQ(tab.card(1).y, 200) << "at most 440 up";
  EXPECT_EQ(tab.card(13).y, 1140);
  EXPECT_FALSE(tab.card(1).visible);
  EXPECT_TRUE(tab.card(4).visible);
  // Skin 5 rests at 435: shown, but too close to the preview to be picked.
  EXPECT_EQ(tab.card(5).y, 435);
  tab.t.g.tap(tab.card(5).x, 460);
  EXPECT_EQ(tab.preview().SelectedSkin, 1);
  tab.t.g.tap(tab.card(8).x, tab.card(8).y);
  EXPECT_EQ(tab.preview().SelectedSkin, 8);
}

TEST(SkinGrid, HoldsStillWhileThePanelIsBusy) {
  SkinsTab tab;
  tab.t.g.world().first<boostBoothTem>()->State = Focus::Busy;
  tab.scrollToBottom();
  EXPECT_EQ(tab.card(1).y, 640);
}

}  // namespace
