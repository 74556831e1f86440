// Fonts: measuring by the face a handle points at, and the default font of the drawing state.
#include "runtime/draw/fonts.h"

#include <gtest/gtest.h>

#include "runtime/draw/draw.h"
#include "runtime/draw/recording_canvas.h"
#include "runtime/draw/view.h"

namespace {

constexpr rt::FontFace smallFace{"small", "DejaVuSans-Bold.ttf", 10},
    largeFace{"large", "DejaVuSans-Bold.ttf", 40};
constexpr rt::Font small{smallFace}, large{largeFace};

// The default font of the process for one test.
class DefaultFont {
 public:
  explicit DefaultFont(rt::Font f) : kept_(rt::defaultFont()) { rt::setDefaultFont(f); }
  ~DefaultFont() { rt::setDefaultFont(kept_); }

 private:
  rt::Font kept_;
};

}  // namespace

TEST(Fonts, MeasuresByTheFaceAndTheEmptyFontHasNoSize) {
  EXPECT_EQ(&rt::fontFace(large), &largeFace);
  EXPECT_DOUBLE_EQ(rt::textWidth(large, "HH\nH"), 4 * rt::textWidth(small, "HH"));
  EXPECT_GT(rt::lineHeight(large), 40);
  EXPECT_EQ(rt::fontFace(rt::Font{}).size, 0);
  EXPECT_EQ(rt::textWidth(rt::Font{}, "HH"), 0);
  EXPECT_NE(small, large);
  EXPECT_EQ(small, rt::Font{smallFace});
}

TEST(Fonts, TextBeforeAnyFontIsPickedUsesTheDefaultFont) {
  DefaultFont chosen(large);
  rt::RecordingCanvas c;
  rt::Draw d{c};
  c.beginFrame(rt::View{});
  EXPECT_EQ(d.font(), large);
  d.text(0, 0, "a");
  d.setFont(small);
  d.text(0, 0, "b");
  ASSERT_EQ(c.texts.size(), 2u);
  EXPECT_EQ(c.texts[0].font, large);
  EXPECT_EQ(c.texts[1].font, small);
}
