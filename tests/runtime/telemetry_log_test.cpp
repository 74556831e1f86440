// The desktop telemetry sink: one JSON line per call, never a failure for the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "runtime/services/telemetry_log.h"

namespace fs = std::filesystem;
using namespace rt;
using nlohmann::json;

namespace {

struct TelemetryFile : ::testing::Test {
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("hotel_telemetry_" + std::to_string(getpid()));
  fs::path path = dir / "telemetry.jsonl";
  void SetUp() override {
    // The log appends, so lines left by an earlier run with the same process id would upset the
    // counts.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // json::parse throws on a line that is not a complete value, so reading also checks that each
  // record stands alone on its line. A missing file gives an empty list.
  static std::vector<json> lines(const fs::path& p) {
    std::vector<json> out;
    std::ifstream in(p);
    for (std::string l; std::getline(in, l);) out.push_back(json::parse(l));
    return out;
  }
};

}  // namespace

TEST_F(TelemetryFile, EveryCallIsOneJsonLine) {
  FakeClock clock(1234);
  {
    // The block ends the log's life before the file is read, so no record can still be waiting in
    // a buffer.
    TelemetryLog log(path.string(), &clock);
    log.analyticsStart("UA-1", "Idle Hotel Tower", "1.0", "app.id");
    log.analyticsEvent("V.1.0: Shop", "Open");
    log.cloudSend("user1", "Total Floors", "7");
    log.mobileEvent("Ad Watch");
    log.appEventNumbered(103, 1);
    // The line break and quotes must be escaped in the file; a raw break would split this record
    // over two lines.
    log.appEvent("I Watched A Video\n\"quoted\"");
  }
  auto l = lines(path);
  ASSERT_EQ(l.size(), 6u);
  // The whole object is compared, so a missing or extra key fails too; key order does not matter.
  EXPECT_EQ(l[0], json({{"kind", "analyticsStart"},
                        {"at", 1234},
                        {"property", "UA-1"},
                        {"app", "Idle Hotel Tower"},
                        {"version", "1.0"},
                        {"appId", "app.id"}}));
  EXPECT_EQ(l[1]["category"], "V.1.0: Shop");
  EXPECT_EQ(l[2]["field"], "Total Floors");
  EXPECT_EQ(l[3]["name"], "Ad Watch");
  EXPECT_EQ(l[4]["event"], 103);
  EXPECT_EQ(l[4]["value"], 1.0);
  EXPECT_EQ(l[5]["name"], "I Watched A Video\n\"quoted\"");
}

TEST_F(TelemetryFile, AppendsAcrossRunsAndMovesAsideWhenFull) {
  { TelemetryLog(path.string()).mobileEvent("first"); }
  {
    // Twenty records outgrow the limit of 200 bytes, so the file is moved to .old along the way
    // and logging goes on in a new one.
    TelemetryLog log(path.string(), nullptr, 200);
    for (int i = 0; i < 20; ++i) log.appEvent("event " + std::to_string(i));
  }
  auto old = lines(fs::path(path.string() + ".old"));
  auto now = lines(path);
  ASSERT_FALSE(old.empty());
  ASSERT_FALSE(now.empty());
  EXPECT_EQ(now.back()["name"], "event 19");
  // The 60 bytes allow for a record that carries the file over the limit.
  EXPECT_LE(fs::file_size(path), 200u + 60u);
}

TEST_F(TelemetryFile, BadTextAndAnUnwritablePlaceNeverTroubleTheGame) {
  {
    TelemetryLog log(path.string());
    // These bytes are not valid UTF-8, which nlohmann's dump rejects by default. The record must
    // still be written with a string value; how the bad bytes are replaced is left open.
    log.cloudSend("user", "myName", "bad \xff\xfe bytes");
    // JSON has no NaN, so the value comes back as null.
    log.appEventNumbered(112, NAN);
  }
  auto l = lines(path);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_TRUE(l[0]["value"].is_string());
  EXPECT_TRUE(l[1]["value"].is_null());

  // The parent folders do not exist. The calls must return normally and must not create them.
  TelemetryLog nowhere((dir / "missing" / "folder" / "t.jsonl").string());
  nowhere.analyticsEvent("a", "b");
  nowhere.cloudStart();
  EXPECT_FALSE(fs::exists(dir / "missing"));
}
