/*
 * Paints the loading picture back to front in a single call that keeps no state of its own:
 * backdrops, hotel, title and caption, then the bar on its track. The caller passes progress and
 * dot count anew each frame, and both are clamped here, so a bar value past 100 still ends at the
 * track's edge.
 */
#include "game/loading_art.h"

#include <algorithm>
#include <string>

#include "presentation/fonts.h"
#include "presentation/game_title.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"

namespace {

constexpr double towerX = rt::screenMidX, floorScale = 0.75, groundFloorY = 959, floorStep = 160;
constexpr double roofY = 457, titleY = 170, captionY = 1150;
constexpr double barX = 50, barY = 1200, barW = 621, barH = 40, trackRim = 6;
constexpr int floorPictures[] = {spr_floorInterior0, spr_floorInterior1, spr_floorInterior2};

// Stacks the floors upward from the ground at y 959, 799 and 639. The roof comes last so that it
// lies over the top floor where they meet.
void drawHotel(rt::Draw& d) {
  double y = groundFloorY;
  for (int picture : floorPictures) {
    d.sprite(picture, 0, {towerX, y}, {.scale = rt::uniform(floorScale)});
    y -= floorStep;
  }
  d.sprite(spr_roof1, 0, {towerX, roofY}, {.scale = rt::uniform(floorScale)});
}

}  // namespace

void drawLoadingScreen(rt::Draw& d, double percent, int dots) {
  d.sprite(spr_skyBack, 0, {0, 0});
  d.sprite(spr_frontBack, 0, {0, 1280});
  drawHotel(d);
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font42);
  draw_outline2(d, rt::screenMidX, titleY, gameTitle, rt::Colour::yellow);
  d.setFont(Font::font23);
  draw_outline(d, rt::screenMidX, captionY, "Loading" + std::string(std::clamp(dots, 0, 3), '.'));
  // The bar fills a dark track, so it reads on the grass.
  d.setColour(rt::Colour::black);
  d.setAlpha(0.6);
  d.rect(barX - trackRim, barY - trackRim, barX + barW + trackRim, barY + barH + trackRim);
  d.setAlpha(1);
  // 50 percent gives a width of 310.5 out of 621.
  const double filled = std::clamp(percent, 0.0, 100.0) / 100 * barW;
  if (filled > 0) d.spriteStretched(spr_gameShowcaseBar, 0, {barX, barY, filled, barH});
}
