#pragma once
// The renovation tutorial, shown over the renovation panel at its first opening.
#include "runtime/core/instance.h"

// Stand-in: the tutorial work adds its two pages, which hold the panel Busy until read;
// until then the panel stays free to use.
class PrestigeTutorial : public rt::Instance {
 public:
  void onCreate() override { visible = false; }
};
