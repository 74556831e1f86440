#pragma once
// A play screen with the inventory unlocked, for the booth panel's tests: the state shaped
// first, the panel opened from its icon as a player would, and its rows read left to right.
#include <algorithm>
#include <functional>
#include <vector>

#include "../tower/tower_game.h"
#include "harness/timer_test_access.h"
#include "inventory/boost_booth_tem.h"
#include "inventory/booth/booth_cards.h"
#include "presentation/bottom_icons.h"
#include "tower/guests/play_controll.h"

class BoothPanelGame {
 public:
  // Frames from the icon's tap until every card has shown, may scroll and has its range.
  static constexpr int settleFrames = 40;
  // The skins tab's button, beside the inventory tab's.
  static constexpr double skinsTabX = 370, tabY = 171;

  explicit BoothPanelGame(const std::function<void(Controller&)>& setup = {}) {
    t.start([&](Controller& c) {
      c.UnlockInventory = 1;
      if (setup) setup(c);
    });
    rt::TimerTestAccess::disarm(t.flow(), playControll::arrivals);
    t.g.step(30);  // the bottom bar has popped in
  }

  boostBoothTem* panel() { return t.g.world().first<boostBoothTem>(); }
  void tapIcon() { t.g.tap(bottomIconPlace(BottomIcon::booth).x, BottomIcons::iconY); }
  void tapSkinsTab() { t.g.tap(skinsTabX, tabY); }
  boostBoothTem& open() {
    tapIcon();
    t.g.step(settleFrames);
    return *panel();
  }

  // The cards of a kind, left to right.
  template <class T>
  std::vector<T*> row() {
    std::vector<T*> out;
    t.g.world().forEach<T>([&](T& c) { out.push_back(&c); });
    std::sort(out.begin(), out.end(), [](const T* a, const T* b) { return a->x < b->x; });
    return out;
  }
  // The scrolling cards standing at a row's height, left to right.
  std::vector<BoothRowScroller*> rowAt(double y) {
    std::vector<BoothRowScroller*> out;
    for (BoothRowScroller* c : row<BoothRowScroller>())
      if (c->y == y) out.push_back(c);
    return out;
  }
  // A tap on the button under a card, then a frame.
  void tapUnder(const rt::Instance& card) {
    t.g.tap(card.x, card.y + boothLayout::buttonBelow);
    t.g.step();
  }

  TowerGame t;
};
