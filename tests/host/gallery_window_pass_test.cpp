// The gallery drawn through the game's window on an X server of the test's own, screen by
// screen against its headless pictures: a fault that only the window shows fails here.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "virtual_display.h"
#include "window_child_env.h"

namespace {

namespace fs = std::filesystem;

// How far the two pictures may differ. The window's accelerated renderer places sprites
// at sub-pixel positions and scales tinted sprites with linear filtering, where the
// software renderer of the headless pictures rounds positions and takes the nearest
// pixel: single pixels on sharp edges differ by up to the full range. So the pictures
// are compared block by block: the mean of each colour channel over a block of 16 x 16
// pixels must agree within 32 levels of 255. Alpha is left out, as the window shows none.
constexpr int block = 16;
constexpr double toleranceLevels = 32;

std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The gallery's screens are drawn in this many shares, each a test of its own, so that
// they run side by side.
constexpr int parts = 4;

// One share of the gallery program's screens written into out; with a display, through
// the window on it.
pid_t startGallery(int part, const fs::path& out, const std::string& display, const fs::path& log) {
  const pid_t child = fork();
  if (child == 0) {
    freopen(log.c_str(), "w", stdout);
    freopen(log.c_str(), "a", stderr);
    const std::string share = std::to_string(part) + "/" + std::to_string(parts);
    if (display.empty()) {
      execl(HOTEL_GALLERY, "hotel_gallery", "--part", share.c_str(), out.c_str(),
            static_cast<char*>(nullptr));
    } else {
      setWindowChildEnv(display);
      execl(HOTEL_GALLERY, "hotel_gallery", "--window", "--part", share.c_str(), out.c_str(),
            static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  return child;
}

int exitStatus(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Picture load(const fs::path& p) {
  Picture raw(IMG_Load(p.c_str()), SDL_FreeSurface);
  if (!raw) return raw;
  return Picture(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
}

struct BlockDifference {
  double levels = 0;  // the largest difference of a channel's mean
  int x = 0, y = 0;   // the block's top-left pixel
};

BlockDifference worstBlock(const SDL_Surface& a, const SDL_Surface& b) {
  auto pixel = [](const SDL_Surface& s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) +
                                             size_t(y) * size_t(s.pitch))[x];
  };
  BlockDifference worst;
  for (int by = 0; by < a.h; by += block)
    for (int bx = 0; bx < a.w; bx += block) {
      double sums[3] = {0, 0, 0};
      int n = 0;
      for (int y = by; y < std::min(by + block, a.h); ++y)
        for (int x = bx; x < std::min(bx + block, a.w); ++x, ++n)
          for (int c = 0; c < 3; ++c)
            sums[c] +=
                double((pixel(a, x, y) >> (8 * c)) & 0xFF) - double((pixel(b, x, y) >> (8 * c)) & 0xFF);
      for (double s : sums)
        if (std::fabs(s) / n > worst.levels) worst = {std::fabs(s) / n, bx, by};
    }
  return worst;
}

// The pictures' names; none when the folder is missing.
std::set<std::string> pictures(const fs::path& dir) {
  std::set<std::string> names;
  std::error_code missing;
  for (const auto& f : fs::directory_iterator(dir, missing))
    if (f.path().extension() == ".png") names.insert(f.path().filename().string());
  return names;
}

class GalleryWindowPass : public ::testing::TestWithParam<int> {};

TEST_P(GalleryWindowPass, EveryScreenInTheWindowLooksAsItDoesHeadless) {
  VirtualDisplay display;
  ASSERT_TRUE(display.ok()) << display.error();
  const fs::path dir = fs::temp_directory_path() /
                       ("gallery_window_pass_" + std::to_string(getpid()) + "_" + std::to_string(GetParam()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The two passes at once: each takes a while.
  const pid_t headless = startGallery(GetParam(), dir / "headless", "", dir / "headless.log");
  const pid_t window = startGallery(GetParam(), dir / "window", display.name(), dir / "window.log");
  const int headlessStatus = exitStatus(headless), windowStatus = exitStatus(window);
  ASSERT_EQ(headlessStatus, 0) << readFile(dir / "headless.log");
  ASSERT_EQ(windowStatus, 0) << readFile(dir / "window.log");

  const std::set<std::string> names = pictures(dir / "headless");
  EXPECT_EQ(pictures(dir / "window"), names);
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Picture h = load(dir / "headless" / name), w = load(dir / "window" / name);
    ASSERT_TRUE(h && w);
    ASSERT_EQ(w->w, h->w);
    ASSERT_EQ(w->h, h->h);
    const BlockDifference d = worstBlock(*h, *w);
    EXPECT_LE(d.levels, toleranceLevels) << "the block at " << d.x << ", " << d.y;
  }
  if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Shares, GalleryWindowPass, ::testing::Range(0, parts),
                         [](const auto& info) { return "Share" + std::to_string(info.param); });

}  // namespace
