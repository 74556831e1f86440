#pragma once
// Effect sounds, played only while the game's sound switch is on.
#include <string>

#include "runtime/core/instance.h"

// The kind that holds the sound switch (the state holder): effect sounds ask the first one
// in the world, and stay silent while there is none.
class SoundSwitch : public rt::Instance {
 public:
  virtual bool effectSoundsOn() const = 0;
};

void playEffectSound(const std::string& name);
