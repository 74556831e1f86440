// The desktop host: a portrait window, or headless for tests and CI.
#include <cstdio>
#include <string>

#include "host/data_folder.h"
#include "host/headless_host.h"
#include "host/host_options.h"
#include "host/window_host.h"

int main(int argc, char** argv) {
  host::HostOptions o;
  if (const int code = host::parseHostOptions(argc, argv, o); code >= 0) return code;
  // One game per folder: two would write one save file over each other.
  std::string error;
  const auto claim = host::claimDataFolder(o.dataDir, error);
  if (!claim) {
    std::fprintf(stderr, "hotel: %s\n", error.c_str());
    return 1;
  }
  return o.headless ? host::runHeadless(o) : host::runWindow(o);
}
