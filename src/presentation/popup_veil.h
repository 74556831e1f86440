#pragma once
// Darkening the screen under a popup.

namespace rt {
class Draw;
}

// Black over the whole design space at the given alpha; leaves the colour black, alpha 1.
void draw_Black(rt::Draw& d, double alpha);

// How dark a popup's veil gets: the black fill, then the veil picture (none when fillOnly).
struct VeilStrength {
  double a1, a2;
  bool fillOnly = false;
};

// The strengths the popups use.
namespace veil {
constexpr VeilStrength standard{0.65, 0.7};
constexpr VeilStrength threeTimes{0.725, 0.775};
constexpr VeilStrength instantShop{0.75, 0.82};
constexpr VeilStrength durationAdResult{0.8, 0.85};
constexpr VeilStrength renovationDone{0.75, 0.75};
constexpr VeilStrength chestOpeningFront{0.7, 0.7};
constexpr VeilStrength tutorialDark{0.6, 0.7};
constexpr VeilStrength dailyRewards{0.8, 0.7};
constexpr VeilStrength chestOpening{1, 1};
constexpr VeilStrength congratulations{0.65, 0, true};
constexpr VeilStrength hammer{1, 0, true};
}  // namespace veil

// draw_Black at factor x a1, then spr_intenseDark from the top-left corner, ten times its
// size, at factor x a2. factor is the popup's DarkAlpha, or 1 for popups that darken at once.
void PopupVeil(rt::Draw& d, double factor, const VeilStrength& s);
