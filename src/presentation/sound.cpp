#include "presentation/sound.h"

#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"

void playEffectSound(const std::string& name) {
  rt::World& w = rt::world();
  const Controller* holder = w.first<Controller>();  // none yet: silent
  if (holder && holder->Aud == 1) w.platform().audio->playSound(name, false);
}
