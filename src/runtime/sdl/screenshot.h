#pragma once
// A drawing target in memory: the software renderer over a surface. Needs no display,
// so headless runs and tests can draw real frames and save them as PNG.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/sdl/sdl_canvas.h"

namespace rt {

class ScreenshotTarget {
 public:
  ScreenshotTarget(int width, int height);
  ~ScreenshotTarget();
  ScreenshotTarget(const ScreenshotTarget&) = delete;
  ScreenshotTarget& operator=(const ScreenshotTarget&) = delete;

  // False when the surface or renderer could not be made; the canvas then draws nothing.
  bool ok() const { return canvas_ != nullptr; }
  Canvas& canvas();
  int width() const { return width_; }
  int height() const { return height_; }
  // 0xAARRGGBB of one pixel of what was drawn; 0 outside the surface.
  uint32_t pixel(int x, int y);
  bool savePng(const std::string& path);

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  NullCanvas fallback_;
};

}  // namespace rt
