#pragma once
// The environment of a child process that opens a window on a test's own X server.
#include <cstdlib>
#include <string>

// Sets DISPLAY and the X11 video driver. Under the address sanitizer leak checking is
// turned off in the child: the window's system libraries (D-Bus, the GL driver, unloaded
// before the end) keep allocations to the end, which it would count as the game's. The
// game's own code is leak-checked by every other test.
inline void setWindowChildEnv(const std::string& display) {
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string options = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
  setenv("ASAN_OPTIONS", options.c_str(), 1);
}
