// The SDL canvas drawn into a software surface: no display needed.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "runtime/draw/sprite_bank.h"
#include "runtime/draw/view.h"
#include "runtime/sdl/screenshot.h"

namespace {

namespace fs = std::filesystem;

// Draws through the SDL canvas into an off-screen target and reads single pixels back. The suite
// writes one small picture and loads it once for its tests; SetUp() then begins a cleared frame
// for each of them. A test that changes the view or needs a clean picture has to call beginFrame()
// again. Positions are given in design points and halved to find the pixel. The text cache tests
// use a small renderer of their own, with room for two captions.
constexpr uint32_t black = 0xFF000000, red = 0xFFFF0000, blue = 0xFF0000FF;
// Game colours keep red in the low byte and blue in the third, 255 << 16 = 16711680. The pixel
// values above are the other way round with alpha on top, so the two sets must not be mixed.
constexpr int gameRed = 255, gameBlue = 16711680, gameWhite = 16777215;
constexpr rt::FontFace letteringFace{"lettering", "DejaVuSans-Bold.ttf", 23};
constexpr rt::FontFace bigLetteringFace{"bigLettering", "DejaVuSans-Bold.ttf", 27};
constexpr rt::Font lettering{letteringFace}, bigLettering{bigLetteringFace};

uint8_t redOf(uint32_t p) { return uint8_t(p >> 16); }
uint8_t greenOf(uint32_t p) { return uint8_t(p >> 8); }
uint8_t blueOf(uint32_t p) { return uint8_t(p); }

// A half-scale target (360 x 640 for the 720 x 1280 design space) and a test sprite,
// 8 x 4 pixels, red on the left half and blue on the right, origin at its top-left.
class SdlCanvasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    artDir = fs::temp_directory_path() / ("sdl_canvas_test_" + std::to_string(::getpid()));
    fs::create_directories(artDir);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    // The pitch is the length of a row in bytes and may include padding, so rows are found through
    // it and not through the width.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x)
        static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = x < 4 ? red : blue;
    IMG_SavePNG(s, (artDir / "spr_sdlTestHalves.png").c_str());
    SDL_FreeSurface(s);
    rt::sprites().setAssetDir(artDir.string());
    rt::SpriteInfo info;
    info.name = "spr_sdlTestHalves";
    info.width = 8;
    info.height = 4;
    info.xorig = 0;
    info.yorig = 0;
    halves = rt::sprites().add(info);
    rt::sprites().frameImage(halves, 0);  // loaded now, while the folder is set
    // The sprite bank is reached through one shared function, so the folder is set back for
    // whatever uses it next.
    rt::sprites().setAssetDir("assets/sprites");
  }
  static void TearDownTestSuite() { fs::remove_all(artDir); }

  void SetUp() override { canvas().beginFrame(view); }
  rt::Canvas& canvas() { return target.canvas(); }
  rt::SdlCanvas& sdl() { return static_cast<rt::SdlCanvas&>(target.canvas()); }
  // Design point -> the pixel under it.
  uint32_t at(double x, double y) { return target.pixel(int(x / 2), int(y / 2)); }

  static inline fs::path artDir;
  static inline int halves = -1;
  rt::ScreenshotTarget target{360, 640};
  rt::View view;
};

TEST_F(SdlCanvasTest, TargetWorksWithoutDisplay) {
  ASSERT_TRUE(target.ok());
  EXPECT_EQ(at(10, 10), black);  // cleared to black
}

TEST_F(SdlCanvasTest, RectFillsItsBoxInTheGamesColourOrder) {
  canvas().rect(100, 100, 300, 300, gameRed, 1);
  canvas().rect(400, 100, 600, 300, gameBlue, 1);
  EXPECT_EQ(at(200, 200), red);
  EXPECT_EQ(at(500, 200), blue);
  EXPECT_EQ(at(90, 200), black);
  EXPECT_EQ(at(200, 310), black);
}

TEST_F(SdlCanvasTest, RectBlendsByAlpha) {
  canvas().rect(0, 0, 720, 1280, gameWhite, 1);
  canvas().rect(0, 0, 720, 1280, 0, 0.5);
  // Half of 255 is 127.5, and renderers may round it either way.
  EXPECT_NEAR(redOf(at(360, 640)), 128, 2);
}

