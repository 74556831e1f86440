#pragma once
// A play screen with the shop unlocked: the tests open the shop as a player does, from its
// bottom-bar button, then tap its tabs, cards and close button and drag its lists.
#include <functional>
#include <vector>

#include "../tower/tower_game.h"
#include "shop/window/shop_buttons.h"
#include "shop/window/shop_tem.h"

class ShopWindowGame {
 public:
  static constexpr double closeX = 660, closeY = 270;

  explicit ShopWindowGame(const std::function<void(Controller&)>& setup = {}) {
    t.start([&](Controller& c) {
      c.CompletedFirstTutorial = 1;
      c.ShopUnlocked = 1;
      c.ShowTopUI = 1;
      if (setup) setup(c);
    });
    t.g.step(30);  // the bottom bar has popped in
  }

  // The shop button tapped; steps until the first tab's cards have placed themselves.
  shopTem* open() {
    t.g.tap(boostersButton::homeX, boostersButton::homeY);
    t.g.step(cardsPlaced);
    return shop();
  }
  void tapTab(ShopTab tab) {
    t.g.tap(shopTabRow(tab)->buttonX, ShopTabRow::buttonY);
    t.g.step(cardsPlaced);
  }

  shopTem* shop() { return first<shopTem>(); }
  template <class T>
  T* first() {
    return t.g.world().first<T>();
  }
  template <class T>
  int count() {
    return t.g.world().count<T>();
  }
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    t.g.world().forEach<T>([&](T& i) { out.push_back(&i); });
    return out;
  }

  // A tab's cards are built 2 frames after the opening and place themselves 2 frames later.
  static constexpr int cardsPlaced = 5;
  TowerGame t;
};
