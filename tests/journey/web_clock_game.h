#pragma once
// A game in Play whose web clock the test answers, for the web clock's tests.
#include <string>
#include <vector>

#include "harness/game_harness.h"
#include "journey/daily_rewards/daily_master.h"
#include "runtime/services/date_time.h"

namespace {

constexpr const char* address = "https://time.example";
constexpr const char* key = "K3Y4TESTS123";
constexpr const char* expectedUrl =
    "https://time.example/v2.1/get-time-zone?key=K3Y4TESTS123&format=json&by=zone&zone=America/Chicago";

inline std::string reply(const std::string& formatted) {
  return R"({"status":"OK","zoneName":"America/Chicago","gmtOffset":-21600,"formatted":")" + formatted +
         R"("})";
}

inline rt::DateTimeValue at(int y, int mo, int d, int h, int mi, int s) {
  return rt::makeDateTime(y, mo, d, h, mi, s);
}

// A game in Play with the time service set, and answers from it.
struct WebClockGame {
  explicit WebClockGame(int osKind = rt::osAndroid, bool online = true) : g(options(osKind, online)) {
    g.platform().settings.timeServiceAddress = address;
    g.platform().settings.timeServiceKey = key;
    g.bootToPlay();
  }
  DailyMaster& clock() { return *g.world().first<DailyMaster>(); }
  // Restarts Play after the test has shaped the state holder; a new web clock comes with it.
  void restartPlay() {
    g.world().restartScene();
    g.step();
  }
  void answer(const std::string& formatted) { g.answerWeb(0, reply(formatted)); }
  // Time passes on the device as on the web, so a later answer is believed.
  void answerAfter(double seconds, const std::string& formatted) {
    g.advanceClockInPlay(seconds);
    answer(formatted);
  }
  std::vector<std::string>& requests() { return g.web().requests; }

  GameHarness g;

 private:
  static GameHarness::Options options(int osKind, bool online) {
    GameHarness::Options o;
    o.osKind = osKind;
    o.online = online;
    return o;
  }
};

}  // namespace
