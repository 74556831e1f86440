/*
 * Draws the hint through the shared caption styles; the font and centring set here stay set
 * afterwards, like the styles' colour and alpha.
 */
#include "presentation/tap_to_continue.h"

#include "presentation/fonts.h"
#include "presentation/text_styles.h"
#include "runtime/draw/draw.h"

void drawTapToContinue(rt::Draw& d, double x, double y, HintOn on) {
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::center);
  if (on == HintOn::dark) {
    draw_outline2(d, x, y, tapToContinue, rt::Colour::yellow);
  } else {
    drawSh2(d, x, y, tapToContinue, rt::Colour::black);
  }
}
