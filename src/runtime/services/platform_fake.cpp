/*
 * Fills a Platform with fakes and in-process services, and hands dataDir to the INI store as the
 * folder its files live in. Each call builds a separate set.
 */
#include <filesystem>

#include "runtime/services/platform.h"

namespace rt {

Platform makeFakePlatform(const std::string& dataDir, double clockStart) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);  // a missing folder would only fail the saves
  Platform p;
  p.clock = std::make_unique<FakeClock>(clockStart);
  // The same number on every call, so two platforms start their Random alike and a test can be
  // repeated.
  p.random = std::make_unique<Random>(20240601);
  p.ini = makeIniFileStore(dataDir);
  p.web = std::make_unique<FakeWebGetRequest>();
  p.json = std::make_unique<NlohmannJsonDecoder>();
  p.video = std::make_unique<FakeRewardedVideo>();
  p.purchases = std::make_unique<FakePurchases>();
  p.telemetry = std::make_unique<RecordingTelemetry>();
  p.notifications = std::make_unique<LocalNotificationService>();
  p.dialogs = std::make_unique<FakeDialogs>();
  p.device = std::make_unique<SimpleDevice>();
  p.audio = std::make_unique<RecordingAudio>();
  p.zones = std::make_unique<TimeZoneDatabase>();
  p.osKind = osAndroid;
  p.dataDir = dataDir;
  return p;
}

}  // namespace rt
