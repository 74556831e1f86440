#pragma once
// Pixel checks on drawn pictures, shared by the sprite bank's and the painted looks' tests.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "runtime/draw/image.h"

namespace image_checks {

inline int opaquePixels(const rt::Image& img) {
  int n = 0;
  for (uint32_t px : img.pixels) n += (px >> 24) > 32;
  return n;
}

// Share of pixels that differ clearly between two pictures of one size.
inline double difference(const rt::Image& a, const rt::Image& b) {
  if (a.width != b.width || a.height != b.height) return 1;
  int n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    int most = 0;
    for (int shift : {0, 8, 16, 24})
      most = std::max(most, std::abs(int(a.pixels[i] >> shift & 255) - int(b.pixels[i] >> shift & 255)));
    n += most > 40;
  }
  return double(n) / double(a.pixels.size());
}

}  // namespace image_checks
