#pragma once
// The battle's result panel: it counts the battle, shows how it went and offers the only
// way home.
#include "presentation/tem_parent.h"

class EndingScreenResult : public temParent {
 public:
  void onCreate() override;

  int Victory = 0;  // given by the battle controller right after creation
};
