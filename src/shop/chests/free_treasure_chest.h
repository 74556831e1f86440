#pragma once
// The free treasure chest card of the shop's chests tab: "Free" while a chest waits, else
// the web clock's time to the next one; it scrolls with the other chest cards. A tap takes
// the waiting chest, opens it at once and starts the countdown on the next web time.
#include <string>

#include "runtime/draw/view.h"
#include "shop/window/shop_move.h"

class FreeTreasureChest : public ShopMove {
 public:
  static constexpr double homeX = rt::screenMidX, homeY = 489;
  // The chest on the left of the card, and the badge that holds the time on its right.
  static constexpr double chestDx = -240, chestScale = 0.75, badgeDx = 206, badgeScale = 0.8;
  void onDraw(rt::Draw& d) override;
  void onTapRelease() override;

  std::string text;
  // "Free" while a chest waits, else the web clock's time left, e.g. "1h 5m " or "1m".
  void refreshFreeChestTimer();

 private:
  void onShow() override;
};
