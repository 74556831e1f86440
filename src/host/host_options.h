#pragma once
// The desktop host's command line.
#include <cstdint>
#include <string>

namespace host {

struct HostOptions {
  bool headless = false;
  long frames = 0;         // 0: the window runs until closed; headless runs defaultHeadlessFrames
  std::string screenshot;  // PNG written after the last frame
  std::string dataDir;     // given, or the default for the system kind (defaultDataDir)
  int osKind = 4;          // android
  uint64_t seed = 0;
  bool seedGiven = false;
  long long startTime = 0;  // UTC seconds since 1970 the device clock starts at (startTimeGiven)
  bool startTimeGiven = false;
  bool offline = false;
  std::string timeServiceAddress, timeServiceKey;
  // The game's store pages, opened by the settings and the rate prompt.
  std::string androidStorePage, iosStorePage;
  double scale = 0;  // window scale; 0 fits the screen
};

constexpr long defaultHeadlessFrames = 600;

// Fills out from the arguments. Returns -1 to go on, else the exit code to leave with
// (0 after --help; an error has been printed to stderr).
int parseHostOptions(int argc, const char* const* argv, HostOptions& out);

}  // namespace host
