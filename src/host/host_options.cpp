/*
 * Declares the command line to CLI11, parses it, then derives what depends on more than one
 * argument. The options are bound to the fields of out, so parsing writes straight into them and
 * an absent option keeps its default. The system kind and the "was it given" flags need a finished
 * parse, and the default data folder needs the system kind.
 */
#include "host/host_options.h"

#include <CLI/CLI.hpp>

#include <map>

#include "host/data_folder.h"
#include "host/desktop_device.h"
#include "presentation/game_title.h"
#include "runtime/services/settings.h"
#include "state/time_service.h"

namespace host {

namespace {
// The keys are the names that --os accepts, so the lookup with at() after parsing finds its entry.
const std::map<std::string, int> osKinds = {{"windows", 0}, {"macos", 1}, {"ios", 3}, {"android", 4}};
constexpr long long latestStartTime = 253402300799;  // 9999-12-31 23:59:59
}  // namespace

int parseHostOptions(int argc, const char* const* argv, HostOptions& out) {
  CLI::App app{std::string(gameTitle) + ": build a hotel tower, floor by floor.", "hotel"};
  std::string os = "android";
  app.add_flag("--headless", out.headless, "Run without a window, as fast as possible");
  app.add_option("--frames", out.frames, "Frames to run (headless default 600; window: until closed)")
      ->check(CLI::Range(1L, 1000000000L));
  app.add_option("--screenshot", out.screenshot, "Write the last frame to this PNG file");
  app.add_option("--data-dir", out.dataDir,
                 "Folder of the save file (default " + defaultDataDir(rt::osAndroid) + ", or " +
                     defaultDataDir(rt::osWindows) + " for windows and macos)");
  app.add_option("--os", os, "System kind the game sees")
      ->check(CLI::IsMember({"android", "ios", "windows", "macos"}));
  // The option is kept to ask its count after parsing: --seed 0 leaves the same value as no --seed
  // at all.
  auto* seed = app.add_option("--seed", out.seed, "Seed of the random generator");
  auto* startTime =
      app.add_option("--start-time", out.startTime,
                     "Device clock at the start, in UTC seconds since 1970; it then runs with the frames "
                     "(60 a second), so a run from a save with its --seed repeats byte for byte")
          ->check(CLI::Range(0LL, latestStartTime));
  app.add_flag("--offline", out.offline, "No network: the device is offline and no request is sent");
  app.add_option("--time-service-address", out.timeServiceAddress,
                 "Web time service over https, e.g. https://host (plain http only to this machine)")
      ->check(timeServiceAddressProblem);
  app.add_option("--time-service-key", out.timeServiceKey, "Key of the web time service");
  // A CLI11 check answers with an empty string to accept the value and with the error text to
  // refuse it.
  auto webPage = [](const std::string& url) {
    return isWebPageAddress(url) ? std::string() : "not an http or https address: " + url;
  };
  app.add_option("--android-store-page", out.androidStorePage, "The game's store page on Android")
      ->check(webPage);
  app.add_option("--ios-store-page", out.iosStorePage, "The game's store page on every other system")
      ->check(webPage);
  app.add_option("--scale", out.scale, "Window scale of the 720 x 1280 screen (default: fit the display)")
      ->check(CLI::Range(0.1, 4.0));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help also arrives here as an exception; exit() prints what is due and returns 0 for it,
    // nonzero for an error.
    return app.exit(e);
  }
  out.osKind = osKinds.at(os);
  out.seedGiven = seed->count() > 0;
  out.startTimeGiven = startTime->count() > 0;
  // Must follow osKind: with --os windows and no --data-dir, the folder is the windows one.
  if (out.dataDir.empty()) out.dataDir = defaultDataDir(out.osKind);
  return -1;
}

}  // namespace host
