#pragma once
// The super-sale banner shown inside other windows, named by their place.
#include <string>

#include "runtime/core/instance.h"

// Stand-in: the shop work adds the banner's sale items, its tap and its slide; until then
// it stands in its window and goes when the window closes.
class SuperSaleAd : public rt::Instance {
 public:
  void onDraw(rt::Draw&) override {}
  void closePanel() { destroy(); }
  std::string placeID;  // the window it stands in, written by the creator at once
};
