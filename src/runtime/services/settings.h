#pragma once
// Values the game leaves to whoever runs it; empty by default, filled from host flags.
#include <string>

namespace rt {

struct Settings {
  std::string timeServiceAddress;  // e.g. https://host
  std::string timeServiceKey;      // never logged
  std::string androidAdUnit, iosAdUnit;
  std::string androidAnalyticsId, iosAnalyticsId;
  std::string appId;
  std::string androidStorePage, iosStorePage;
};

// System kinds the game tests.
enum OsKind { osWindows = 0, osMacOS = 1, osIOS = 3, osAndroid = 4 };

}  // namespace rt
