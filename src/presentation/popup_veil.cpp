/*
 * Darkens the screen in up to two layers scaled by one factor: a black rectangle, then a dark
 * picture unless the strength is fill only.
 */
#include "presentation/popup_veil.h"

#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"

void draw_Black(rt::Draw& d, double alpha) {
  d.setAlpha(alpha);
  d.setColour(rt::Colour::black);
  d.rect(0, 0, rt::designWidth, rt::designHeight);
  d.setAlpha(1);
}

void PopupVeil(rt::Draw& d, double factor, const VeilStrength& s) {
  draw_Black(d, factor * s.a1);
  if (s.fillOnly) return;
  d.sprite(spr_intenseDark, 0, {0, 0}, {.scale = rt::uniform(10), .alpha = factor * s.a2});
}
