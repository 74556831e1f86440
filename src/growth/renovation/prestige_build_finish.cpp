#include "growth/renovation/prestige_build_finish.h"

#include "growth/renovation/prestige_tem.h"
#include "growth/renovation/prestiging.h"
#include "growth/renovation/renovation_collect.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"

void prestigeBuildFinish::onCreate() {
  depth = homeDepth;
  sprite_index = spr_prestigeBuildFinish;
  image_xscale = image_yscale = homeScale;
}

void prestigeBuildFinish::onTap() {
  PrestigeTem* panel = rt::world().first<PrestigeTem>();
  if (!panel || panel->State != Focus::Wait) return;
  playEffectSound("snd_gotStar");
  playEffectSound("snd_tapSound");
  collectRenovation();
  // The covering screen makes the panel Busy at once, so a second collect cannot happen.
  rt::world().create<Prestiging>(0, 0, 0);
}
