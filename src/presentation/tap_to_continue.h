#pragma once
// The hint a box shows once a tap will take the player on.
namespace rt {
class Draw;
}

inline constexpr const char* tapToContinue = "Tap to continue";

// What the hint stands on: yellow outlined on dark art, dark with a light shadow on light.
enum class HintOn { dark, light };

// Centred on x with its top at y.
void drawTapToContinue(rt::Draw& d, double x, double y, HintOn on);
