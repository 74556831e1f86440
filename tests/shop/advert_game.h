#pragma once
// A phone's play screen for the advert tests: the network is asked for videos, the first
// tutorial is done, and the multiplier icon has slid in.
#include <functional>

#include "inventory/chests/chest_card.h"
#include "inventory/chests/chest_opening.h"
#include "inventory/chests/solo_chest_opening.h"
#include "shop/ad_multiplier/ad_multiplier_buttons.h"
#include "shop/ad_multiplier/three_times_ad.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "tower/tower_game.h"

class AdvertGame {
 public:
  static constexpr double iconX = 50, iconY = 370;  // the middle of the icon at rest
  static constexpr int iconSlideFrames = 45;

  AdvertGame() : t(rt::osAndroid) {}
  explicit AdvertGame(const GameHarness::Options& o) : t(o) {}  // a phone, on a folder of its own

  void start(const std::function<void(Controller&)>& setup = {}) {
    t.start([&](Controller& c) {
      c.CompletedFirstTutorial = 1;
      if (setup) setup(c);
    });
    g().step(iconSlideFrames);
  }

  GameHarness& g() { return t.g; }
  template <class T>
  T* first() {
    return g().world().first<T>();
  }

  // The icon tapped; true once the panel has landed with its buttons.
  bool openMultiplierPanel() {
    g().tap(iconX, iconY);
    return t.stepUntil([&] { return first<watchAdButton>() != nullptr; }, 120);
  }
  // A loaded video shown by the button's tap; the network then tells it was watched.
  void watchVideoOn(const rt::Instance& button) {
    showVideoOn(button);
    g().finishAdvert();
  }
  void showVideoOn(const rt::Instance& button) {
    g().video().ready = true;
    g().tap(button.x, button.y);
  }
  // Every card of the chest on screen tapped away as it opens, through to its end.
  void dealChest() {
    for (int i = 0; i < 2000 && (first<SoloChestOpening>() || first<ChestOpening>()); ++i) {
      const chestCard* card = first<chestCard>();
      if (card && card->CardFullyOpened == 1)
        g().tap(360, 500);
      else
        g().step();
    }
  }

  TowerGame t;
};
