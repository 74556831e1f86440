#pragma once
// The tapping glove of the first battle, over the opponent's floor 1 until the first
// strike removes it.
#include "presentation/shown_later.h"
#include "runtime/draw/view.h"

class TutorialGlove : public ShownLater {
 public:
  static constexpr double gloveDepth = -25, gloveX = rt::screenMidX, gloveSpeed = 0.85;
  void onCreate() override;
  void onStep() override;

 private:
  void onShow() override;
};
