/*
 * Announces the silver tier over the whole screen while the floor panel is held Busy. Timers
 * replace the fading picture with a lasting one and later permit closing, while a frame counter
 * drives the fade and the turning rays drawn on top. The closing tap returns the panel to Wait,
 * without which it would stay Busy.
 */
#include "tower/floor_panel/early_ranks_showcase.h"

#include <algorithm>

#include "presentation/art_suk.h"
#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/tap_to_continue.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "state/telemetry.h"
#include "tower/floor_panel/upgrade_tem.h"

namespace {

constexpr int fadeInFrames = 29, closableAfter = 90;
constexpr double hintY = 960;

void setPanelState(Focus state) {
  // Without an open panel the state change is simply skipped.
  if (UpgradeTem* panel = rt::world().first<UpgradeTem>()) panel->State = state;
}

}  // namespace

void EarlyRanksShowcase::onCreate() {
  depth = -48;
  scr_walkPath("1st Rank Upgraded (Silver)");
  setPanelState(Focus::Busy);
  playEffectSound("snd_comeIn");
  emitParticles(Art().SnameM48, 0, 0, Art().EarlyRanksShowCaseTemFadeP);
  // Starts the lasting picture at frame 29, the same count over which onDraw fades its content in.
  arm(stampPicture, fadeInFrames);
  arm(allowClosing, closableAfter);
}

void EarlyRanksShowcase::onTimer(int slot) {
  if (slot == stampPicture) {
    emitParticles(Art().SnameM48, 0, 0, Art().EarlyRanksShowCaseTemP);
    arm(stampPicture, 1);
  } else if (slot == allowClosing) {
    CanDestroy = 1;
  }
}

void EarlyRanksShowcase::onDraw(rt::Draw& d) {
  // The content fades in with the picture it stands on.
  const double alpha = std::min(1.0, double(shownFrames_) / fadeInFrames);
  // Plate frames count from bronze at 0, so silver - 1 is the bronze plate left of the arrow and
  // silver the one to its right.
  constexpr int silver = 1, silverNoStars = spr_rankBadge7;
  // Half a degree a frame makes a full turn in 720 frames; the rays peak at alpha 0.45.
  d.sprite(spr_renovationRays, 0, {rt::screenMidX, 520},
           {.scale = rt::uniform(1.4), .angle = shownFrames_ * 0.5, .alpha = 0.45 * alpha});
  d.sprite(silverNoStars, 0, {rt::screenMidX, 520}, {.scale = rt::uniform(2.2), .alpha = alpha});
  d.sprite(spr_floorRankPlate, silver - 1, {190, 780}, {.alpha = alpha});
  d.sprite(spr_renovationNextArrow, 0, {rt::screenMidX, 780}, {.alpha = alpha});
  d.sprite(spr_floorRankPlate, silver, {530, 780}, {.alpha = alpha});
  // After 10 frames alpha is 10 / 29, about 0.34. The texts below are given no alpha and would
  // stand out at full strength, so they wait until it reaches 1.
  if (alpha < 1) return;
  d.setFont(Font::font42);
  d.setHalign(rt::HAlign::center);
  const std::string factor = "x300";
  draw_outline2(d, drawCountIcon(d, Counts::cash, rt::screenMidX, 860, factor), 860, factor,
                rt::Colour::yellow);
  // The hint appears only once a tap really closes the showcase.
  if (CanDestroy == 1) drawTapToContinue(d, rt::screenMidX, hintY, HintOn::dark);
}

void EarlyRanksShowcase::onGlobalTap() {
  if (CanDestroy != 1) return;
  // Cleared first, so a further tap cannot play the sound and release the panel again.
  CanDestroy = 0;
  playEffectSound("snd_comeOut");
  setPanelState(Focus::Wait);
  destroy();
}
