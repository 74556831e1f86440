/*
 * Brings up SDL video, the window and the renderer in that order, each tried only once the one
 * before exists, and takes them down in reverse; a failure at any step leaves the renderer null
 * and SDL's message in error_.
 */
#include "host/game_window.h"

#include <algorithm>
#include <cmath>

#include "runtime/draw/view.h"

namespace host {

namespace {

// The largest scale that leaves room on the usable display.
double fitScale() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return 0.6;
  // The tighter side decides: a usable area of 1920 x 1040 gives about 0.75 by height and 2.45 by
  // width, so 0.75.
  const double s = std::min(usable.h * 0.92 / rt::designHeight, usable.w * 0.92 / rt::designWidth);
  return std::clamp(s, 0.25, 2.0);
}

}  // namespace

GameWindow::GameWindow(const char* title, double scale) {
  videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (videoStarted_) {
    if (scale <= 0) scale = fitScale();
    window_ = SDL_CreateWindow(
        title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(std::lround(rt::designWidth * scale)),
        int(std::lround(rt::designHeight * scale)), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (window_) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) error_ = SDL_GetError();
}

GameWindow::~GameWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace host
