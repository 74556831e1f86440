#pragma once
// The renovation panel's collect button for a finished renovation.
#include "runtime/core/instance.h"

class prestigeBuildFinish : public rt::Instance {
 public:
  static constexpr double homeX = 360, homeY = 1032, homeDepth = -35, homeScale = 1.2;
  void onCreate() override;
  void onTap() override;  // collect, then the renovation restart
};
