#pragma once
// The panels an instant gem shop holds and gives back (InstantShopHandBack).
#include <functional>

class FocusPanel;
class InstantShopTem;

enum class HostUse {
  hold,      // as the shop stands up: not the hosts whose callers hold them themselves
  giveBack,  // as it closes: every host
};

// Runs fn on every host of the shop: the panels it finds by their existence, the one its
// placeID names and its Par. False when there was none.
bool forEachInstantShopHost(const InstantShopTem& shop, HostUse use,
                            const std::function<void(FocusPanel&)>& fn);
