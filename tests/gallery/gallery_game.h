#pragma once
// One game brought to one screen for the gallery: a desktop build on a fresh folder with
// the fixed seed of the harness, shaped through the state holder and then driven as a
// player would (taps on the real buttons) until the screen stands.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/game_harness.h"
#include "state/controller.h"
#include "tower/tower_game.h"

class GalleryGame {
 public:
  GalleryGame() : t(rt::osWindows) {}

  // Restarts Play from the state that setup leaves; the bottom bar has popped in after.
  void start(const std::function<void(Controller&)>& setup = {}) {
    t.start(setup);
    step(30);
  }
  void step(int frames = 1) { t.g.step(frames); }
  void tap(double x, double y) {
    t.g.tap(x, y);
    step();
  }

  // The first instance of a kind; the screen is not reached when there is none.
  template <class T>
  T& need(const char* what) {
    T* i = t.g.world().first<T>();
    if (!i) throw std::runtime_error(std::string("no ") + what + " on screen");
    return *i;
  }
  template <class T>
  T* first() {
    return t.g.world().first<T>();
  }
  template <class T>
  T& create(double x = 0, double y = 0, double depth = 0) {
    return *t.g.world().create<T>(x, y, depth);
  }
  // Steps until done() holds; the screen is not reached when maxFrames run out first.
  void stepUntil(const std::function<bool()>& done, int maxFrames, const char* what) {
    if (!t.stepUntil(done, maxFrames)) throw std::runtime_error(std::string("never reached: ") + what);
  }

  rt::World& world() { return t.g.world(); }
  Vegas& screen() { return t.screen(); }

  TowerGame t;
};

// One screen of the gallery: the PNG's name and the steps that bring a game there.
struct GalleryScreen {
  const char* name;
  void (*stage)(GalleryGame&);
};

// The screens of one file of the gallery, in the order they are written there.
using GalleryShelf = std::vector<GalleryScreen>;
GalleryShelf firstScreens();
GalleryShelf leftRowScreens();
GalleryShelf salesTabScreens();
GalleryShelf startScreens();
GalleryShelf journeyScreens();
GalleryShelf growthScreens();
GalleryShelf inventoryScreens();
GalleryShelf attackScreens();
GalleryShelf towerScreens();

// Every screen of every shelf.
GalleryShelf galleryScreens();
