#pragma once
// A play screen with the floor upgrade panel within reach: the tests shape the state, open
// a floor's panel by tapping its button as a player does, and tap or hold its buttons.
#include <functional>
#include <string>

#include "tower/floor_panel/capacity_button.h"
#include "tower/floor_panel/multi_sale_button.h"
#include "tower/floor_panel/solo_upgrade_tems.h"
#include "tower/floor_panel/solo_upgrade_tems2.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/hud/gold_draw.h"
#include "tower/play/tower_geometry.h"
#include "tower_game.h"

class PanelGame {
 public:
  static constexpr int h = 1;

  // Plenty of cash unless the setup says otherwise.
  explicit PanelGame(const std::function<void(Controller&)>& setup = {}, int osKind = rt::osWindows)
      : t(osKind) {
    t.start([&](Controller& c) {
      c.Money = 500;
      c.MoneyMonada = 20;
      if (setup) setup(c);
    });
    t.g.step(5);
  }

  // The floor's button, scrolled to mid-screen and tapped; steps until the panel has
  // landed, its buttons stand and take presses.
  UpgradeTem& open(int floor = 0) {
    t.screen().y = 700 - (tower::totalHeight - tower::BotHeight + 160) + floor * tower::floorH;
    t.g.step(2);
    const upgradeButton* b = floorButton(floor);
    EXPECT_NE(b, nullptr);
    if (b) t.g.tap(b->x, b->y);
    EXPECT_TRUE(t.stepUntil([&] { return panel() && panel()->State == Focus::Wait; }, 60));
    t.g.step(16);
    return *panel();
  }

  upgradeButton* floorButton(int floor) {
    const GoldDraw* gd = t.g.world().first<GoldDraw>();
    return gd ? t.g.world().find<upgradeButton>(gd->UpgradeButtonID[floor]) : nullptr;
  }
  UpgradeTem* panel() { return floorPanel(); }
  template <class T>
  T* first() {
    return t.g.world().first<T>();
  }

  void tapLevel() { t.g.tap(soloUpgradeTems::placeX, soloUpgradeTems::placeY); }
  void tapSpeed() { t.g.tap(soloUpgradeTems2::placeX, soloUpgradeTems2::placeY); }
  void tapSeat() { t.g.tap(capacityButton::placeX, capacityButton::placeY); }
  void tapToggle() {
    const MultiSaleButton* m = first<MultiSaleButton>();
    ASSERT_NE(m, nullptr);
    t.g.tap(m->x, m->y);
  }
  // Taps the level button n times, each once the button takes presses again.
  void tapLevelTimes(int n) {
    for (int i = 0; i < n; ++i) {
      tapLevel();
      t.g.step();
    }
  }

  Controller& c() { return Co(); }
  TieredAmount money() { return {c().Money, c().MoneyMonada}; }
  bool drew(const std::string& s) {
    t.g.step();
    return t.g.drewText(s);
  }

  // Sets a floor's ladder to a level whose bar, limit and next star agree with the ladder.
  static void placeAtLevel(Controller& c, int f, double level, double bar, double limit, double next,
                           double stars, double tier) {
    c.FloorTotalLevel[h][f] = level;
    c.StructuresFloorBar[h][f] = bar;
    c.StructuresFloorBarLimit[h][f] = limit;
    c.FloorTotalLevelNext[h][f] = next;
    c.FloorStars[h][f] = stars;
    c.BronzeTemLevel[h][f] = tier;
  }

  TowerGame t;
};
