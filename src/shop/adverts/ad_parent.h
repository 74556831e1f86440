#pragma once
// The head-up icons that open video offers from the main screen.
#include "runtime/core/instance.h"

class AdParent : public rt::Instance {
 public:
  void onCreate() override { applyAdIconVisibility(); }
  // Hidden under an open floor upgrade panel, which shows the icons again as it closes;
  // elsewhere shown while the advert offers are (VisibleAds).
  void applyAdIconVisibility();
};
