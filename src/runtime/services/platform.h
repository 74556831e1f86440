#pragma once
// The bundle of services a world runs on.
#include <memory>
#include <string>

#include "runtime/services/adverts.h"
#include "runtime/services/audio.h"
#include "runtime/services/clock.h"
#include "runtime/services/device.h"
#include "runtime/services/dialogs.h"
#include "runtime/services/ini_store.h"
#include "runtime/services/notifications.h"
#include "runtime/services/purchases.h"
#include "runtime/services/random.h"
#include "runtime/services/settings.h"
#include "runtime/services/telemetry.h"
#include "runtime/services/time_zone.h"
#include "runtime/services/web.h"

namespace rt {

struct Platform {
  std::unique_ptr<DeviceClock> clock;
  std::unique_ptr<Random> random;
  std::unique_ptr<IniFileStore> ini;
  std::unique_ptr<WebGetRequest> web;
  std::unique_ptr<JsonDecoder> json;
  std::unique_ptr<RewardedVideoService> video;
  std::unique_ptr<PurchaseService> purchases;
  std::unique_ptr<TelemetrySink> telemetry;
  std::unique_ptr<LocalNotificationService> notifications;
  std::unique_ptr<Dialogs> dialogs;
  std::unique_ptr<Device> device;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<TimeZoneDatabase> zones;
  Settings settings;
  int osKind = osAndroid;
  std::string dataDir;
  // The device's display and the game's window, in pixels; the host keeps them current.
  int displayWidth = 720, displayHeight = 1280;
  int windowWidth = 720, windowHeight = 1280;
};

// Fakes everywhere, files in dataDir: what tests and benchmarks run on.
Platform makeFakePlatform(const std::string& dataDir, double clockStart);

}  // namespace rt
