/*
 * Draws the icon that belongs to a caption and returns the x at which the caller should draw the
 * caption itself. The font and horizontal alignment must be set beforehand and kept for the
 * caption, because the layout is measured from them.
 */
#include "presentation/count_icons.h"

#include <algorithm>

#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/sprite_bank.h"

namespace {

// The picture is a little taller than the digits and stands a fifth of the font away.
constexpr double iconShare = 1.25, gapShare = 0.2, middleShare = 0.56;

int picture(Counts what) {
  switch (what) {
    case Counts::cash: return spr_coinIcon;
    case Counts::gems: return spr_Diamond;
    case Counts::time: return spr_clockIcon;
    case Counts::floors: return spr_floorsIcon;
    case Counts::guests: return spr_miniPersonIcon;
  }
  return spr_coinIcon;
}

}  // namespace

double drawCountIcon(rt::Draw& d, Counts what, double x, double y, const std::string& caption) {
  const double size = rt::fontFace(d.font()).size;
  const double icon = size * iconShare, gap = size * gapShare;
  const double w = rt::textWidth(d.font(), caption);
  double iconX = x, textX = x;
  switch (d.halign()) {
    case rt::HAlign::left:
      iconX = x + icon / 2;
      textX = x + icon + gap;
      break;
    case rt::HAlign::center:
      // Icon, gap and text are centred as one block. With font size 20, text width 60 and x 100,
      // the icon is 25 wide and the gap 4: the text centres on 114.5, the icon on 68, and the
      // block runs from 55.5 to 144.5.
      textX = x + (icon + gap) / 2;
      iconX = textX - w / 2 - gap - icon / 2;
      break;
    // The text already ends at x, so textX stays and only the icon moves left of it.
    case rt::HAlign::right: iconX = x - w - gap - icon / 2; break;
  }
  const int spr = picture(what);
  const rt::SpriteInfo& s = rt::sprites().info(spr);
  // The longer side is fitted to the icon size, so a wide or tall sprite keeps its proportions and
  // stays within the space reserved for it.
  const double scale = icon / std::max(s.width, s.height);
  d.sprite(spr, 0, {iconX, y + size * middleShare}, {.scale = rt::uniform(scale)});
  return textX;
}
