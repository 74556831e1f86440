#pragma once
// The renovation panel's collect button for a finished renovation.
#include "runtime/core/instance.h"
#include "runtime/draw/view.h"

class prestigeBuildFinish : public rt::Instance {
 public:
  static constexpr double homeX = rt::screenMidX, homeY = 1032, homeDepth = -35, homeScale = 1.2;
  void onCreate() override;
  void onTap() override;  // collect, then the renovation restart
};
