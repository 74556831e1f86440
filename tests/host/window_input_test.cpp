// Mouse and keys of the window reach the world as finger and key events in design points.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "host/window_input.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"

namespace {

// Writes down what the world reports, in order, as short strings. The points come from the world's
// finger position, cut to whole numbers, and not from the gesture, so the tests check where the
// world believes the finger is.
struct Probe : rt::Instance {
  std::vector<std::string> seen;
  void onGlobalTap() override { seen.push_back(at("tap")); }
  void onDragStart(const rt::Gesture&) override { seen.push_back(at("dragStart")); }
  void onDragMove(const rt::Gesture&) override { seen.push_back(at("dragMove")); }
  void onGlobalRelease() override { seen.push_back(at("release")); }
  void onKeyPress(int key) override { seen.push_back("key " + std::string(1, char(key))); }
  void onGlobalRightTap() override { seen.push_back("right"); }
  std::string at(const char* what) const {
    const rt::World& w = rt::world();
    return std::string(what) + " " + std::to_string(int(w.fingerX())) + "," +
           std::to_string(int(w.fingerY()));
  }
};

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
SDL_Event key(SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}

// A half-size window (360 x 640) whose renderer has twice its pixels, as on a HiDPI screen.
class WindowInputTest : public ::testing::Test {
 protected:
  // The window is 360 x 640 and the port 720 x 1280, so with the default view a window point
  // doubles into a design point: 50,100 becomes 100,200. The first step runs before any input is
  // sent.
  WindowInputTest()
      : platform(
            rt::makeFakePlatform((std::filesystem::temp_directory_path() / "window_input_test").string(), 0)),
        world(platform, canvas) {
    world.defineScene({"s", {}});
    world.start("s");
    probe = world.create<Probe>(0, 0, 0);
    world.step();
    world.view().portW = 720;
    world.view().portH = 1280;
    input.setSizes(360, 640, 720, 1280);
  }
  // One frame in the host's order: the events, then the last motion still held back, then the
  // step. Without flushMove a frame with nothing but motion would not move the finger.
  void frame(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) input.handle(e, world);
    input.flushMove(world);
    world.step();
  }
  // The world is built from the platform and the canvas, so both must be declared before it:
  // members are made in this order and destroyed in reverse.
  rt::Platform platform;
  rt::NullCanvas canvas;
  rt::World world;
  host::WindowInput input;
  Probe* probe = nullptr;
};

TEST_F(WindowInputTest, MotionIsOneMovePerFrameAtItsLatestPoint) {
  frame({button(SDL_MOUSEBUTTONDOWN, 50, 100)});
  frame({motion(60, 100), motion(70, 100), motion(80, 110)});
  // The motion held back in this frame has to reach the world before the release does, so the drag
  // moves to 180,240 first and the finger lifts at 190,250.
  frame({motion(90, 120), button(SDL_MOUSEBUTTONUP, 95, 125)});
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"tap 100,200", "dragStart 160,220", "dragMove 180,240",
                                                   "release 190,250"}));
}

// The right button is a press of its own: no finger goes down or up with it.
TEST_F(WindowInputTest, OnlyTheLeftButtonIsTheFingerAndMotionWithoutItIsIgnored) {
  frame({motion(10, 10), button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)});
  frame({button(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT)});
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"right"}));
  EXPECT_FALSE(world.fingerIsDown());
}

TEST_F(WindowInputTest, ShakeAndViewSizeMapThePoint) {
  // Across, 180 of 360 is half of the 640 wide view, 320, and the shake adds 5 to make 325. Down,
  // 320 of 640 is half of 1280, so 640.
  world.view().w = 640;  // a narrower-than-design display
  world.view().shakeX = 5;
  frame({button(SDL_MOUSEBUTTONDOWN, 180, 320)});
  EXPECT_EQ(probe->seen.at(0), "tap 325,640");
}

TEST_F(WindowInputTest, LosingFocusLiftsTheFinger) {
  frame({button(SDL_MOUSEBUTTONDOWN, 50, 100)});
  // No button event comes when focus is lost, so the release uses the last known point, here the
  // press at 100,200.
  input.release(world);
  world.step();
  EXPECT_TRUE(probe->seen.size() == 2 && probe->seen[1] == "release 100,200");
  EXPECT_FALSE(world.fingerIsDown());
}

TEST_F(WindowInputTest, LettersAndDigitsArriveAsTheirAscii) {
  // A letter arrives as its capital and a keypad digit as the plain digit. The repeated Q and F1
  // leave no entry.
  frame({key(SDLK_p), key(SDLK_7), key(SDLK_KP_0), key(SDLK_q, true), key(SDLK_F1)});
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"key P", "key 7", "key 0"}));
}

}  // namespace
