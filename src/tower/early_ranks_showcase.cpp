/*
 * Covers the screen with a picture while the floor panel is held Busy. Creation emits the fading
 * picture and arms two timers, one for the lasting picture and one that permits closing; a tap
 * after that frees the panel and destroys the showcase.
 */
#include "tower/early_ranks_showcase.h"

#include "presentation/art_suk.h"
#include "presentation/sound.h"
#include "runtime/core/world.h"
#include "state/telemetry.h"
#include "tower/upgrade_tem.h"

namespace {

constexpr int fadeInFrames = 29, closableAfter = 90;

void setPanelState(const char* state) {
  if (UpgradeTem* panel = rt::world().first<UpgradeTem>()) panel->State = state;
}

}  // namespace

void EarlyRanksShowcase::onCreate() {
  depth = -48;
  scr_walkPath("1st Rank Upgraded (Silver)");
  setPanelState("Busy");
  playEffectSound("snd_comeIn");
  emitParticles(Art().SnameM48, 0, 0, Art().EarlyRanksShowCaseTemFadeP);
  arm(stampPicture, fadeInFrames);
  arm(allowClosing, closableAfter);
}

void EarlyRanksShowcase::onTimer(int slot) {
  if (slot == stampPicture) {
    emitParticles(Art().SnameM48, 0, 0, Art().EarlyRanksShowCaseTemP);
    // Arms itself again, so the picture is emitted anew each frame.
    arm(stampPicture, 1);
  } else if (slot == allowClosing) {
    CanDestroy = 1;
  }
}

void EarlyRanksShowcase::onGlobalTap() {
  if (CanDestroy != 1) return;
  CanDestroy = 0;
  playEffectSound("snd_comeOut");
  setPanelState("Wait");
  destroy();
}
