// Contact sheet of the game's generated art, for looking at it:
//   HOTEL_SPRITE_SHEET=/tmp/sprites_sheet.png hotel_game_tests --gtest_filter=SpriteSheet.*
// writes the whole table into that file and, page by page, into /tmp/sprites_sheet-1.png ...
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "presentation/sprite_table.h"
#include "runtime/draw/painter.h"
#include "runtime/draw/pixel_font.h"
#include "runtime/draw/png_file.h"
#include "runtime/draw/sprite_bank.h"

namespace {

using rt::Image;
using namespace rt::paint;

// A full page is 5 rows of 10 tiles, or 1500 x 820 pixels with the captions.
constexpr int cell = 150, caption = 14, columns = 10, perPage = 50;
constexpr int maxFramesShown = 4;

struct Tile {
  int spr, frame;
};

// Checks show transparency; the red cross marks the origin.
void drawTile(Painter& p, const Tile& t, int ox, int oy) {
  rt::SpriteBank& bank = rt::sprites();
  const rt::SpriteInfo& s = bank.info(t.spr);
  const Image& img = bank.frameImage(t.spr, t.frame);
  for (int y = 0; y < cell - 4; ++y)
    for (int x = 0; x < cell - 4; ++x)
      p.blend(ox + 2 + x, oy + 2 + y,
              ((x / 10 + y / 10) % 2) ? Colour{0.55f, 0.55f, 0.58f, 1} : Colour{0.42f, 0.42f, 0.45f, 1}, 1);
  // Shrinks to fit but never enlarges: a 284 x 142 picture gets 0.5 and is drawn 142 x 71, while a
  // 40 x 40 one keeps its size. The floor of 1 below keeps a very thin picture from vanishing.
  const float fit = std::min(1.0f, float(cell - 8) / float(std::max(img.width, img.height)));
  const int w = std::max(1, int(float(img.width) * fit)), h = std::max(1, int(float(img.height) * fit));
  const int x0 = ox + (cell - w) / 2, y0 = oy + (cell - h) / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Average a 2 x 2 grid of source points so thin lines survive the shrink.
      Colour sum{0, 0, 0, 0};
      for (float sy : {0.25f, 0.75f})
        for (float sx : {0.25f, 0.75f}) {
          // Maps a target pixel back to the source: at fit 0.5, target column 3 reads source
          // columns 6 and 7. The clamp keeps rounding from reading past the last column.
          const int ix = std::min(img.width - 1, int((float(x) + sx) / fit));
          const int iy = std::min(img.height - 1, int((float(y) + sy) / fit));
          const Colour c = fromArgb(img.at(ix, iy));
          // Colours are weighted by their alpha so clear points don't tint the average. One opaque
          // red point among three clear ones gives pure red at alpha 0.25.
          sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
        }
      if (sum.a > 0) p.blend(x0 + x, y0 + y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4}, 1);
    }
  // The origin is in source pixels, so it shrinks with the picture before the cross is placed.
  const float cx = float(x0) + float(s.xorig) * fit, cy = float(y0) + float(s.yorig) * fit;
  p.fill(segment({cx - 4, cy}, {cx + 4, cy}, 0.7f), Colour{1, 0.1f, 0.1f, 1});
  p.fill(segment({cx, cy - 4}, {cx, cy + 4}, 0.7f), Colour{1, 0.1f, 0.1f, 1});
  // Drops the four-character spr_ prefix. The frame number is added only to sprites with several
  // frames, and the loop below trims the caption from its end, so on a long name the number goes
  // first.
  std::string name = s.name.substr(4);
  if (bank.info(t.spr).frames > 1) name += " " + std::to_string(t.frame);
  while (rt::pixelTextWidth(name, 1) > cell - 4) name.pop_back();
  rt::drawPixelText(p, name, float(ox + 2), float(oy + cell + 3), 1, Colour{1, 1, 1, 1});
}

Image sheet(const std::vector<Tile>& tiles) {
  // Rounds up so a part-filled last row gets its space: 51 tiles take 6 rows.
  const int rows = (int(tiles.size()) + columns - 1) / columns;
  Image img(columns * cell, rows * (cell + caption));
  for (uint32_t& px : img.pixels) px = 0xFF202024;
  Painter p(img);
  for (size_t i = 0; i < tiles.size(); ++i)
    drawTile(p, tiles[i], int(i % columns) * cell, int(i / columns) * (cell + caption));
  return img;
}

}  // namespace

TEST(SpriteSheet, WritesContactSheetOnRequest) {
  const char* out = std::getenv("HOTEL_SPRITE_SHEET");
  if (!out || !*out) GTEST_SKIP() << "set HOTEL_SPRITE_SHEET to a PNG path to write the sheet";
  registerGameSprites();
  std::vector<Tile> tiles;
  // Long animations show only their first four frames, which keeps one sprite from filling the
  // sheet.
  for (int i = 0; i < sprCount; ++i)
    for (int f = 0; f < std::min(rt::sprites().info(i).frames, maxFramesShown); ++f) tiles.push_back({i, f});
  const std::string path = out;
  ASSERT_TRUE(rt::savePng(sheet(tiles), path));
  // The pages share the whole sheet's name without its ending. A path that doesn't end in .png is
  // used whole as the stem.
  const std::string stem = path.size() > 4 && path.ends_with(".png") ? path.substr(0, path.size() - 4) : path;
  for (size_t at = 0, page = 1; at < tiles.size(); at += perPage, ++page) {
    // The last page takes what is left: 120 tiles make pages of 50, 50 and 20.
    const std::vector<Tile> part(tiles.begin() + long(at),
                                 tiles.begin() + long(std::min(tiles.size(), at + perPage)));
    ASSERT_TRUE(rt::savePng(sheet(part), stem + "-" + std::to_string(page) + ".png"));
  }
}
