// hotel_gallery [--window] [--part K/N] DIR [NAME...]: renders every screen of the gallery
// (or those whose names contain one of the NAMEs) into DIR/NAME.png, one fresh game each.
// Headless by default; --window draws each screen through the game's window on the display
// instead. --part takes every N-th screen from the K-th (0 to N-1), so that N processes
// share the gallery.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gallery/gallery_game.h"
#include "host/game_window.h"
#include "host/last_frame_shot.h"
#include "host/window_shot.h"
#include "presentation/game_title.h"

namespace {

bool wanted(const std::string& name, const std::vector<std::string>& filters) {
  if (filters.empty()) return true;
  for (const std::string& f : filters)
    if (name.find(f) != std::string::npos) return true;
  return false;
}

struct Part {
  int k = 0, n = 1;
};

bool readPart(const char* text, Part& p) {
  char end = 0;
  return std::sscanf(text, "%d/%d%c", &p.k, &p.n, &end) == 2 && p.n >= 1 && p.k >= 0 && p.k < p.n;
}

}  // namespace

int main(int argc, char** argv) {
  bool windowPass = false;
  Part part;
  int first = 1;
  for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
    if (std::strcmp(argv[first], "--window") == 0) {
      windowPass = true;
    } else if (std::strcmp(argv[first], "--part") == 0 && first + 1 < argc &&
               readPart(argv[first + 1], part)) {
      ++first;
    } else {
      break;
    }
  }
  if (argc <= first || std::strncmp(argv[first], "--", 2) == 0) {
    std::fprintf(stderr, "usage: %s [--window] [--part K/N] DIR [NAME...]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[first];
  std::filesystem::create_directories(dir);
  const std::vector<std::string> filters(argv + first + 1, argv + argc);
  // At scale 1 the window's pictures have the headless ones' size, pixel for pixel.
  std::unique_ptr<host::GameWindow> window;
  if (windowPass) {
    window = std::make_unique<host::GameWindow>(gameTitle, 1.0);
    if (!window->ok()) {
      std::fprintf(stderr, "%s: cannot open a window: %s\n", argv[0], window->error().c_str());
      return 1;
    }
  }
  int failed = 0, written = 0;
  const GalleryShelf screens = galleryScreens();
  for (size_t i = size_t(part.k); i < screens.size(); i += size_t(part.n)) {
    const GalleryScreen& s = screens[i];
    if (!wanted(s.name, filters)) continue;
    const std::string file = (dir / (std::string(s.name) + ".png")).string();
    try {
      GalleryGame game;
      s.stage(game);
      const bool ok = window ? host::stepIntoWindowShot(game.world(), *window, file)
                             : host::stepIntoScreenshot(game.world(), file);
      if (!ok) throw std::runtime_error("the picture was not written");
      std::printf("%s\n", file.c_str());
      ++written;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", s.name, e.what());
      ++failed;
    }
  }
  std::printf("%d screens written, %d failed\n", written, failed);
  return failed == 0 ? 0 : 1;
}
