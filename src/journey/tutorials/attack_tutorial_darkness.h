#pragma once
// Darkens the whole main screen but the strip around the attack button, and lifts the
// button and its arrow above itself while it stands.
#include "runtime/core/instance.h"

class AttackTutorialDarkness : public rt::Instance {
 public:
  static constexpr double darkDepth = -31, darkAlpha = 0.7;
  void onCreate() override;
  void onDestroy() override;
  void onDraw(rt::Draw& d) override;
};
