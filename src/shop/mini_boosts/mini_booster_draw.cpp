/*
 * Draws a mini booster's icon with its time left, taking the picture and the time fields from the
 * table row of its kind, and adds the bonus for the serve kind.
 */
#include "shop/mini_boosts/mini_booster_draw.h"

#include <cmath>

#include "presentation/fonts.h"
#include "presentation/text_styles.h"
#include "runtime/draw/draw.h"
#include "shop/mini_boosts/mini_boost_kinds.h"
#include "shop/mini_boosts/mini_timer_text.h"

void MiniBoosterDraw::onCreate() {
  miniBoostParent::onCreate();
  sprite_index = miniBoostKind(kind).picture;
}

void MiniBoosterDraw::onDraw(rt::Draw& d) {
  const Controller& c = Co();
  const MiniBoostKind& k = miniBoostKind(kind);
  drawSelf(d);
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::left);
  draw_outline(d, x + timeDx, y + textDy, miniTimerText(c.*k.mins, c.*k.secs));
  if (kind != MiniBoost::serve) return;
  // A factor of 1.5 shows as +50%; floor drops any part of a percent.
  const int percent = int(std::floor((c.ExtraServeBonus - 1) * 100));
  draw_outline(d, x + timeDx + 60, y + textDy, "+" + std::to_string(percent) + "%");
}
