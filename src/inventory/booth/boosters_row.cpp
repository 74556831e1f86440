/*
 * Draws the boosters row: scrolling cards that each show one kind's own timer, and a fixed plate
 * that sums up what runs. The cards read the timers directly, while the plate takes its badge from
 * the kiosk and its factor and soonest ending kind from the state holder, so it relies on the
 * kiosk having recomputed them.
 */
#include "inventory/booth/boosters_row.h"

#include "inventory/booster_kinds.h"
#include "inventory/booster_time_text.h"
#include "inventory/booster_timers.h"
#include "inventory/boosting_booth.h"
#include "inventory/chests/chest_backdrop.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {
constexpr double placeStep = 206, firstPlaceX = 129, baseRun = 150;
constexpr double badgeAbove = 30, textBelow = 62, darkAlpha = 0.675;
constexpr double rayScale = 0.6, badgeScale = 0.8;
// The plate, from its centre (texts by their top edge).
constexpr double plateBadgeAbove = 40, factorAbove = 110, timeBelow = 30, arrowLeft = 62, arrowBelow = 45;
// Idle, the plate's word stands under its star, where a running booster's time goes.
constexpr double inactiveBelow = 40, timeRight = 12;
}  // namespace

void boostingBoothCard::onShow() {
  x = placeStep * idd + firstPlaceX;
  y = boothLayout::boostersRowY;
  sprite_index = spr_boostingBoothCard;
  ylimit = x;
  // Both limits are x positions. Nine cards give 6 * 206 + 150 = 1386, so the card at place 1
  // starts at 335 and its left limit is -1051. Every card gets the same run, which keeps their
  // spacing at both ends.
  ylimitS = x - baseRun - (rowCards >= 4 ? (rowCards - 3) * placeStep : 0);
}

void boostingBoothCard::onDraw(rt::Draw& d) {
  if (!visible) return;
  drawSelf(d);
  drawBoosterBadge(d, BadgeId, {x, y - badgeAbove}, rayScale, badgeScale);
  const bool runs = boosterRuns(BadgeId);
  // The card's own sprite in black, laid over the badge and rays so they dim too; the text is
  // drawn afterwards and stays bright.
  if (!runs) d.sprite(sprite_index, 0, {x, y}, {.blend = rt::Colour::black, .alpha = darkAlpha});
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font27);
  draw_outline(d, x, y + textBelow, runs ? boosterTimeText(boosterTime(BadgeId)) : "Inactive");
}

void ActiveBoostPlate::onCreate() { sprite_index = spr_activeBoostPlate; }

void ActiveBoostPlate::onDraw(rt::Draw& d) {
  drawSelf(d);
  const boostingBooth* kiosk = rt::world().first<boostingBooth>();
  const Controller& c = Co();
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font27);
  if (!kiosk || !kiosk->hasBadge()) {
    draw_outline(d, x, y + inactiveBelow, "Inactive");
    return;
  }
  // Badge and time may belong to different kinds: with X50 at two hours and X2 at five minutes,
  // the plate shows the X50 badge, "x52" and the time of X2.
  d.sprite(kiosk->BadgeSpr, 0, {x, y - plateBadgeAbove}, {.scale = rt::uniform(sharedPulse())});
  draw_outline(d, x, y - factorAbove, "x" + realText(c.MultiBadge));
  d.sprite(spr_boostingBoothArrow, 0, {x - arrowLeft, y + arrowBelow});
  const int shortest = int(c.ShortTimeBadgeId);
  d.setFont(Font::font23);
  draw_outline(d, x + timeRight, y + timeBelow,
               isBoosterKind(shortest) ? boosterTimeText(boosterTime(shortest)) : "");
}
