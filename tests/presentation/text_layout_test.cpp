// The gallery's reading of drawn texts: what it counts as a fault and what it lets pass.
#include "harness/text_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"

namespace {

constexpr rt::Colour white = rt::Colour::white, black = rt::Colour::black;

// One frame to draw and the verdict the layout and contrast checks should give on it. The name
// also becomes part of the test's name.
struct Scene {
  const char* name;
  std::function<void(rt::Draw&)> draw;
  const char* fault;             // a piece of the one fault expected; empty: the frame reads cleanly
  uint32_t behind = 0xFF202020;  // the picture without the texts, one colour
};

// The first word stays at x 100 and only the second moves: at 300 the two stand apart, at 130 they
// collide.
void twoWords(rt::Draw& d, double secondX) {
  d.setFont(Font::font27);
  drawSh2(d, 100, 300, "CASH", white);
  drawSh2(d, secondX, 300, "GEMS", white);
}

const Scene scenes[] = {
    {"TwoCaptionsApart", [](rt::Draw& d) { twoWords(d, 300); }, ""},
    {"TwoCaptionsOnEachOther", [](rt::Draw& d) { twoWords(d, 130); }, "\"CASH\" and \"GEMS\" overlap"},
    {"AnOutlineIsItsCaption",
     [](rt::Draw& d) {
       d.setFont(Font::font35);
       // The style draws the same words ten times, nearly on top of each other, and these copies
       // must count as one caption, not as overlapping texts.
       draw_outline(d, 200, 200, "WHILE YOU WERE AWAY");
     },
     ""},
    {"ACaptionUnderAPanelDrawnLaterIsNotSeen",
     [](rt::Draw& d) {
       // These two words would be a fault by themselves. The panel must come after them to hide
       // them, and its own caption after the panel to be seen.
       twoWords(d, 130);
       d.setColour(black);
       d.rect(0, 250, 720, 400);
       d.setFont(Font::font27);
       drawSh2(d, 100, 300, "PANEL", white);
     },
     ""},
    {"ACaptionPastTheScreensEdge",
     [](rt::Draw& d) {
       d.setFont(Font::font27);
       // The text starts at 680 and is 121 wide, so it would end at 801 on a screen 720 wide.
       drawSh2(d, 680, 300, "Inactive", white);
     },
     "\"Inactive\" at (680, 305, 121 x 21) runs off the screen"},
    {"ASmallCaptionOnAButton",
     [](rt::Draw& d) {
       d.sprite(spr_closeButton, 0, {300, 300});
       d.setFont(Font::font14);
       d.setHalign(rt::HAlign::center);
       drawSh2(d, 300, 294, "OK", white);
     },
     "smaller than 18 points on the button spr_closeButton"},
    {"ACaptionPastItsButton",
     [](rt::Draw& d) {
       d.sprite(spr_closeButton, 0, {300, 300});
       d.setFont(Font::font23);
       d.setHalign(rt::HAlign::center);
       draw_outline(d, 300, 288, "CLOSE THE PANEL");
     },
     "runs past its plate spr_closeButton"},
    {"AnIconOnACaption",
     [](rt::Draw& d) {
       d.setFont(Font::font27);
       drawSh2(d, 100, 300, "ACHIEVEMENT", white);
       // The icon's position lies inside the caption's box, which spans x 100 to 317 and y 305 to
       // 326, and it is drawn after the letters.
       d.sprite(spr_closeButton, 0, {160, 316}, {.scale = rt::uniform(0.4)});
     },
     "\"ACHIEVEMENT\" at (100, 305, 217 x 21) has spr_closeButton on it"},
    {"GreyOnGrey",
     [](rt::Draw& d) {
       d.setFont(Font::font27);
       // The letters and the picture behind them are nearly equally light, hence the ratio close
       // to 1:1.
       drawSh2(d, 100, 300, "Not Owned", rt::Colour::bgr(150, 150, 150));
     },
     "\"Not Owned\" at (100, 305, 168 x 21) reads at 1.1:1", 0xFF9A8AA0},
    {"AnOutlineCarriesItsLettersOverAnyPicture",
     [](rt::Draw& d) {
       d.setFont(Font::font27);
       // The letters are white on an almost white picture, so only the black ring around them
       // makes them readable.
       draw_outline(d, 100, 300, "Done!");
     },
     "", 0xFFF0F0F0},
};

// GoogleTest finds this overload by argument type and prints the scene's name instead of its raw
// bytes.
void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

class TextLayout : public ::testing::TestWithParam<Scene> {
 protected:
  // Scenes draw sprites by enum number, so the table has to be filled first.
  void SetUp() override { registerGameSprites(); }
};

TEST_P(TextLayout, ReadsTheFrameAsAPlayerWould) {
  const Scene& s = GetParam();
  rt::RecordingCanvas c;
  rt::Draw d{c};
  c.beginFrame(rt::View{});
  s.draw(d);
  std::vector<std::string> faults = textLayoutFaults(c);
  // Both checks feed one list, so a scene meant to show one fault also fails if the other check
  // objects. The colour behind the texts is the same at every point.
  for (std::string& f : textContrastFaults(c, [&](int, int) { return s.behind; })) faults.push_back(f);
  if (*s.fault == '\0') {
    EXPECT_TRUE(faults.empty()) << faults.front();
  } else {
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "no fault" : faults.back());
    EXPECT_NE(faults.front().find(s.fault), std::string::npos) << faults.front();
  }
}

// GoogleTest needs unique names made of letters, digits and underscores here, which limits what a
// scene may be called.
INSTANTIATE_TEST_SUITE_P(Scenes, TextLayout, ::testing::ValuesIn(scenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
