#pragma once
// An X server of the test's own: Xvfb on a display it picks itself (-displayfd), so no
// other program's display is ever touched. Windows opened with env() on it are real X
// windows; kill() takes the server away under them.
#include <sys/types.h>

#include <string>

class VirtualDisplay {
 public:
  // Starts the server and waits until it takes clients; error() tells why it did not.
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool ok() const { return !name_.empty(); }
  const std::string& error() const { return error_; }
  // ":N", the value for DISPLAY.
  const std::string& name() const { return name_; }
  // The server shuts down at once; its clients lose their connection.
  void kill();

 private:
  pid_t pid_ = -1;
  std::string name_, error_;
};
