#pragma once
// The dim overlay of the guided tutorials: the whole screen darkened under the control a
// tutorial points at. Its creator may set another depth and removes every one at once.
#include "runtime/core/instance.h"

class TutorialDark : public rt::Instance {
 public:
  static constexpr double defaultDepth = -30;
  void onCreate() override { depth = defaultDepth; }
  void onDraw(rt::Draw& d) override;
};

// Removes every dim overlay and walk pointer: the gem-upgrade walk's steps replace both.
void clearTutorialDarkness();
