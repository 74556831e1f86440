#pragma once
// The red badge a head-up button puts beside itself to flag news; its creator places it,
// keeps it and destroys it when the news is gone.
#include "runtime/core/instance.h"

class redUpdateTick : public rt::Instance {
 public:
  void onCreate() override;
};
