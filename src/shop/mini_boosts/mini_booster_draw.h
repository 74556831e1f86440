#pragma once
// The timer icons of the three mini boosters in the stack at the top left.
#include "shop/mini_boosts/mini_boost_parent.h"

enum class MiniBoost { coins, guests, serve };

class MiniBoosterDraw : public miniBoostParent {
 public:
  explicit MiniBoosterDraw(MiniBoost k) : kind(k) {}
  void onCreate() override;
  void onDraw(rt::Draw& d) override;  // the time left, and the serve icon its bonus
  static constexpr double timeDx = 26, textDy = -11;
  const MiniBoost kind;
};

class extraCoinsMiniBoosterDraw : public MiniBoosterDraw {
 public:
  extraCoinsMiniBoosterDraw() : MiniBoosterDraw(MiniBoost::coins) {}
};
class extraGuestsMiniBoosterDraw : public MiniBoosterDraw {
 public:
  extraGuestsMiniBoosterDraw() : MiniBoosterDraw(MiniBoost::guests) {}
};
class extraServeMiniBoosterDraw : public MiniBoosterDraw {
 public:
  extraServeMiniBoosterDraw() : MiniBoosterDraw(MiniBoost::serve) {}
};
