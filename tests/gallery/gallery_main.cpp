// hotel_gallery DIR [NAME...]: renders every screen of the gallery (or those whose names
// contain one of the NAMEs) into DIR/NAME.png, one fresh game each.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "gallery/gallery_game.h"
#include "host/last_frame_shot.h"

namespace {

bool wanted(const std::string& name, const std::vector<std::string>& filters) {
  if (filters.empty()) return true;
  for (const std::string& f : filters)
    if (name.find(f) != std::string::npos) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DIR [NAME...]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  const std::vector<std::string> filters(argv + 2, argv + argc);
  int failed = 0, written = 0;
  for (const GalleryScreen& s : galleryScreens()) {
    if (!wanted(s.name, filters)) continue;
    const std::string file = (dir / (std::string(s.name) + ".png")).string();
    try {
      GalleryGame game;
      s.stage(game);
      if (!host::stepIntoScreenshot(game.world(), file))
        throw std::runtime_error("the picture was not written");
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
