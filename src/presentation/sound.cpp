/*
 * Looks up the sound switch afresh at each call, so a change counts from the next effect.
 */
#include "presentation/sound.h"

#include "runtime/core/world.h"
#include "runtime/services/platform.h"

void playEffectSound(const std::string& name) {
  rt::World& w = rt::world();
  const SoundSwitch* holder = w.first<SoundSwitch>();  // none yet: silent
  if (holder && holder->effectSoundsOn()) w.platform().audio->playSound(name, false);
}
