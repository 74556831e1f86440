#pragma once
// The way home before the first strike: a tap goes back to the hotel and books nothing.
#include "runtime/core/instance.h"

class EndAttackButton : public rt::Instance {
 public:
  void onCreate() override;
  void onTap() override;
};
