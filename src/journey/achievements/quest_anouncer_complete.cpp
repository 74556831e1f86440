/*
 * Fades in a sign and picks its picture from the medal count. The refresh timer makes that choice
 * shortly after creation, and refreshSoon arms it again when the count may have changed.
 */
#include "journey/achievements/quest_anouncer_complete.h"

#include <algorithm>

#include "presentation/sprite_table.h"
#include "state/controller.h"

namespace {
// From 0 to 1 in 40 steps.
constexpr double fadeInStep = 0.025;
}  // namespace

void QuestAnouncerComplete::onCreate() {
  y += belowGivenPoint;
  depth = signDepth;
  image_xscale = image_yscale = signScale;
  image_alpha = 0;
  sprite_index = spr_questAnouncer;
  arm(refresh, refreshFrames);
}

void QuestAnouncerComplete::onStep() {
  if (image_alpha < 1) image_alpha = std::min(1.0, image_alpha + fadeInStep);
}

void QuestAnouncerComplete::onTimer(int slot) {
  if (slot == refresh) refreshQuestSign();
}

void QuestAnouncerComplete::refreshQuestSign() {
  const Controller& c = Co();
  // A count equal to the maximum already shows the chest.
  sprite_index = c.AchievementMedals >= c.AchievementMedalsMax ? spr_chestAnouncer : spr_questAnouncer;
}
