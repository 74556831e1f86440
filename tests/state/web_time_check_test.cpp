// Which answers the web clock believes: web time never runs back, and runs ahead no further
// than the time passed since the last good answer allows, or, before one, the device
// clock. An answer it does not believe changes and saves nothing, and is logged once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "journey/web_clock_game.h"
#include "runtime/services/time_zone.h"
#include "state/controller.h"
#include "state/state_test_support.h"
#include "tower/hud/gold_draw.h"

namespace {

// The harness's device clock reads 2026-12-27 12:00:00 UTC, 06:00 in Chicago, the service's
// zone. The game had a good answer at 05:00 right after a daily claim and a free-chest take:
// the reward waits for 16:59:59, the chest for 05:59:00, and the leaderboard grows from 05:00.
struct WaitingGame {
  WaitingGame() {
    Controller& co = Co();
    co.DailyRewardsUnlocked = 1;
    co.CountdownIsLive = 1;
    co.ShopUnlocked = 1;
    co.CanReceiveTreasureChest = 0;
    co.FreeTreasureChestTimeSet = 1;
    co.FreeTChestCountdownIsLive = 1;
    co.TotalBattlesPlayed = 1;
    co.PvPLeaderboardNameSort = 0;
    co.ScalePvPLeaderboardLastDate = at(2026, 12, 27, 9, 50, 0);
    w.restartPlay();
    w.clock().restartDailyRewardCooldown();
    w.answer("2026-12-27 05:00:00");
  }
  // How many lines of the developer log tell of an ignored answer.
  int ignoredLines() {
    int n = 0;
    for (const std::string& line : w.g.device().log) n += line.find("ignored") != std::string::npos;
    return n;
  }
  WebClockGame w;
};

TEST(WebTimeCheck, AnUnbelievableAnswerChangesAndSavesNothing) {
  struct Case {
    const char* name;
    const char* formatted;
    bool newClock;  // the first answer of a web clock made after the good one
    bool logged = true;
  };
  const std::vector<Case> cases = {
      {"year 9999", "9999-12-31 23:59:59", false},
      {"year 9999 first", "9999-12-31 23:59:59", true},
      {"year 2000", "2000-01-01 00:00:00", false},
      {"year 2000 first", "2000-01-01 00:00:00", true},
      {"a second back, overtaken in flight", "2026-12-27 04:59:59", false, /*logged=*/false},
      {"an hour back", "2026-12-27 04:00:00", false},
      {"a second back first", "2026-12-27 04:59:59", true},
      {"beyond the time passed", "2026-12-27 05:05:01", false},
      {"beyond the device clock first", "2026-12-27 07:00:01", true},
  };
  for (const Case& k : cases) {
    WaitingGame t;
    Controller& co = Co();
    if (k.newClock) t.w.restartPlay();
    ASSERT_EQ(co.FreeTreasureChestNextDate, at(2026, 12, 27, 5, 59, 0)) << k.name;
    const std::string fileBefore = t.w.g.saveFileText();
    const double webBefore = t.w.clock().CurDateTime;
    t.w.answer(k.formatted);
    EXPECT_EQ(t.w.clock().CurDateTime, webBefore) << k.name;
    EXPECT_EQ(co.CanReceiveDailyReward, 0) << k.name;
    EXPECT_EQ(co.CanReceiveTreasureChest, 0) << k.name;
    EXPECT_EQ(co.FreeTreasureChestNextDate, at(2026, 12, 27, 5, 59, 0)) << k.name;
    EXPECT_EQ(t.w.clock().NextRewardDate, at(2026, 12, 27, 16, 59, 59)) << k.name;
    EXPECT_EQ(co.ScalePvPLeaderboardLastDate, at(2026, 12, 27, 5, 0, 0)) << k.name;
    EXPECT_EQ(co.TotalSaveDate, at(2026, 12, 27, 5, 0, 0)) << k.name;
    EXPECT_EQ(t.w.g.saveFileText(), fileBefore) << k.name;
    EXPECT_EQ(t.ignoredLines(), k.logged ? 1 : 0) << k.name;

    // The next believable answer carries on from the good one.
    t.w.answerAfter(3 * 60, "2026-12-27 05:03:00");
    EXPECT_EQ(t.w.clock().CurDateTime, at(2026, 12, 27, 5, 3, 0)) << k.name;
    EXPECT_EQ(co.ScalePvPLeaderboardLastDate, at(2026, 12, 27, 5, 3, 0)) << k.name;
    EXPECT_EQ(co.CanReceiveDailyReward, 0) << k.name;
  }
}

TEST(WebTimeCheck, AnswersUpToTheBoundAreBelieved) {
  struct Case {
    const char* name;
    const char* formatted;
    bool newClock;
    int frames = 0;            // frames run before the answer
    double deviceSeconds = 0;  // the device clock moved on in play
  };
  const std::vector<Case> cases = {
      {"the same second again", "2026-12-27 05:00:00", false},
      {"within the slack", "2026-12-27 05:05:00", false},
      {"two minutes of frames", "2026-12-27 05:07:00", false, 2 * 60 * 60},
      {"an hour on the device clock", "2026-12-27 06:05:00", false, 0, 3600},
      {"the saved minute again", "2026-12-27 05:00:00", true},
      {"an hour past the device clock", "2026-12-27 07:00:00", true},
  };
  for (const Case& k : cases) {
    WaitingGame t;
    if (k.newClock) t.w.restartPlay();
    t.w.g.step(k.frames);
    t.w.g.advanceClockInPlay(k.deviceSeconds);
    t.w.answer(k.formatted);
    const std::string f = k.formatted;
    EXPECT_EQ(t.w.clock().CurDateTime,
              at(std::stoi(f.substr(0, 4)), std::stoi(f.substr(5, 2)), std::stoi(f.substr(8, 2)),
                 std::stoi(f.substr(11, 2)), std::stoi(f.substr(14, 2)), std::stoi(f.substr(17, 2))))
        << k.name;
    EXPECT_EQ(t.ignoredLines(), 0) << k.name;
  }
}

TEST(WebTimeCheck, ARepeatedBadAnswerIsLoggedOnce) {
  WaitingGame t;
  for (int i = 0; i < 5; ++i) {
    t.w.answer("9999-12-31 23:59:59");
    t.w.g.step(600);
  }
  t.w.answer("2000-01-01 00:00:00");
  ASSERT_EQ(t.ignoredLines(), 1);
  for (const std::string& line : t.w.g.device().log) {
    if (line.find("ignored") == std::string::npos) continue;
    EXPECT_NE(line.find("9999-12-31 23:59:59"), std::string::npos) << line;
    EXPECT_EQ(line.find(key), std::string::npos) << line;
  }
}

// A stamp far ahead of the device clock (a damaged file, or a bad answer an older game
// believed) is no floor: the next answer is believed and stamps it anew.
TEST(WebTimeCheck, AStampFarAheadOfTheDeviceClockIsNoFloor) {
  WebClockGame w;
  Co().TotalSaveDate = at(9999, 12, 31, 23, 59, 0);
  w.restartPlay();
  w.answer("2026-12-27 06:00:00");
  EXPECT_EQ(w.clock().CurDateTime, at(2026, 12, 27, 6, 0, 0));
  EXPECT_EQ(Co().TotalSaveDate, at(2026, 12, 27, 6, 0, 0));
  EXPECT_EQ(std::stod(fileEntries(w.g.saveFileText())["TotalSaveDate"]), at(2026, 12, 27, 6, 0, 0));
}

// The first answer of a start is placed in UTC by the service zone's rules and believed at
// most an hour ahead of the device clock. Hours ahead of real time, it releases nothing that
// waits on web time; real time then releases what was due by it.
TEST(WebTimeCheck, AFirstAnswerHoursAheadReleasesNoRewardChestOrRaid) {
  struct Case {
    const char* name;
    const char* formatted;  // real time plus the hours, on Chicago's clocks
  };
  const Case cases[] = {{"eleven hours ahead", "2026-12-27 17:00:00"},
                        {"seventeen hours ahead", "2026-12-27 23:00:00"}};
  for (const Case& k : cases) {
    WaitingGame t;
    Controller& co = Co();
    co.TotalBattlesPlayed = 2;  // raids are counted from the next start on
    t.w.restartPlay();
    const GoldDraw& hud = *t.w.g.world().first<GoldDraw>();
    const std::string fileBefore = t.w.g.saveFileText();
    t.w.answer(k.formatted);
    EXPECT_FALSE(t.w.clock().known()) << k.name;
    EXPECT_EQ(co.CanReceiveDailyReward, 0) << k.name;
    EXPECT_EQ(co.CanReceiveTreasureChest, 0) << k.name;
    EXPECT_EQ(hud.GotAttacked_TotalAttackers, 0) << k.name;
    EXPECT_EQ(co.TotalSaveDate, at(2026, 12, 27, 5, 0, 0)) << k.name;
    EXPECT_EQ(t.w.g.saveFileText(), fileBefore) << k.name;
    EXPECT_EQ(t.ignoredLines(), 1) << k.name;

    t.w.answer("2026-12-27 06:00:00");
    EXPECT_EQ(co.CanReceiveTreasureChest, 1) << k.name;
    EXPECT_EQ(co.CanReceiveDailyReward, 0) << k.name;
    EXPECT_GE(hud.GotAttacked_TotalAttackers, 2) << k.name;  // an hour, in periods of 18 to 30 minutes
  }
}

// Chicago keeps summer time from March to November: a reading is placed by the zone's rules
// of its date, not by one fixed offset.
TEST(WebTimeCheck, AFirstAnswerIsPlacedByTheZonesRulesOfItsDate) {
  struct Case {
    const char* name;
    double deviceOn;  // seconds the device clock runs on from the harness's start
    const char* formatted;
    bool believed;
  };
  // 2026-12-27 12:00 UTC is 06:00 winter time; 2027-07-01 12:00 UTC is 07:00 summer time.
  const double toSummer = at(2027, 7, 1, 12, 0, 0) - GameHarness::startTime();
  const Case cases[] = {
      {"winter, 59 minutes ahead", 0, "2026-12-27 06:59:00", true},
      {"winter, 61 minutes ahead", 0, "2026-12-27 07:01:00", false},
      {"summer, 30 minutes ahead", toSummer, "2027-07-01 07:30:00", true},
      {"summer, 61 minutes ahead", toSummer, "2027-07-01 08:01:00", false},
  };
  for (const Case& k : cases) {
    WebClockGame w;
    w.g.advanceClockInPlay(k.deviceOn);
    w.restartPlay();
    w.answer(k.formatted);
    EXPECT_EQ(w.clock().known(), k.believed) << k.name;
  }
}

// Without the time-zone database no reading can be placed in UTC, so no first answer is
// believed and nothing that waits on web time comes early.
TEST(WebTimeCheck, WithoutTheZoneDatabaseNoFirstAnswerIsBelieved) {
  namespace fs = std::filesystem;
  const fs::path empty = fs::temp_directory_path() / ("no_zoneinfo_" + std::to_string(getpid()));
  fs::create_directories(empty);
  WaitingGame t;
  t.w.g.platform().zones = std::make_unique<rt::TimeZoneDatabase>(empty.string());
  t.w.restartPlay();
  const std::string fileBefore = t.w.g.saveFileText();
  t.w.answer("2026-12-27 06:00:00");
  EXPECT_FALSE(t.w.clock().known());
  EXPECT_EQ(Co().CanReceiveTreasureChest, 0);
  EXPECT_EQ(t.w.g.saveFileText(), fileBefore);
  EXPECT_EQ(t.ignoredLines(), 1);
  fs::remove_all(empty);
}

}  // namespace