TEST_F(SdlCanvasTest, ViewAndShakeMoveWhatIsDrawn) {
  view.shakeX = 100;
  view.shakeY = -40;
  // SetUp() began the frame with an unshaken view, so it has to begin again for the new shake to
  // count.
  canvas().beginFrame(view);
  // The shake is subtracted: (100, -40) lands on (0, 0). The box is 40 points wide, 20 pixels, so
  // pixel 2 lies inside it and pixel 30 outside.
  canvas().rect(100, -40, 140, 0, gameRed, 1);  // now at the top-left corner of the target
  EXPECT_EQ(target.pixel(2, 2), red);
  EXPECT_EQ(target.pixel(30, 2), black);
  EXPECT_EQ(target.pixel(2, 30), black);
}

TEST_F(SdlCanvasTest, SpriteDrawsAroundOriginScaledAndMirrored) {
  // 8 x 4 scaled 10 times: 80 x 40 design points.
  canvas().sprite(halves, 0, 100, 100, 10, 10, 0, gameWhite, 1, false);
  // Red covers the first four columns, x 100 to 140, and blue the next four, 140 to 180.
  EXPECT_EQ(at(110, 120), red);
  EXPECT_EQ(at(170, 120), blue);
  EXPECT_EQ(at(90, 120), black);
  // Mirrored: the picture lies left of the origin, red still next to it.
  canvas().sprite(halves, 0, 500, 300, -10, 10, 0, gameWhite, 1, false);
  // With a negative scale the columns run leftwards from 500: red from 500 to 460, blue from 460
  // to 420.
  EXPECT_EQ(at(490, 320), red);
  EXPECT_EQ(at(430, 320), blue);
  EXPECT_EQ(at(510, 320), black);
  // Upside down: above the origin.
  canvas().sprite(halves, 0, 100, 600, 10, -10, 0, gameWhite, 1, false);
  EXPECT_EQ(at(110, 590), red);
  EXPECT_EQ(at(110, 610), black);
}

TEST_F(SdlCanvasTest, SpriteTurnsCounterclockwiseAroundOrigin) {
  canvas().sprite(halves, 0, 300, 600, 10, 10, 90, gameWhite, 1, false);
  // The picture's right now points up the screen.
  EXPECT_EQ(at(320, 590), red);
  // After the turn the box spans x 300 to 340 and y 600 up to 520. The red half is the 40 points
  // next to the origin and the blue half the 40 above it.
  EXPECT_EQ(at(320, 530), blue);
  EXPECT_EQ(at(340, 620), black);
}

TEST_F(SdlCanvasTest, BlendTintsAndAlphaFades) {
  canvas().sprite(halves, 0, 100, 100, 10, 10, 0, gameBlue, 1, false);
  // The tint multiplies each channel, and pure blue has no red to let through.
  EXPECT_EQ(at(110, 120), black);  // red through a blue tint
  EXPECT_EQ(at(170, 120), blue);
  canvas().sprite(halves, 0, 100, 300, 10, 10, 0, gameWhite, 0.5, false);
  EXPECT_NEAR(redOf(at(110, 320)), 128, 2);
}

TEST_F(SdlCanvasTest, AdditiveBrightensWhatIsBelow) {
  constexpr int grey = 0x404040;
  canvas().rect(0, 0, 720, 1280, grey, 1);
  canvas().sprite(halves, 0, 100, 100, 10, 10, 0, gameWhite, 1, true);
  canvas().sprite(halves, 0, 100, 300, 10, 10, 0, gameWhite, 1, false);
  const uint32_t added = at(110, 120), covered = at(110, 320);
  // The red sum, 0x40 + 0xFF, is more than a channel holds and must stop at 255 rather than wrap
  // round to a dark value.
  EXPECT_EQ(redOf(added), 255);
  EXPECT_EQ(greenOf(added), 0x40);  // the grey below shows through
  EXPECT_EQ(greenOf(covered), 0);
  EXPECT_EQ(blueOf(at(170, 120)), 255);
  EXPECT_EQ(redOf(at(170, 120)), 0x40);
}

