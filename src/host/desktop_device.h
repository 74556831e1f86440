#pragma once
// The desktop's device: pages open in the user's browser through xdg-open, started
// directly (no shell) with the address as its one argument.
#include <string>
#include <vector>

#include "runtime/services/device.h"

namespace host {

// An address a browser may be handed: http or https with a host, no blanks or control
// characters, so nothing in it can be taken for an option or a local file.
bool isWebPageAddress(const std::string& url);

class DesktopDevice : public rt::SimpleDevice {
 public:
  // program: the opener looked up on PATH; tests point it at a script that records.
  explicit DesktopDevice(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~DesktopDevice() override;
  // Refused and logged unless isWebPageAddress; never waits for the browser.
  void openWebPage(const std::string& url) override;
  // Collects openers that have ended; true when none is left running.
  bool reapOpeners();

 private:
  std::string program_;
  std::vector<int> openers_;  // pids still to be collected
};

}  // namespace host
