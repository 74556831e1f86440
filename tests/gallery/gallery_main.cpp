// hotel_gallery [--window | --check-texts] [--part K/N] DIR [NAME...]: renders every screen
// of the gallery (or those whose names contain one of the NAMEs) into DIR/NAME.png, one
// fresh game each. Headless by default; --window draws each screen through the game's window
// on the display instead. --check-texts writes no pictures: it reads each screen's drawn
// texts and fails on two that lie on each other or one that runs past its plate or off the
// screen. --part takes every N-th screen from the K-th (0 to N-1), so that N processes share
// the gallery.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gallery/gallery_game.h"
#include "harness/text_layout.h"
#include "host/game_window.h"
#include "host/last_frame_shot.h"
#include "host/window_shot.h"
#include "presentation/game_title.h"
#include "runtime/core/world.h"
#include "runtime/sdl/screenshot.h"

namespace {

bool wanted(const std::string& name, const std::vector<std::string>& filters) {
  if (filters.empty()) return true;
  for (const std::string& f : filters)
    if (name.find(f) != std::string::npos) return true;
  return false;
}

// Records a frame whole and draws it without its texts, to see what lies behind them.
class TextlessTee : public rt::Canvas {
 public:
  TextlessTee(rt::RecordingCanvas& all, rt::Canvas& picture) : all_(all), picture_(picture) {}
  void beginFrame(const rt::View& v) override {
    all_.beginFrame(v);
    picture_.beginFrame(v);
  }
  void endFrame() override {
    all_.endFrame();
    picture_.endFrame();
  }
  void sprite(int spr, int frame, double x, double y, double xs, double ys, double angle, int blend,
              double alpha, bool additive) override {
    all_.sprite(spr, frame, x, y, xs, ys, angle, blend, alpha, additive);
    picture_.sprite(spr, frame, x, y, xs, ys, angle, blend, alpha, additive);
  }
  void spriteStretched(int spr, int frame, double x, double y, double w, double h, int blend,
                       double alpha) override {
    all_.spriteStretched(spr, frame, x, y, w, h, blend, alpha);
    picture_.spriteStretched(spr, frame, x, y, w, h, blend, alpha);
  }
  void spritePart(int spr, int frame, double left, double top, double w, double h, double x, double y,
                  double xs, double ys, int blend, double alpha) override {
    all_.spritePart(spr, frame, left, top, w, h, x, y, xs, ys, blend, alpha);
    picture_.spritePart(spr, frame, left, top, w, h, x, y, xs, ys, blend, alpha);
  }
  void rect(double x1, double y1, double x2, double y2, int colour, double alpha) override {
    all_.rect(x1, y1, x2, y2, colour, alpha);
    picture_.rect(x1, y1, x2, y2, colour, alpha);
  }
  void text(double x, double y, const std::string& s, rt::Font font, rt::HAlign align, int colour,
            double alpha) override {
    all_.text(x, y, s, font, align, colour, alpha);
  }

 private:
  rt::RecordingCanvas& all_;
  rt::Canvas& picture_;
};

// The faults of the screen's texts in one frame: where they lie and how they read.
std::vector<std::string> readTexts(rt::World& world) {
  const rt::View& v = world.view();
  rt::ScreenshotTarget shot(int(v.portW), int(v.portH));
  rt::RecordingCanvas frame;
  TextlessTee tee(frame, shot.canvas());
  rt::Canvas& before = world.draw().canvas();
  world.setCanvas(tee);
  world.step();
  world.setCanvas(before);
  std::vector<std::string> faults = textLayoutFaults(frame);
  for (std::string& f : textContrastFaults(frame, [&](int x, int y) { return shot.pixel(x, y); }))
    faults.push_back(std::move(f));
  return faults;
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
  bool windowPass = false, checkTexts = false;
  Part part;
  int first = 1;
  for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
    if (std::strcmp(argv[first], "--window") == 0) {
      windowPass = true;
    } else if (std::strcmp(argv[first], "--check-texts") == 0) {
      checkTexts = true;
    } else if (std::strcmp(argv[first], "--part") == 0 && first + 1 < argc &&
               readPart(argv[first + 1], part)) {
      ++first;
    } else {
      break;
    }
  }
  if (argc <= first || std::strncmp(argv[first], "--", 2) == 0) {
    std::fprintf(stderr, "usage: %s [--window | --check-texts] [--part K/N] DIR [NAME...]\n", argv[0]);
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
      if (checkTexts) {
        const std::vector<std::string> faults = readTexts(game.world());
        for (const std::string& f : faults) std::fprintf(stderr, "%s: %s\n", s.name, f.c_str());
        if (!faults.empty()) ++failed;
        ++written;
        continue;
      }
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
  std::printf(checkTexts ? "%d screens read, %d failed\n" : "%d screens written, %d failed\n", written,
              failed);
  return failed == 0 ? 0 : 1;
}
