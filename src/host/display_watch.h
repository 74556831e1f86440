#pragma once
// The window's watch over its X display. Xlib ends a program on a lost connection (the
// server gone) or on an error of a request (the window destroyed by another client) with
// its own exit, and the game never hears of it. While a watch stands, either ends the run
// through its last word, which saves, then a message and exit status 1.
#include <functional>

namespace host {

class DisplayWatch {
 public:
  // Takes over Xlib's handlers, so it is made after the window; they are put back when
  // it goes.
  explicit DisplayWatch(std::function<void()> lastWord);
  ~DisplayWatch();
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
};

}  // namespace host
