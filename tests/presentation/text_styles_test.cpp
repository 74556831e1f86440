/*
 * Pins down how caption styles and popup veils are built from plain draw calls. Each test draws
 * through a Draw bound to a recording canvas, then reads back the texts, rectangles and sprites in
 * drawing order. Beginning a frame empties the records, while font and alignment live on in the
 * Draw, so a loop can try several styles on one setup and check that none of them changed it.
 */
#include "presentation/text_styles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/recording_canvas.h"
#include "runtime/draw/view.h"

namespace {

constexpr rt::Colour black = rt::Colour::black, white = rt::Colour::white, red = rt::Colour::red,
                     yellow = rt::Colour::yellow;
// Shadow offsets are the styles' own for 64-point lettering, scaled to the font's size.
constexpr double atFont35 = 35.0 / 64;

class TextStyles : public ::testing::Test {
 protected:
  rt::RecordingCanvas c;
  // Holds on to c, which must therefore be declared first: members are constructed in the order of
  // their declaration.
  rt::Draw d{c};
  void SetUp() override {
    c.beginFrame(rt::View{});
    d.setFont(Font::font35);
    d.setHalign(rt::HAlign::center);
  }
  // Looks at the Draw's state after the call and at every recorded text, so a style that switched
  // fonts for one layer and then restored the old one would still be caught.
  void expectFontAndAlignKept() {
    EXPECT_EQ(d.font(), Font::font35);
    EXPECT_EQ(d.halign(), rt::HAlign::center);
    for (const auto& t : c.texts) {
      EXPECT_EQ(t.font, Font::font35);
      EXPECT_EQ(t.align, rt::HAlign::center);
    }
  }
};

TEST_F(TextStyles, OutlinedTextBreaksLinesAtHash) {
  draw_outline(d, 100, 200, "Not#enough");
  // One shadow, eight ring copies and the text itself make ten.
  ASSERT_EQ(c.texts.size(), 10u);
  for (const auto& t : c.texts) EXPECT_EQ(t.text, "Not\nenough");
}

TEST_F(TextStyles, ShadowedTextShowsHash) {
  drawSh2(d, 100, 200, "Not#enough", red);
  ASSERT_EQ(c.texts.size(), 2u);
  for (const auto& t : c.texts) EXPECT_EQ(t.text, "Not#enough");
}

struct OutlineCase {
  const char* name;
  void (*draw)(rt::Draw&, double, double, const std::string&);
  // Offsets are given for 64-point lettering; a test multiplies them by atFont35, so 8 becomes
  // 4.375 pixels.
  double shadowDx, shadowDy, shadowAlpha, outlineAlpha;
  rt::Colour colour;
};
// Fixes the colour so that draw_outline2 fits the same function pointer type as the two styles
// that take none.
void outline2Red(rt::Draw& d, double x, double y, const std::string& s) { draw_outline2(d, x, y, s, red); }

TEST_F(TextStyles, OutlinesDrawShadowRingThenTextAndLeaveTheTextColour) {
  const OutlineCase cases[] = {
      {"draw_outline", draw_outline, 8, 8, 0.3, 1, white},
      {"draw_outlineSoft", draw_outlineSoft, 0, 6, 0.3, 0.42, white},
      {"draw_outline2", outline2Red, 0, 5, 0.2, 1, red},
  };
  // The ring's offsets are whole pixels and, unlike the shadow's, are not scaled with the font.
  // Their order is part of the check.
  const double ring[8][2] = {{2, 2}, {-2, -2}, {0, 2}, {2, 0}, {0, -2}, {-2, 0}, {-2, 2}, {2, -2}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    c.beginFrame(rt::View{});
    // An odd colour and half alpha are left in the Draw beforehand, so a layer that inherited the
    // caller's settings would show up in the records.
    d.setColour({12345});
    d.setAlpha(0.5);
    k.draw(d, 100, 200, "Gold");
    ASSERT_EQ(c.texts.size(), 10u);
    EXPECT_DOUBLE_EQ(c.texts[0].x, 100 + k.shadowDx * atFont35);
    EXPECT_DOUBLE_EQ(c.texts[0].y, 200 + k.shadowDy * atFont35);
    EXPECT_EQ(c.texts[0].alpha, k.shadowAlpha);
    EXPECT_EQ(c.texts[0].colour, black.packed);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(c.texts[1 + i].x, 100 + ring[i][0]) << i;
      EXPECT_EQ(c.texts[1 + i].y, 200 + ring[i][1]) << i;
      EXPECT_EQ(c.texts[1 + i].alpha, k.outlineAlpha);
      EXPECT_EQ(c.texts[1 + i].colour, black.packed);
    }
    // The caption comes last, at the exact position asked for, so it lies over its ring and
    // shadow.
    EXPECT_EQ(c.texts[9].x, 100);
    EXPECT_EQ(c.texts[9].y, 200);
    EXPECT_EQ(c.texts[9].colour, k.colour.packed);
    EXPECT_EQ(c.texts[9].alpha, 1);
    EXPECT_EQ(d.colour(), k.colour);
    // The style ends at full alpha; it does not bring back the 0.5 set before the call.
    EXPECT_EQ(d.alpha(), 1);
    expectFontAndAlignKept();
  }
}

