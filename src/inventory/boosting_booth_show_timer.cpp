/*
 * Draws the boosters' display above the kiosk without any timing of its own. Each frame it finds
 * the kiosk by specialID, takes position, badge and circle from it, and reads the factor and the
 * soonest ending kind from the state holder. With the kiosk gone or without a badge it draws
 * nothing.
 */
#include "inventory/boosting_booth_show_timer.h"

#include "inventory/booster_kinds.h"
#include "inventory/booster_time_text.h"
#include "inventory/boosting_booth.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/hud/gold_draw.h"

namespace {
// From the anchor (texts by their top edge): the factor over the badge, the plate with the
// time under it, the arrow at the plate's left end.
constexpr double factorAbove = 84, plateBelow = 62, timeBelow = 48, arrowLeft = 112;
}  // namespace

void boostingBoothShowTimer::onDraw(rt::Draw& d) {
  const boostingBooth* kiosk = rt::world().find<boostingBooth>(specialID);
  if (!kiosk || !kiosk->hasBadge()) return;
  const Controller& c = Co();
  x = kiosk->x;
  y = kiosk->y - aboveKiosk;
  const GoldDraw* hud = rt::world().first<GoldDraw>();
  const double pulse = hud ? hud->SignSize : 1;

  // The order is the layering: the circle lies under the plate, and the badge over both.
  d.sprite(kiosk->CircleSpr, 0, {x, y}, {.scale = rt::uniform(kiosk->ciSize), .alpha = kiosk->ciAlpha});
  d.sprite(spr_boostingBoothBack, 0, {x, y + plateBelow});
  d.sprite(spr_boostingBoothArrow, 0, {x - arrowLeft, y + plateBelow});
  d.sprite(kiosk->BadgeSpr, 0, {x, y}, {.scale = rt::uniform(pulse)});

  const int shortest = int(c.ShortTimeBadgeId);
  // recomputeBoosters leaves this id as it was when nothing runs, so it is checked before it
  // indexes the timers.
  ActualTextDraw = isBoosterKind(shortest) ? boosterTimeText(boosterTime(shortest)) : "";
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font23);
  draw_outline(d, x, y + timeBelow, ActualTextDraw);
  d.setFont(Font::font27);
  // The factors are added, not multiplied: X2 and X5 together read "x7".
  draw_outline(d, x, y - factorAbove, "x" + realText(c.MultiBadge));
}
