// The sprite bank: numbering, art overrides from PNG files, and generated placeholders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "runtime/draw/painter.h"
#include "runtime/draw/pixel_font.h"
#include "runtime/draw/png_file.h"
#include "runtime/draw/sprite_bank.h"

using namespace rt;

namespace {

constexpr Look allLooks[] = {
    Look::panel, Look::button, Look::icon,  Look::coin,  Look::gem,    Look::star,  Look::floor,  Look::wall,
    Look::roof,  Look::sky,    Look::cloud, Look::person, Look::chest, Look::bar,   Look::flash,  Look::ray,
    Look::arrow, Look::plate,  Look::bolt,  Look::dark,  Look::text,   Look::pillar, Look::card,  Look::cross,
    Look::bird,  Look::lock,   Look::tick,  Look::crown, Look::heart,  Look::hammer, Look::cup,   Look::medal,
    Look::piggy};

SpriteInfo sprite(std::string name, Look look, int w = 96, int h = 96, int frames = 1, std::string label = "") {
  return {std::move(name), w, h, w / 2.0, h / 2.0, frames, look, 0xFF3A8EE6, 0xFFF2B62B, std::move(label)};
}

int opaquePixels(const Image& img) {
  int n = 0;
  for (uint32_t px : img.pixels) n += (px >> 24) > 32;
  return n;
}

// Share of pixels that differ clearly between two pictures of one size.
double difference(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return 1;
  int n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    int most = 0;
    for (int shift : {0, 8, 16, 24}) most = std::max(most, std::abs(int(a.pixels[i] >> shift & 255) - int(b.pixels[i] >> shift & 255)));
    n += most > 40;
  }
  return double(n) / double(a.pixels.size());
}

class TempDir {
 public:
  TempDir() {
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
  const int a = bank.add(sprite("spr_a", Look::panel, 40, 20));
  const int b = bank.add(sprite("spr_b", Look::coin));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(bank.find("spr_b"), b);
  EXPECT_EQ(bank.find("spr_missing"), -1);

  EXPECT_EQ(bank.add(sprite("spr_a", Look::star, 300, 300)), a);
  EXPECT_EQ(bank.size(), 2);
  EXPECT_EQ(bank.info(a).width, 40);
  EXPECT_EQ(bank.info(a).look, Look::panel);

  // Unknown numbers answer harmlessly instead of reading past the table.
  EXPECT_FALSE(bank.valid(7));
  EXPECT_EQ(bank.frameImage(7, 0).width, 0);
  EXPECT_EQ(bank.frameImage(-1, 0).width, 0);
  EXPECT_EQ(bank.info(-4).frames, 1);
}

TEST(SpriteBank, DegenerateSizesAndFramesAreMadeUsable) {
  SpriteBank bank;
  const int s = bank.add({"spr_flat", 0, -5, 0, 0, 0, Look::bar, 0xFF00FF00, 0xFF000000, ""});
  EXPECT_EQ(bank.info(s).width, 1);
  EXPECT_EQ(bank.info(s).height, 1);
  EXPECT_EQ(bank.info(s).frames, 1);
  EXPECT_EQ(bank.frameImage(s, 3).width, 1);
}

TEST(SpriteBank, FramesWrapAndAreMadeOnce) {
  SpriteBank bank;
  bank.setAssetDir("/nonexistent");
  const int s = bank.add(sprite("spr_glow", Look::flash, 64, 64, 4));
  const Image& first = bank.frameImage(s, 1);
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
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) sheet.at(x, y) = x < 10 ? 0xFFFF0000 : 0x800000FF;
  ASSERT_TRUE(savePng(sheet, dir.path() + "/spr_override.png"));

  SpriteBank bank;
  bank.setAssetDir(dir.path());
  const int s = bank.add(sprite("spr_override", Look::panel, 10, 10, 2));
  const int plain = bank.add(sprite("spr_plain", Look::panel, 10, 10));
  const Image& red = bank.frameImage(s, 0);
  const Image& blue = bank.frameImage(s, 1);
  ASSERT_EQ(red.width, 10);
  ASSERT_EQ(blue.height, 10);
  for (uint32_t px : red.pixels) EXPECT_EQ(px, 0xFFFF0000);
  for (uint32_t px : blue.pixels) EXPECT_EQ(px, 0x800000FF);  // alpha survives the round trip
  EXPECT_GT(difference(bank.frameImage(plain, 0), red), 0.5);
}