struct ShadowCase {
  const char* name;
  void (*draw)(rt::Draw&, double, double, const std::string&, rt::Colour);
  double dx, dy, alpha;
};

TEST_F(TextStyles, ShadowsSitBelowAndLeaveTheirColour) {
  // For drawSh2 the shadow moves by 3 x 35 / 64, about 1.64 pixels, to the left and down: from
  // (50, 60) to about (48.36, 61.64).
  const ShadowCase cases[] = {{"drawSh2", drawSh2, -3, 3, 0.2},
                              {"drawSh2X", drawSh2X, 0, 3, 0.4},
                              {"drawSh3", drawSh3, -1.5, 1.5, 0.3}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    c.beginFrame(rt::View{});
    k.draw(d, 50, 60, "12:00", yellow);
    ASSERT_EQ(c.texts.size(), 2u);
    EXPECT_DOUBLE_EQ(c.texts[0].x, 50 + k.dx * atFont35);
    EXPECT_DOUBLE_EQ(c.texts[0].y, 60 + k.dy * atFont35);
    EXPECT_EQ(c.texts[0].alpha, k.alpha);
    EXPECT_EQ(c.texts[0].colour, black.packed);
    EXPECT_EQ(c.texts[1].colour, yellow.packed);
    EXPECT_EQ(c.texts[1].alpha, 1);
    EXPECT_EQ(d.colour(), yellow);
    EXPECT_EQ(d.alpha(), 1);
    expectFontAndAlignKept();
  }
}

// A shadow further from its letters than their stroke and outline stands clear of them and
// reads as a second caption; at every size of ours it must touch the letters it shades.
TEST_F(TextStyles, EveryShadowTouchesItsCaptionAtEveryFontSize) {
  constexpr double outline = 2, strokeShare = 0.16;  // DejaVu Sans Bold's stems, in ems
  // Lambdas that capture nothing convert to plain function pointers, which lets styles with a
  // colour argument share the array with those without.
  void (*const styles[])(rt::Draw&, double, double, const std::string&) = {
      draw_outline,
      draw_outlineSoft,
      outline2Red,
      [](rt::Draw& d, double x, double y, const std::string& s) { drawSh2(d, x, y, s, red); },
      [](rt::Draw& d, double x, double y, const std::string& s) { drawSh2X(d, x, y, s, red); },
      [](rt::Draw& d, double x, double y, const std::string& s) { drawSh3(d, x, y, s, red); }};
  for (rt::Font f :
       {Font::font14, Font::font16, Font::font18, Font::font23, Font::font27, Font::font35, Font::font42}) {
    d.setFont(f);
    const double size = rt::fontFace(f).size;
    for (auto* style : styles) {
      c.beginFrame(rt::View{});
      style(d, 100, 200, "Gold");
      // The shadow is the first text each style draws, so the front record is the one to measure.
      const auto& shadow = c.texts.front();
      const double reach = std::max(std::abs(shadow.x - 100), std::abs(shadow.y - 200));
      // The limit grows with the font: 4.24 pixels at size 14 and 8.72 at size 42. For
      // draw_outline, whose offset of 8 is the largest, the reach is 1.75 and 5.25.
      EXPECT_LE(reach, outline + strokeShare * size) << rt::fontFace(f).name;
      EXPECT_GT(reach, 0) << rt::fontFace(f).name;
    }
  }
}

TEST_F(TextStyles, BlackFillLeavesBlackAtFullAlpha) {
  // Starts from red so that the black found afterwards can only come from the fill.
  d.setColour(red);
  draw_Black(d, 0.5);
  ASSERT_EQ(c.rects.size(), 1u);
  EXPECT_EQ(c.rects[0].alpha, 0.5);
  EXPECT_EQ(c.rects[0].x2, 720);
  EXPECT_EQ(c.rects[0].y2, 1280);
  EXPECT_EQ(d.colour(), black);
  EXPECT_EQ(d.alpha(), 1);
}

TEST_F(TextStyles, VeilScalesBothLayersByItsFactor) {
  PopupVeil(d, 0.1, veil::standard);
  ASSERT_EQ(c.rects.size(), 1u);
  // The factor multiplies each layer's own strength: 0.1 x 0.65 for the rectangle and 0.1 x 0.7
  // for the sprite. The tolerance absorbs floating-point rounding.
  EXPECT_NEAR(c.rects[0].alpha, 0.065, 1e-12);
  ASSERT_EQ(c.sprites.size(), 1u);
  EXPECT_EQ(c.sprites[0].spr, spr_intenseDark);
  EXPECT_EQ(c.sprites[0].x, 0);
  EXPECT_EQ(c.sprites[0].xs, 10);
  EXPECT_EQ(c.sprites[0].ys, 10);
  EXPECT_NEAR(c.sprites[0].alpha, 0.07, 1e-12);

  c.beginFrame(rt::View{});
  // This veil is the rectangle alone; the new frame has cleared the sprite recorded for the
  // standard one.
  PopupVeil(d, 1, veil::congratulations);
  EXPECT_EQ(c.rects.size(), 1u);
  EXPECT_TRUE(c.sprites.empty());
}

}  // namespace
