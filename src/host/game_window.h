#pragma once
// The game's window and renderer, made the one way the game makes them: the portrait
// screen scaled, resizable and high-DPI aware, drawn by the accelerated renderer when the
// system has one and by the software renderer else. The gallery's window pass opens the
// same window.
#include <SDL.h>

#include <string>

namespace host {

class GameWindow {
 public:
  // The 720 x 1280 screen at scale (0: the largest that fits the usable display); the
  // video subsystem is started for it.
  GameWindow(const char* title, double scale);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // False when no window or renderer could be made; error() says why.
  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string error_;
};

}  // namespace host
