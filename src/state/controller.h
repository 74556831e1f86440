#pragma once
// The state holder: every persistent value of the game, the start-up and the save file.
// It lives for the whole run (placed persistent in the loader scene); reach it with Co().
#include "runtime/core/instance.h"

class Controller : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onSceneStart() override;
};

// The one state holder of the running world.
Controller& Co();
