#pragma once
// The free treasure chest card of the shop.
#include <string>

#include "runtime/core/instance.h"

// Stand-in: the shop work places the card in its list, draws it and opens the chest on a
// take; the text it shows is whole.
class FreeTreasureChest : public rt::Instance {
 public:
  std::string text;
  // "Free" while a chest waits, else the web clock's time left, e.g. "1h 5m " or "1m".
  void refreshFreeChestTimer();
};
