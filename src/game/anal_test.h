#pragma once
// A hidden tester switch placed in the play screen: twelve taps on the screen corners in
// a fixed order stop analytics and let advert buttons grant without a video, for good,
// since the switch is saved.
#include <array>

#include "runtime/core/instance.h"

class AnalTest : public rt::Instance {
 public:
  enum Corner { noCorner, topLeft, topRight, bottomRight, bottomLeft };
  // The access sequence. No corner follows itself, so taps on a button in a corner move
  // it one step at most.
  static constexpr std::array<Corner, 12> accessSequence = {topLeft,  bottomRight, topRight,    bottomLeft,
                                                            topRight, topLeft,     bottomLeft,  bottomRight,
                                                            topLeft,  topRight,    bottomRight, bottomLeft};
  // The 110-point corner squares of the design space.
  static Corner cornerAt(double x, double y);

  void onGlobalTap() override;

  int pos = 0;  // correct taps so far
};
