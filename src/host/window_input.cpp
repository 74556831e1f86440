/*
 * Turns SDL events into calls on the world, holding the finger's last position in design points
 * between them. Motion only overwrites that position and marks it pending; flushMove() delivers
 * it, once per frame or just before a lift. Presses, lifts and moves all depend on down_, so the
 * world gets them in matching order.
 */
#include "host/window_input.h"

#include "runtime/core/world.h"

namespace host {

void WindowInput::setSizes(int windowW, int windowH, int outputW, int outputH) {
  // A 720-wide window with 1440 output pixels gives 2, so mouse x 100 becomes pixel 200; a zero
  // width falls back to 1.
  pixelsPerUnitX_ = windowW > 0 ? double(outputW) / windowW : 1;
  pixelsPerUnitY_ = windowH > 0 ? double(outputH) / windowH : 1;
}

void WindowInput::toDesign(rt::World& world, int mx, int my) {
  const rt::View& v = world.view();
  x_ = v.toDesignX(mx * pixelsPerUnitX_);
  y_ = v.toDesignY(my * pixelsPerUnitY_);
}

void WindowInput::handle(const SDL_Event& e, rt::World& world) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_RIGHT) world.rightPress();
      // A second press while the finger is down is ignored, so downs and ups stay paired.
      if (e.button.button != SDL_BUTTON_LEFT || down_) break;
      toDesign(world, e.button.x, e.button.y);
      down_ = true;
      movePending_ = false;
      world.fingerDown(x_, y_);
      break;
    case SDL_MOUSEMOTION:
      if (!down_) break;
      toDesign(world, e.motion.x, e.motion.y);
      movePending_ = true;
      break;
    case SDL_MOUSEBUTTONUP:
      // A lift whose press never came here, such as one taken by a dialog, is dropped.
      if (e.button.button != SDL_BUTTON_LEFT || !down_) break;
      flushMove(world);  // the finger reaches where it is lifted before it goes up
      toDesign(world, e.button.x, e.button.y);
      down_ = false;
      world.fingerUp(x_, y_);
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (const int k = gameKey(e.key.keysym.sym)) world.keyPress(k);
      break;
    default: break;
  }
}

void WindowInput::flushMove(rt::World& world) {
  if (!movePending_) return;
  movePending_ = false;
  world.fingerMove(x_, y_);
}

void WindowInput::release(rt::World& world) {
  if (!down_) return;
  flushMove(world);
  down_ = false;
  world.fingerUp(x_, y_);
}

int gameKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + int(key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + int(key - SDLK_0);
  // SDL numbers the keypad 1 to 9 and then 0, so zero needs its own test.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return '1' + int(key - SDLK_KP_1);
  if (key == SDLK_KP_0) return '0';
  return 0;
}

}  // namespace host
