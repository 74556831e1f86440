#pragma once
// The close button of every panel: lifting the finger over it closes its panel, but only
// while that panel owns the input.
#include "runtime/core/instance.h"

class X_Button2 : public rt::Instance {
 public:
  static constexpr double defaultDepth = -51;
  void onCreate() override;
  void onTapRelease() override;  // tapCloseButton

  rt::InstanceId specialID = rt::noInstance;  // the panel it closes
};
