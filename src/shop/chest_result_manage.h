#pragma once
// The compound chest result, after a chest on the main screen once two videos are watched.
#include "shop/slide_out_stand_in.h"

// Stand-in: the adverts work adds the compound multiplier it shows, the combo bar and the
// "Watch Again" video; until then it hands the main screen back as its close does.
class chestResultManage : public SlideOutStandIn {
 public:
  static constexpr int handBackFrames = 60;
  chestResultManage() : SlideOutStandIn(handBackFrames) {}
};
