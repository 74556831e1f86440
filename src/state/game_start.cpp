// The start-up sequence, run once at the end of the holder's creation.
#include <bit>

#include "presentation/game_title.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"
#include "state/telemetry.h"

namespace {
constexpr const char* versionText = "12.1";
constexpr const char* analyticsVersion = "1.0";
constexpr int userIdLetters = 25;
constexpr const char* musicLoops[] = {"snd_lobbySound", "snd_casualMusic1", "snd_casualMusic2"};

uint64_t mixBits(uint64_t z) {
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
}  // namespace

void Controller::scr_gameStart() {
  rt::Platform& p = rt::world().platform();
  // Seeded from the clock; the generator's own seed is mixed in, so a host seed still
  // tells two runs apart that start in the same second.
  p.random->seed(mixBits(std::bit_cast<uint64_t>(p.clock->now())) ^ p.random->raw());
  // The runtime reports one finger and single taps only: no double taps to switch off.
  runDefaults(Routine::gameStart);
  if (!isDesktop() || canLoad == 1) Loading();
  scr_gameStartCanIGetUserID();
  scr_gameStartLoginTimes();
  APKVersion = versionText;
  scr_fireStoreSend("APK Version", APKVersion);
  if (director_) director_->placeRunObjects(*this);
  scr_gameStartMusic();
  if (p.osKind == rt::osAndroid || p.osKind == rt::osIOS) {
    const std::string& property =
        p.osKind == rt::osAndroid ? p.settings.androidAnalyticsId : p.settings.iosAnalyticsId;
    p.telemetry->analyticsStart(property, gameTitle, analyticsVersion, p.settings.appId);
  }
  if (director_) director_->runStartUpChecks(*this);
  p.telemetry->appEventsStart();
  p.telemetry->cloudStart();
  Saving();
}

void Controller::scr_gameStartCanIGetUserID() {
  if (canSetUserID != 1) return;
  rt::Random& r = *rt::world().platform().random;
  UserID.clear();
  for (int i = 0; i < userIdLetters; ++i) UserID += static_cast<char>('a' + r.raw() % 26);
  canSetUserID = 0;
}

void Controller::scr_gameStartLoginTimes() {
  TotalLoginTimes += 1;
  scr_fireStoreSend("Total Logins", TotalLoginTimes);
}

void Controller::scr_gameStartMusic() {
  if (Aud != 1) return;
  rt::Platform& p = rt::world().platform();
  p.audio->playSound("snd_lobbySound", true);
  p.audio->playSound(p.random->coin() == 1 ? "snd_casualMusic1" : "snd_casualMusic2", true);
}

void Controller::stopMusicLoops() {
  rt::Audio& audio = *rt::world().platform().audio;
  for (const char* loop : musicLoops) audio.stopSound(loop);
}
