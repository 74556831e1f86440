#pragma once
// Points up at the head-up display's electricity meter, following the tower.
#include "presentation/shown_later.h"

class ElectricityShowArrow : public ShownLater {
 public:
  static constexpr double arrowDepth = -45;
  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Draw& d) override;

 private:
  void onShow() override { onStep(); }
};
