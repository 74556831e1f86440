/*
 * Builds the service set of a desktop run, choosing by the options between a frame clock and the
 * system's, a given and a random seed, and kept and test-store purchases. GameRun casts some of
 * these services back to concrete types, so the types made here and the casts there must change
 * together.
 */
#include "host/desktop_platform.h"

#include <filesystem>
#include <random>

#include "host/desktop_device.h"
#include "host/desktop_dialogs.h"
#include "runtime/services/adverts_simulated.h"
#include "runtime/services/telemetry_log.h"

namespace host {

rt::Platform makeDesktopPlatform(const HostOptions& o, std::unique_ptr<rt::Audio> audio) {
  rt::Platform p;
  p.dataDir = o.dataDir;
  p.osKind = o.osKind;
  if (o.startTimeGiven)
    p.clock = std::make_unique<rt::FrameClock>(static_cast<rt::DateTimeValue>(o.startTime));
  else
    p.clock = std::make_unique<rt::SystemClock>();
  // The system's randomness is asked only without a given seed.
  p.random = std::make_unique<rt::Random>(o.seedGiven ? o.seed : std::random_device{}());
  p.ini = rt::makeIniFileStore(o.dataDir);
  p.json = std::make_unique<rt::NlohmannJsonDecoder>();
  p.video = std::make_unique<rt::SimulatedRewardedVideo>();
  // The window sells through the test store's confirmation; a headless run has no one to
  // answer it, so its requests are only kept.
  if (o.headless)
    p.purchases = std::make_unique<rt::FakePurchases>();
  else
    p.purchases = std::make_unique<rt::TestStore>(o.dataDir);
  // Takes a plain pointer to the clock, so the clock must exist by now and must not be replaced
  // while the log uses it.
  p.telemetry = std::make_unique<rt::TelemetryLog>(
      (std::filesystem::path(o.dataDir) / "telemetry.log").string(), p.clock.get());
  p.notifications = std::make_unique<rt::LocalNotificationService>();
  p.dialogs = std::make_unique<DesktopDialogs>(o.headless ? DesktopDialogs::Answering::withDefault
                                                          : DesktopDialogs::Answering::typed);
  // Held as DesktopDevice until its flags are set, then handed over to p.device.
  auto device = std::make_unique<DesktopDevice>();
  device->online = !o.offline;
  device->echoLog = true;
  p.device = std::move(device);
  p.audio = std::move(audio);
  p.zones = std::make_unique<rt::TimeZoneDatabase>();
  p.settings.timeServiceAddress = o.timeServiceAddress;
  p.settings.timeServiceKey = o.timeServiceKey;
  p.settings.androidStorePage = o.androidStorePage;
  p.settings.iosStorePage = o.iosStorePage;
  return p;
}

}  // namespace host
