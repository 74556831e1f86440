/*
 * Moves pictures between PNG files and Image by way of SDL surfaces, whose pixel format is chosen
 * to match Image's words.
 */
#include "runtime/draw/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace rt {

std::optional<Image> loadPng(const std::string& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return std::nullopt;
  // As 32-bit words in memory order ARGB8888 is exactly 0xAARRGGBB.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  // Freed before the check, so a failed conversion does not leak the loaded surface.
  SDL_FreeSurface(raw);
  if (!argb) return std::nullopt;
  Image img(argb->w, argb->h);
  SDL_LockSurface(argb);
  // Rows are copied one at a time because the surface's pitch may include padding, while Image
  // packs its rows tightly.
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(&img.at(0, y), static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch),
                size_t(argb->w) * 4);
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return img;
}

bool savePng(const Image& img, const std::string& path) {
  if (img.width <= 0 || img.height <= 0) return false;
  // The surface borrows img's pixels without copying them, so img must outlive it.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(img.pixels.data()), img.width, img.height, 32,
                                         img.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace rt
