/*
 * Draws into a 32-bit ARGB surface in memory through a software renderer, then reads single pixels
 * or writes the whole surface as a PNG. Surface, renderer and canvas are built in that order, each
 * needing the one before, and are released in reverse. If either of the first two fails, canvas()
 * hands out the null canvas.
 */
#include "runtime/sdl/screenshot.h"

#include <SDL_image.h>

#include <cstdio>

namespace rt {

ScreenshotTarget::ScreenshotTarget(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_) {
    canvas_ = std::make_unique<SdlCanvas>(renderer_);
  } else {
    std::fprintf(stderr, "screenshot: no software target: %s\n", SDL_GetError());
  }
}

ScreenshotTarget::~ScreenshotTarget() {
  canvas_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

Canvas& ScreenshotTarget::canvas() {
  if (canvas_) return *canvas_;
  return fallback_;
}

uint32_t ScreenshotTarget::pixel(int x, int y) {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  // SDL may queue drawing commands; flushing makes them reach the surface before it is read.
  if (renderer_) SDL_RenderFlush(renderer_);
  // The pitch is in bytes and may exceed width * 4, so the row is found by bytes before indexing
  // pixels.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
  return reinterpret_cast<const uint32_t*>(row)[x];
}

bool ScreenshotTarget::savePng(const std::string& path) {
  if (!surface_) return false;
  if (renderer_) SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    std::fprintf(stderr, "screenshot: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace rt
