#include "host/window_shot.h"

#include <SDL_image.h>

#include <cstdio>

#include "host/game_window.h"
#include "runtime/core/world.h"
#include "runtime/sdl/sdl_canvas.h"

namespace host {

namespace {

// The window's canvas that keeps a copy of its frame: once presented, what the renderer
// drew is no longer there to read.
class ReadBackCanvas : public rt::SdlCanvas {
 public:
  explicit ReadBackCanvas(SDL_Renderer* renderer) : SdlCanvas(renderer), renderer_(renderer) {}
  ~ReadBackCanvas() override {
    if (copy_) SDL_FreeSurface(copy_);
  }

  void endFrame() override {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (copy_) SDL_FreeSurface(copy_);
    copy_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (copy_ && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, copy_->pixels,
                                      copy_->pitch) != 0) {
      std::fprintf(stderr, "window shot: cannot read the frame: %s\n", SDL_GetError());
      SDL_FreeSurface(copy_);
      copy_ = nullptr;
    }
    SdlCanvas::endFrame();
  }
  SDL_Surface* copy() const { return copy_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Surface* copy_ = nullptr;
};

}  // namespace

bool stepIntoWindowShot(rt::World& world, GameWindow& window, const std::string& path) {
  // The window's events are taken as the game's loop takes them, so none pile up.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  ReadBackCanvas canvas(window.renderer());
  rt::Canvas& before = world.draw().canvas();
  world.setCanvas(canvas);
  world.step();
  world.setCanvas(before);
  if (!canvas.copy()) return false;
  if (IMG_SavePNG(canvas.copy(), path.c_str()) != 0) {
    std::fprintf(stderr, "window shot: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace host
