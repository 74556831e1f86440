// hotel_gallery [--window] DIR [NAME...]: renders every screen of the gallery (or those
// whose names contain one of the NAMEs) into DIR/NAME.png, one fresh game each. Headless
// by default; --window draws each screen through the game's window on the display instead.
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

}  // namespace

int main(int argc, char** argv) {
  const bool windowPass = argc > 1 && std::strcmp(argv[1], "--window") == 0;
  const int first = windowPass ? 2 : 1;
  if (argc <= first) {
    std::fprintf(stderr, "usage: %s [--window] DIR [NAME...]\n", argv[0]);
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
  for (const GalleryScreen& s : galleryScreens()) {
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
