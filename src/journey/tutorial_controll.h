#pragma once
// The tutorial dispatcher of the play screen.
#include "runtime/core/instance.h"

// Stand-in: the journey work completes it with the tutorials it starts.
class TutorialControll : public rt::Instance {
 public:
  void checkPendingTutorials() {}
};
