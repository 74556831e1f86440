#pragma once
// Another client of a game's X display: it finds the game's window and speaks to it as the
// user's keyboard and the window manager would. Xlib stays inside its source, as its
// macros clash with the test framework's names.
#include <string>

class OtherXClient {
 public:
  explicit OtherXClient(const std::string& display);
  ~OtherXClient();
  OtherXClient(const OtherXClient&) = delete;
  OtherXClient& operator=(const OtherXClient&) = delete;

  bool ok() const { return display_ != nullptr; }
  // Waits up to ten seconds for a shown top-level window of that title; false when none came.
  bool findWindow(const std::string& title);
  // A key pressed and released on the window; key is an X key symbol's name, such as "z".
  void pressKey(const char* key);
  // What a window manager sends when the user closes the window.
  void askToClose();
  // The window destroyed by this client, as a careless tool or a killed parent would.
  void destroyWindow();

 private:
  void* display_;  // Display*
  unsigned long window_ = 0;
};
