// The sprite bank: numbering, art overrides from PNG files, and pictures from look painters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/draw/painter.h"
#include "runtime/draw/pixel_font.h"
#include "runtime/draw/png_file.h"
#include "runtime/draw/sprite_bank.h"
#include "runtime/image_checks.h"

using namespace rt;

namespace {

// Two looks for the tests: 0 fills the picture with the sprite's colour, 1 paints the frame
// it was asked for as that many pixels of the first row.
enum TestLook { filled, frameCount };

// A look number is an index into this list, so the order must follow TestLook: entry 0 is filled,
// entry 1 is frameCount.
std::vector<LookPainter> testLooks() {
  return {[](paint::Painter& p, const SpriteInfo& info, int) {
            p.fill(paint::roundBox(0, 0, float(p.width()), float(p.height()), 0),
                   paint::fromArgb(info.colour));
          },
          [](paint::Painter& p, const SpriteInfo&, int frame) {
            // Counting opaque pixels reads back the frame number the painter received: frame 3
            // lights x 0, 1 and 2, and frame 0 leaves the picture clear.
            for (int x = 0; x < frame; ++x) p.blend(x, 0, {1, 1, 1, 1}, 1);
          }};
}

// The values go by position, so a change to the order of SpriteInfo's fields must be matched here
// and in the spr_flat case below.
SpriteInfo sprite(std::string name, int look, int w = 96, int h = 96, int frames = 1) {
  return {std::move(name), w, h, w / 2.0, h / 2.0, frames, look, 0xFF3A8EE6, 0xFFF2B62B, ""};
}

using image_checks::difference;
using image_checks::opaquePixels;

// Owns a fresh folder and deletes it with its contents at the end of the scope. Tests declare it
// before the bank, so the folder outlives the bank that reads from it.
class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the unique ending over the six X's in place, so it needs a writable string
    // and not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "sprites-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

TEST(SpriteBank, NumbersByNameAndKeepsTheFirstDefinition) {
  SpriteBank bank;
  const int a = bank.add(sprite("spr_a", filled, 40, 20));
  const int b = bank.add(sprite("spr_b", frameCount));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(bank.find("spr_b"), b);
  EXPECT_EQ(bank.find("spr_missing"), -1);

  // Adding a known name returns its existing number and drops the new size and look: the width
  // stays 40, not 300.
  EXPECT_EQ(bank.add(sprite("spr_a", frameCount, 300, 300)), a);
  EXPECT_EQ(bank.size(), 2);
  EXPECT_EQ(bank.info(a).width, 40);
  EXPECT_EQ(bank.info(a).look, filled);

  // Unknown numbers answer harmlessly instead of reading past the table.
  EXPECT_FALSE(bank.valid(7));
  EXPECT_EQ(bank.frameImage(7, 0).width, 0);
  EXPECT_EQ(bank.frameImage(-1, 0).width, 0);
  // Even an unknown number yields a record with one frame, so taking a frame number modulo frames
  // cannot divide by zero.
  EXPECT_EQ(bank.info(-4).frames, 1);
}

TEST(SpriteBank, DegenerateSizesAndFramesAreMadeUsable) {
  SpriteBank bank;
  // Width 0, height -5 and frame count 0 are each raised to 1. With a single frame, asking for
  // frame 3 wraps to frame 0.
  const int s = bank.add({"spr_flat", 0, -5, 0, 0, 0, filled, 0xFF00FF00, 0xFF000000, ""});
  EXPECT_EQ(bank.info(s).width, 1);
  EXPECT_EQ(bank.info(s).height, 1);
  EXPECT_EQ(bank.info(s).frames, 1);
  EXPECT_EQ(bank.frameImage(s, 3).width, 1);
}

TEST(SpriteBank, FramesWrapAndAreMadeOnce) {
  SpriteBank bank;
  // A folder that does not exist rules out any PNG override.
  bank.setAssetDir("/nonexistent");
  const int s = bank.add(sprite("spr_glow", filled, 64, 64, 4));
  const Image& first = bank.frameImage(s, 1);
  // Addresses are compared, not pixels: the same address shows that the picture was made once and
  // kept.
  EXPECT_EQ(&first, &bank.frameImage(s, 1));
  EXPECT_EQ(&bank.frameImage(s, 5), &first);   // 5 mod 4
  EXPECT_EQ(&bank.frameImage(s, -3), &first);  // -3 mod 4
  EXPECT_EQ(first.width, 64);
  EXPECT_EQ(first.height, 64);
}

TEST(SpriteBank, PngOverrideReplacesTheArtFrameByFrame) {
  TempDir dir;
  // Two frames side by side: red, then blue.
  Image sheet(20, 10);
  // Pixels are ARGB. Columns 0 to 9 are opaque red and columns 10 to 19 are blue at alpha 0x80, so
  // each 10 by 10 half makes one frame.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) sheet.at(x, y) = x < 10 ? 0xFFFF0000 : 0x800000FF;
  ASSERT_TRUE(savePng(sheet, dir.path() + "/spr_override.png"));

  SpriteBank bank;
  bank.setLooks(testLooks());
  bank.setAssetDir(dir.path());
  const int s = bank.add(sprite("spr_override", filled, 10, 10, 2));
  const int plain = bank.add(sprite("spr_plain", filled, 10, 10));
  // This reference is still read after two more pictures are made, so the bank must not move a
  // picture it has handed out.
  const Image& red = bank.frameImage(s, 0);
  const Image& blue = bank.frameImage(s, 1);
  ASSERT_EQ(red.width, 10);
  ASSERT_EQ(blue.height, 10);
  for (uint32_t px : red.pixels) EXPECT_EQ(px, 0xFFFF0000);
  for (uint32_t px : blue.pixels) EXPECT_EQ(px, 0x800000FF);  // alpha survives the round trip
  // Overrides go by sprite name. No spr_plain.png exists, so that sprite is painted in its own
  // colour and must differ clearly from the red frame.
  EXPECT_GT(difference(bank.frameImage(plain, 0), red), 0.5);
}

TEST(SpriteBank, UnreadableOverrideFallsBackToPaintedLook) {
  TempDir dir;
  std::FILE* f = std::fopen((dir.path() + "/spr_broken.png").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("not a picture", f);
  std::fclose(f);
  SpriteBank bank;
  bank.setLooks(testLooks());
  bank.setAssetDir(dir.path());
  const int s = bank.add(sprite("spr_broken", filled, 32, 32));
  // A filled 32 by 32 picture has 1024 pixels, so more than 200 opaque ones show that the look was
  // painted and the picture not left clear.
  EXPECT_GT(opaquePixels(bank.frameImage(s, 0)), 200);
}

TEST(SpriteBank, LookPaintersDrawTheWrappedFrameAndUnknownLooksStayClear) {
  SpriteBank bank;
  bank.setLooks(testLooks());
  bank.setAssetDir("/nonexistent");
  const int counted = bank.add(sprite("spr_counted", frameCount, 8, 2, 4));
  EXPECT_EQ(opaquePixels(bank.frameImage(counted, 3)), 3);
  EXPECT_EQ(opaquePixels(bank.painted(bank.info(counted), 6)), 2);   // 6 mod 4
  EXPECT_EQ(opaquePixels(bank.painted(bank.info(counted), -1)), 3);  // -1 mod 4
  // testLooks has entries 0 and 1, so 2 is the first index past the end. It, a negative number and
  // noLook all give a clear picture of the right size.
  for (const int look : {noLook, 2, -7}) {
    SCOPED_TRACE(look);
    const Image img = bank.painted(sprite("spr_clear", look, 12, 6), 0);
    EXPECT_EQ(img.width, 12);
    EXPECT_EQ(img.height, 6);
    EXPECT_EQ(opaquePixels(img), 0);
  }
}

TEST(PixelFont, GlyphsStandUprightAndLeftToRight) {
  Image img(12, 7);
  paint::Painter p(img);
  drawPixelText(p, "L1", 0, 0, 1, {1, 1, 1, 1});
  // Alpha is the top byte of a pixel. Above 200 of 255 counts as lit, so faint edge coverage does
  // not pass.
  auto lit = [&](int x, int y) { return (img.at(x, y) >> 24) > 200; };
  // "L": the left column and the bottom row.
  for (int y = 0; y < 7; ++y) EXPECT_TRUE(lit(0, y));
  for (int x = 0; x < 5; ++x) EXPECT_TRUE(lit(x, 6));
  // The top right corner tells orientation: an "L" drawn upside down or mirrored would light it.
  EXPECT_FALSE(lit(4, 0));
  // "1" starts one advance later: its foot spans x 7..9.
  EXPECT_TRUE(lit(8, 0));
  EXPECT_TRUE(lit(7, 6) && lit(9, 6));
  // Column 5 is the gap: a glyph is 5 wide and the advance is 6.
  EXPECT_FALSE(lit(5, 6));
  // Two glyphs of 5 and one gap of 1 make 11, times scale 2 gives 22. No gap is counted after the
  // last glyph.
  EXPECT_FLOAT_EQ(pixelTextWidth("L1", 2), 22);
}
