/*
 * Plays one achievement banner from start to end and then destroys itself. Timers and steps share
 * the work through phase: a timer starts each fade, onStep moves the opacity, and the end of the
 * fade-in arms the timer for the fade-out. The sparkle timer runs beside this and arms itself
 * again until the banner is gone.
 */
#include "journey/achievements/achievement_badge.h"

#include "journey/achievements/achievement_icon.h"
#include "presentation/art_suk.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/sprite_bank.h"
#include "tower/common/chance.h"

namespace {
constexpr int showAfter = 2, sparkleEvery = 4;
constexpr double fadeStep = 0.085;
constexpr double shineHalfWidth = 250, shineHalfHeight = 100;
// The dark band behind the banner: the bottom of the tutorial shade, turned over.
constexpr double bandShare = 0.3, bandAlpha = 0.5;
constexpr double medalLower = 2;
}  // namespace

void achievementBadge::onCreate() {
  playEffectSound("snd_achievement");
  depth = bannerDepth;
  visible = false;
  image_alpha = 0;
  const ArtSUK& a = Art();
  emitParticles(a.SnameM45, x, y, a.BadgeFlashP);
  // The flash and the first ten sparkles start at once, while the banner itself stays hidden for
  // two more frames.
  for (int i = 0; i < 10; ++i) shineAtRandom();
  arm(showBanner, showAfter);
  arm(sparkle, showAfter);
}

void achievementBadge::shineAtRandom() {
  const ArtSUK& a = Art();
  emitParticles(a.SnameM45, x + tower::uniform(-shineHalfWidth, shineHalfWidth),
                y + tower::uniform(-shineHalfHeight, shineHalfHeight), a.BadgeShineP);
}

void achievementBadge::onTimer(int slot) {
  switch (slot) {
    case showBanner:
      sprite_index = spr_bronzeBadge;
      visible = true;
      phase = fadingIn;
      break;
    case sparkle:
      shineAtRandom();
      arm(sparkle, sparkleEvery);
      break;
    case fadeOut: phase = fadingOut; break;
    default: break;
  }
}

void achievementBadge::onStep() {
  if (phase == fadingIn) {
    image_alpha += fadeStep;
    // Steps of 0.085 pass 1 on the 12th frame (1.02), and the fade-out drops below 0 on its 12th.
    // With the 90 frames held between them, a banner ends before the icon's gate of 125 frames
    // lets the next one start.
    if (image_alpha > 1) {
      image_alpha = 1;
      phase = holding;
      arm(fadeOut, AchievementIcon::AchievementFadeTimer);
    }
  } else if (phase == fadingOut) {
    image_alpha -= fadeStep;
    if (image_alpha < 0) destroy();
  }
}

void achievementBadge::onDraw(rt::Draw& d) {
  if (!visible) return;
  const rt::SpriteInfo& band = rt::sprites().info(spr_tutorialBack);
  // For a shade 1000 high the band is its lowest 300. A vertical scale of -1 draws upward from y
  // 300, so the band covers the top of the screen. Its alpha is fixed and does not follow the
  // banner's fade.
  const double bandHigh = band.height * bandShare;
  d.canvas().spritePart(spr_tutorialBack, 0, 0, band.height - bandHigh, band.width, bandHigh, 0, bandHigh, 1,
                        -1, rt::Colour::white.packed, bandAlpha);
  d.sprite(sprite_index, 0, {x, y}, {.alpha = image_alpha});
  d.sprite(spr_achievementIcon, 0, {x - medalLeft, y + medalLower}, {.alpha = image_alpha});
}