TEST_F(SdlCanvasTest, StretchedSpriteFillsItsBox) {
  canvas().spriteStretched(halves, 0, 50, 1200, 400, 40, gameWhite, 1);
  // Eight columns over 400 points make 50 points each, so the colours meet at x 250 and the box
  // ends at 450.
  EXPECT_EQ(at(60, 1220), red);
  EXPECT_EQ(at(440, 1220), blue);
  EXPECT_EQ(at(460, 1220), black);
  canvas().spriteStretched(halves, 0, 50, 1000, 0, 40, gameWhite, 1);  // an empty bar
  EXPECT_EQ(at(50, 1020), black);
}

TEST_F(SdlCanvasTest, SpritePartShowsOnlyThatPart) {
  canvas().spritePart(halves, 0, 0, 0, 4, 4, 100, 100, 10, 10, gameWhite, 1);
  // Four source columns at scale 10 fill x 100 to 140. Blue starts at column 4, so none of it may
  // show at 150.
  EXPECT_EQ(at(130, 120), red);
  EXPECT_EQ(at(150, 120), black);
  // A part reaching past the picture draws only what is inside, where it belongs.
  canvas().spritePart(halves, 0, 6, 0, 10, 4, 100, 300, 10, 10, gameWhite, 1);
  // Columns 6 to 15 are asked for, but only 6 and 7 exist. They fill x 100 to 120, and the rest is
  // left empty instead of stretching the two columns over it.
  EXPECT_EQ(at(110, 320), blue);
  EXPECT_EQ(at(130, 320), black);
}

TEST_F(SdlCanvasTest, UnknownSpriteDrawsNothing) {
  canvas().sprite(-4, 0, 100, 100, 1, 1, 0, gameWhite, 1, false);
  canvas().sprite(999999, 0, 100, 100, 1, 1, 0, gameWhite, 1, false);
  EXPECT_EQ(at(100, 100), black);
}

// The box of lit pixels, in target pixels.
struct Box {
  // The sides start beyond any pixel, so the first lit one sets all four. Until then right stays
  // at -1, which is what empty() tests.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};
// Looks at red only, so the text has to be white or red to be found. The threshold of 100 leaves
// out the faintest edge pixels.
Box litBox(rt::ScreenshotTarget& t) {
  Box b;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x)
      if (redOf(t.pixel(x, y)) > 100) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

TEST_F(SdlCanvasTest, TextAlignsAroundXWithItsTopAtY) {
  struct Case {
    rt::HAlign align;
    bool leftOfX, rightOfX;
  };
  for (const Case& c : {Case{rt::HAlign::left, false, true}, Case{rt::HAlign::center, true, true},
                        Case{rt::HAlign::right, true, false}}) {
    // Clears the text of the previous alignment, which would otherwise widen the box.
    canvas().beginFrame(view);
    canvas().text(360, 600, "Level 1,500", bigLettering, c.align, gameWhite, 1);
    const Box b = litBox(target);
    ASSERT_FALSE(b.empty());
    // x 360 is pixel 180; the two pixels either way allow for blank space beside a glyph and soft
    // edges.
    EXPECT_EQ(b.left < 178, c.leftOfX) << int(c.align);
    EXPECT_EQ(b.right > 182, c.rightOfX) << int(c.align);
    // y 600 is pixel 300. Up to ten pixels may stay blank, because capitals begin somewhat below
    // the top of their line.
    EXPECT_GE(b.top, 300);
    EXPECT_LT(b.top, 310);
  }
}

TEST_F(SdlCanvasTest, NewlineBreaksLinesAndHashIsShown) {
  auto heightOf = [&](const std::string& s) {
    canvas().beginFrame(view);
    canvas().text(100, 100, s, bigLettering, rt::HAlign::left, gameRed, 1);
    const Box b = litBox(target);
    return b.empty() ? 0 : b.bottom - b.top;
  };
  const int one = heightOf("HH");
  // A second line adds a full line step to the height, well over half a letter, so the factor 1.5
  // tells the cases apart without knowing the font's exact spacing.
  EXPECT_GT(heightOf("HH\nHH"), one * 3 / 2);
  EXPECT_EQ(heightOf("H#H"), one);
}

TEST_F(SdlCanvasTest, TextCacheKeepsOneTexturePerCaption) {
  rt::TextCache& cache = sdl().textCache();
  const SDL_Texture* first = cache.get(lettering, "Level 1").lines.at(0).texture;
  ASSERT_NE(first, nullptr);
  // Drawn in black and faded, yet the same texture must serve: colour and alpha are not part of
  // what identifies a caption. A text that fades would otherwise fill the cache with copies.
  for (int i = 0; i < 10; ++i) canvas().text(100, 100, "Level 1", lettering, rt::HAlign::left, 0, 0.3);
  EXPECT_EQ(cache.get(lettering, "Level 1").lines.at(0).texture, first);
  EXPECT_NE(cache.get(bigLettering, "Level 1").lines.at(0).texture, first);
  // One caption in two fonts makes two entries, and the ten drawings added none.
  EXPECT_EQ(cache.size(), 2u);
}

// A text cache on its own software renderer.
class TextCacheTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Textures belong to their renderer, so the cache that holds them goes first. The renderer
    // draws into the surface and has to go before it.
    cache.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  // Room for two captions, so a third one forces a choice. Declared after the renderer because it
  // is built from it.
  std::unique_ptr<rt::TextCache> cache = std::make_unique<rt::TextCache>(renderer, 2);
  const SDL_Texture* texture(const std::string& s) { return cache->get(lettering, s).lines.at(0).texture; }
};

