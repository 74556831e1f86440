#pragma once
// Colours by name, packed as the game states them: blue in the top byte, red in the low byte.

namespace rt {

struct Colour {
  int packed = 0xFFFFFF;

  static constexpr Colour bgr(int r, int g, int b) { return {b << 16 | g << 8 | r}; }
  friend constexpr bool operator==(Colour, Colour) = default;

  static const Colour black, white, red, green, blue, yellow, cyan, magenta, purple;
};

inline constexpr Colour Colour::black = bgr(0, 0, 0);
inline constexpr Colour Colour::white = bgr(255, 255, 255);
inline constexpr Colour Colour::red = bgr(255, 0, 0);
inline constexpr Colour Colour::green = bgr(0, 255, 0);
inline constexpr Colour Colour::blue = bgr(0, 0, 255);
inline constexpr Colour Colour::yellow = bgr(255, 255, 0);
inline constexpr Colour Colour::cyan = bgr(0, 255, 255);
inline constexpr Colour Colour::magenta = bgr(255, 0, 255);
inline constexpr Colour Colour::purple = bgr(128, 0, 128);

}  // namespace rt
