// The desktop host: a portrait window, or headless for tests and CI.
#include <cstdio>
#include <filesystem>

#include "host/headless_host.h"
#include "host/host_options.h"
#include "host/window_host.h"

int main(int argc, char** argv) {
  host::HostOptions o;
  if (const int code = host::parseHostOptions(argc, argv, o); code >= 0) return code;
  std::error_code ec;
  std::filesystem::create_directories(o.dataDir, ec);
  if (ec || !std::filesystem::is_directory(o.dataDir)) {
    std::fprintf(stderr, "hotel: cannot use %s as the data folder: %s\n", o.dataDir.c_str(),
                 ec ? ec.message().c_str() : "not a folder");
    return 1;
  }
  return o.headless ? host::runHeadless(o) : host::runWindow(o);
}
