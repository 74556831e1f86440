#pragma once

namespace rt {

constexpr double designWidth = 720, designHeight = 1280;
constexpr double screenMidX = designWidth / 2;  // the column things centred on the screen stand on

// The part of the design space shown, and the port on the device it fills.
struct View {
  double x = 0, y = 0;  // top-left corner in design space
  double w = designWidth, h = designHeight;
  double portW = designWidth, portH = designHeight;
  double shakeX = 0, shakeY = 0;  // screen-shake offset added to the corner

  // Device pixel -> design point, through the current view.
  double toDesignX(double px) const { return x + shakeX + px * w / portW; }
  double toDesignY(double py) const { return y + shakeY + py * h / portH; }
};

}  // namespace rt
