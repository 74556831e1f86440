/*
 * Keeps the season button's picture, star bar and landing pulse in step with the controller's
 * season state. refreshSeasonTiers is the link to the panel: it stores RewardTiersUnlocked, which
 * the rows and the panel read, so it has to run after stars or claims change. Landed stars arrive
 * through the SeasonStarLanded event and start a pulse driven by a timer that rearms itself.
 */
#include "journey/season_pass/season_rewards_button.h"

#include <algorithm>
#include <string>

#include "attack/season_stars/attack_events.h"
#include "attack/season_stars/pvp_star_store.h"
#include "journey/season_pass/season_items.h"
#include "journey/season_pass/season_pass_tem.h"
#include "presentation/art_suk.h"
#include "presentation/focus_panel.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/controller.h"

namespace {
constexpr double pulseTop = 1.2, growStep = 0.09, shrinkStep = 0.08;
constexpr int pulseFrames = 2;
constexpr double barLeft = 203, barDy = -3.5, barPerStar = 20.35, barHigh = 30;
constexpr double blackBarX = 385, blackBarDy = 11, starDx = 173, starDy = 2, starScale = 0.7, countDy = -5;
}  // namespace

// Each PvPStarStore in the world holds one star back: with 12 stars, no carry and 3 of them, the
// button shows 9.
double seasonStarsShown() {
  const Controller& c = Co();
  return c.SeasonStars - c.StarFXCarryDrawBugFix - rt::world().count<PvPStarStore>();
}

void SeasonRewardsButton::onCreate() {
  x = homeX;
  y = homeY + Co().TheNotchY;
  depth = buttonDepth;
  rt::world().subscribe<SeasonStarLanded>(*this, [this](const SeasonStarLanded&) { pulseSeasonButton(); });
  refreshSeasonTiers();
  if (Co().CanSetSeasonRewards == 1) rollSeasonPremiumRewards();
}

void SeasonRewardsButton::refreshSeasonTiers() {
  Controller& c = Co();
  c.RewardTiersUnlocked = seasonTiersUnlocked(c);
  sprite_index = seasonRewardWaiting(c) ? spr_seasonRewardsButtonGreen : spr_seasonRewardsButton;
  // With no tier left to reach, further stars are not kept.
  if (c.RewardTiersUnlocked >= seasonTiers) c.SeasonStars = 0;
}

void SeasonRewardsButton::pulseSeasonButton() {
  // A star landing during a pulse starts it again from rest size.
  size = 1;
  pulsePhase = 1;
  arm(pulseStep, pulseFrames);
  emitParticles(Art().SnameM27, x, y, Art().MainButtonGlowP);
}

void SeasonRewardsButton::onTimer(int slot) {
  if (slot != pulseStep) return;
  // Every 2 frames the size steps through 1.09, 1.18 and 1.27, which passes the top, then 1.19,
  // 1.11 and 1.03, and the next step ends at 1.
  if (pulsePhase == 1) {
    size += growStep;
    if (size >= pulseTop) pulsePhase = 2;
  } else {
    size -= shrinkStep;
    if (size <= 1) {
      // Must be exactly 1, because onDraw leaves out the bar and the count at any other size.
      size = 1;
      pulsePhase = 0;
      return;
    }
  }
  arm(pulseStep, pulseFrames);
}

void SeasonRewardsButton::onTap() {
  if (!mainScreenWaits()) return;
  rt::world().create<seasonPassTem>(0, 0, seasonPassTem::panelDepth);
}

void SeasonRewardsButton::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(size)});
  // The bar shows on the green picture too: a season opens with a tier waiting, and the
  // button would stay a blank green bar until the first claim or the next season.
  if (size != 1) return;
  // Unclaimed stars can exceed one tier: 47 still show as a full bar and 20/20.
  const double shown = std::clamp(seasonStarsShown(), 0.0, double(seasonTierStars));
  d.sprite(spr_seasonRewardsButtonBlackBar, 0, {blackBarX, y + blackBarDy});
  d.spritePart(spr_seasonRewardsButtonBar, 0, {0, 0, barPerStar * shown, barHigh}, {x - barLeft, y + barDy});
  d.sprite(spr_hotel10Stars, 0, {x + starDx, y + starDy}, {.scale = rt::uniform(starScale)});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, y + countDy, std::to_string(int(shown)) + "/20");
}
