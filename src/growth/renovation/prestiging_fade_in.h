#pragma once
// The covering screen that fades out over the play screen rebuilt by a renovation's
// restart, then brings up the result.
#include "runtime/core/instance.h"

class PrestigingFadeIn : public rt::Instance {
 public:
  static constexpr double coverDepth = -55, fadeStep = 0.01;
  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Draw& d) override;

  double Alpha = 1;
};