TEST(SpriteBank, UnreadableOverrideFallsBackToPlaceholder) {
  TempDir dir;
  std::FILE* f = std::fopen((dir.path() + "/spr_broken.png").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("not a picture", f);
  std::fclose(f);
  SpriteBank bank;
  bank.setAssetDir(dir.path());
  const int s = bank.add(sprite("spr_broken", Look::coin, 32, 32));
  EXPECT_GT(opaquePixels(bank.frameImage(s, 0)), 200);
}

TEST(Placeholder, EveryLookDrawsSomethingOfItsOwn) {
  std::vector<Image> pictures;
  for (Look look : allLooks) {
    const Image img = renderPlaceholder(sprite("spr_look", look, 96, 96, 1, "AB"), 0);
    SCOPED_TRACE(int(look));
    ASSERT_EQ(img.width, 96);
    ASSERT_EQ(img.height, 96);
    EXPECT_GT(opaquePixels(img), 96 * 96 / 20);
    std::set<uint32_t> colours(img.pixels.begin(), img.pixels.end());
    EXPECT_GT(colours.size(), 8u) << "a flat block is no picture";
    pictures.push_back(img);
  }
  for (size_t i = 0; i < pictures.size(); ++i)
    for (size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_GT(difference(pictures[i], pictures[j]), 0.03) << "looks " << i << " and " << j << " are alike";
}

TEST(Placeholder, FramesOfOneSpriteDiffer) {
  // Guests change colour, effects pulse or turn, tier plates change metal, floors their emblem.
  for (Look look : {Look::person, Look::flash, Look::ray, Look::plate, Look::floor, Look::bolt, Look::coin, Look::bird}) {
    const SpriteInfo info = sprite("spr_anim", look, 120, 120, 6, "");
    SCOPED_TRACE(int(look));
    EXPECT_GT(difference(renderPlaceholder(info, 0), renderPlaceholder(info, 1)), 0.01);
  }
}

TEST(Placeholder, LabelsShowAndFollowTheFrame) {
  const SpriteInfo plain = sprite("spr_p", Look::button, 160, 60);
  const SpriteInfo labelled = sprite("spr_p", Look::button, 160, 60, 3, "GO|STOP|{n}");
  EXPECT_GT(difference(renderPlaceholder(plain, 0), renderPlaceholder(labelled, 0)), 0.02);
  // A label list gives frame 0 its first part.
  const SpriteInfo cycling = sprite("spr_q", Look::plate, 160, 60, 1, "A|B");
  EXPECT_EQ(renderPlaceholder(cycling, 0).pixels, renderPlaceholder(sprite("spr_q", Look::plate, 160, 60, 1, "A"), 0).pixels);
  // A label far too long for its picture is shrunk and clipped, never drawn outside.
  const Image tiny = renderPlaceholder(sprite("spr_t", Look::text, 8, 6, 1, "A VERY LONG LABEL INDEED"), 0);
  EXPECT_EQ(tiny.pixels.size(), 48u);
}

TEST(Placeholder, EmblemIsNamedAtTheLabelsEndAndDrawnNotWritten) {
  struct Case {
    const char* label;
    Emblem emblem;
  };
  for (const Case& c : {Case{"COFFEE", Emblem::none}, Case{"COFFEE#mug", Emblem::mug}, Case{"A|B#dice", Emblem::dice},
                        Case{"GYM#dumbell", Emblem::unknown}, Case{"#note", Emblem::note}}) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(labelEmblem(c.label), c.emblem);
  }
  // The name after '#' never shows as text, even on looks that carry no emblem.
  EXPECT_EQ(renderPlaceholder(sprite("spr_b", Look::button, 160, 60, 1, "GO#mug"), 0).pixels,
            renderPlaceholder(sprite("spr_b", Look::button, 160, 60, 1, "GO"), 0).pixels);
  // Floors alike but for their emblem look different: each business shows its own sign.
  std::vector<Image> floors;
  for (const char* label : {"SHOP#mug", "SHOP#burger", "SHOP#shirt", "SHOP#dumbbell", "SHOP#screen", "SHOP#gem", "SHOP#note", "SHOP#dice"})
    floors.push_back(renderPlaceholder(sprite("spr_floor", Look::floor, 590, 214, 1, label), 0));
  for (size_t i = 0; i < floors.size(); ++i)
    for (size_t j = i + 1; j < floors.size(); ++j) EXPECT_GT(difference(floors[i], floors[j]), 0.005) << "emblems " << i << " and " << j;
}

TEST(PixelFont, GlyphsStandUprightAndLeftToRight) {
  Image img(12, 7);
  paint::Painter p(img);
  drawPixelText(p, "L1", 0, 0, 1, {1, 1, 1, 1});
  auto lit = [&](int x, int y) { return (img.at(x, y) >> 24) > 200; };
  // "L": the left column and the bottom row.
  for (int y = 0; y < 7; ++y) EXPECT_TRUE(lit(0, y));
  for (int x = 0; x < 5; ++x) EXPECT_TRUE(lit(x, 6));
  EXPECT_FALSE(lit(4, 0));
  // "1" starts one advance later: its foot spans x 7..9.
  EXPECT_TRUE(lit(8, 0));
  EXPECT_TRUE(lit(7, 6) && lit(9, 6));
  EXPECT_FALSE(lit(5, 6));
  EXPECT_FLOAT_EQ(pixelTextWidth("L1", 2), 22);
}