TEST_F(TextCacheTest, DropsTheLeastRecentlyUsedCaption) {
  const SDL_Texture* a = texture("A");
  texture("B");
  EXPECT_EQ(texture("A"), a);  // A is now the most recent
  texture("C");                // so B goes
  EXPECT_EQ(cache->size(), 2u);
  // Only A is asked for. Asking for B would render it again and push out another caption, so its
  // loss is read from A's survival and the unchanged size.
  EXPECT_EQ(texture("A"), a);
  EXPECT_EQ(cache->size(), 2u);
}

TEST_F(TextCacheTest, RendersAtThePixelSizeOfTheTarget) {
  const int w1 = cache->get(lettering, "Money").lines.at(0).w;
  cache->setScale(2);
  const int w2 = cache->get(lettering, "Money").lines.at(0).w;
  // The same caption asked for after the change must be rendered anew, not served at its old size.
  // Glyph widths are rounded to pixels, so twice the scale is not exactly twice the width.
  EXPECT_NEAR(w2, 2 * w1, 3);
}

TEST_F(TextCacheTest, TheEmptyFontRendersNothing) {
  EXPECT_TRUE(cache->get(rt::Font{}, "A").lines.empty());
  EXPECT_NE(texture("A"), nullptr);
}

TEST_F(TextCacheTest, EmptyLinesKeepTheirPlace) {
  const rt::RenderedText& t = cache->get(lettering, "\nA\n");
  // The newline at the start and the one at the end each leave a line without a texture. Dropping
  // the first would move A up by one line.
  ASSERT_EQ(t.lines.size(), 3u);
  EXPECT_EQ(t.lines[0].texture, nullptr);
  EXPECT_NE(t.lines[1].texture, nullptr);
  EXPECT_GT(t.lineSkip, 0);
}

TEST_F(SdlCanvasTest, SavesWhatWasDrawnAsPng) {
  canvas().rect(0, 0, 720, 640, gameRed, 1);
  const fs::path file = artDir / "shot.png";
  ASSERT_TRUE(target.savePng(file.string()));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 360);
  EXPECT_EQ(loaded->h, 640);
  // The loader picks a pixel format to suit the file, so the picture is converted before its
  // pixels are compared as 32-bit values.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  // Reads pixel (10, 10) through the row length in bytes. The red box ends at y 640, pixel row
  // 320, so row 600 below must still be black.
  EXPECT_EQ(static_cast<uint32_t*>(argb->pixels)[10 * argb->pitch / 4 + 10], red);
  EXPECT_EQ(static_cast<uint32_t*>(argb->pixels)[600 * argb->pitch / 4 + 10], black);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(loaded);
}

}  // namespace
