#pragma once
// Mouse and keyboard of the window, turned into the world's finger and key events:
// the left button is the finger, its motion is coalesced to one move per frame; the right
// button is a press of its own for the developer builds.
#include <SDL.h>

namespace rt {
class World;
}

namespace host {

class WindowInput {
 public:
  // Window size in screen units and the renderer's output in pixels (they differ on HiDPI).
  void setSizes(int windowW, int windowH, int outputW, int outputH);
  void handle(const SDL_Event& e, rt::World& world);
  // After the frame's events: the latest position of a moving finger, once.
  void flushMove(rt::World& world);
  // The window lost the focus: a finger still down is lifted where it was.
  void release(rt::World& world);

 private:
  void toDesign(rt::World& world, int mx, int my);

  double pixelsPerUnitX_ = 1, pixelsPerUnitY_ = 1;
  bool down_ = false, movePending_ = false;
  double x_ = 0, y_ = 0;  // design points
};

// The key code the game reads: letters as upper-case ASCII, digits as ASCII; 0 for others.
int gameKey(SDL_Keycode key);

}  // namespace host
