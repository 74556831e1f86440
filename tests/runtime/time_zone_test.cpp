// Zone rules read from tzdata's files: the system's America/Chicago, a slim file that holds
// only the closing rule, and damaged or missing files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "runtime/services/date_time.h"
#include "runtime/services/time_zone.h"

using namespace rt;

namespace {

// Seconds to add to UTC to get local time: -21600 in winter and -18000 in summer.
constexpr int cst = -6 * 3600, cdt = -5 * 3600;

DateTimeValue at(int y, int mo, int d, int h, int mi, int s) { return makeDateTime(y, mo, d, h, mi, s); }

// Puts the highest byte first, as TZif files store numbers. Negative values come out in two's
// complement: -21600 in 4 bytes is FF FF AB A0.
std::string bigEndian(long long v, int bytes) {
  std::string s;
  for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  return s;
}

// A version 2 file with no transitions, one type and a closing rule: what tzdata's slim
// build writes for zones whose rules have not changed lately.
std::string slimFile(const std::string& rule) {
  // The magic, the version digit and 15 reserved bytes make 20; the six counts below bring the
  // header to 44.
  std::string header = "TZif2" + std::string(15, '\0');
  // The counts follow the format's fixed order: UT indicators, standard indicators, leap seconds,
  // transitions, types and abbreviation bytes. The last is 4 because "CST" is stored with its
  // ending zero.
  for (long long n : {0, 0, 0, 0, 1, 4}) header += bigEndian(n, 4);
  // The type record is a 4-byte offset, a daylight flag and an index into the abbreviations.
  // Length 4 takes in the literal's ending zero, so the block is 10 bytes.
  const std::string block =
      bigEndian(cst, 4) + std::string(1, '\0') + std::string(1, '\0') + std::string("CST", 4);
  // Version 2 stores its data twice, with 32-bit and then 64-bit times. Without transitions there
  // are no times to store, so both copies are the same bytes.
  return header + block + header + block + "\n" + rule + "\n";
}

// The database is built just to learn its folder. A file that cannot be opened gives an empty
// string, which the caller must check.
std::string systemFile() {
  std::ifstream in(std::filesystem::path(TimeZoneDatabase().zoneFolder()) / "America/Chicago",
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct OffsetCase {
  const char* name;
  DateTimeValue utc;
  int offset;
};

// Clocks change at 2:00 local time. That is 08:00 UTC in March, when 6 hours are still added, and
// 07:00 UTC in November, when 5 are, so the paired cases lie one second either side.
const OffsetCase chicago[] = {
    {"winter", at(2026, 12, 27, 12, 0, 0), cst},
    {"summer", at(2026, 7, 1, 12, 0, 0), cdt},
    {"last second of winter time", at(2026, 3, 8, 7, 59, 59), cst},
    {"first second of summer time", at(2026, 3, 8, 8, 0, 0), cdt},
    {"last second of summer time", at(2026, 11, 1, 6, 59, 59), cdt},
    {"first second of winter time", at(2026, 11, 1, 7, 0, 0), cst},
    {"spring 2040, past any table", at(2040, 3, 11, 8, 0, 0), cdt},
    {"before spring 2040", at(2040, 3, 11, 7, 59, 59), cst},
    {"autumn 2040", at(2040, 11, 4, 7, 0, 0), cst},
    {"before autumn 2040", at(2040, 11, 4, 6, 59, 59), cdt},
};

TEST(TimeZoneRules, ChicagoFromTheSystemDatabaseAndFromItsClosingRuleAlone) {
  const TimeZoneRules* system = [] {
    // Being static, the database outlives the lambda, so the pointer it returned can be used
    // below.
    static TimeZoneDatabase db;
    return db.zone("America/Chicago");
  }();
  ASSERT_NE(system, nullptr) << "tzdata is not installed (scripts/deps installs it)";
  // The rule's sign is the reverse of cst's: CST6 means 6 hours behind UTC. M3.2.0 is the second
  // Sunday of March and M11.1.0 the first Sunday of November.
  const auto slim = TimeZoneRules::parse(slimFile("CST6CDT,M3.2.0,M11.1.0"));
  ASSERT_TRUE(slim.has_value());
  for (const OffsetCase& k : chicago) {
    EXPECT_EQ(system->offsetAt(k.utc), k.offset) << k.name;
    EXPECT_EQ(slim->offsetAt(k.utc), k.offset) << k.name;
  }
}

TEST(TimeZoneRules, AWallClockReadingStandsForItsInstant) {
  struct Case {
    const char* name;
    DateTimeValue local;
    std::optional<DateTimeValue> utc;
  };
  // On 1 November 1:30 is shown at 06:30 UTC and again at 07:30 UTC, and the second is chosen. On
  // 8 March clocks jump from 2:00 to 3:00, so 2:30 has no instant.
  const Case cases[] = {
      {"winter", at(2026, 12, 27, 6, 0, 0), at(2026, 12, 27, 12, 0, 0)},
      {"summer", at(2026, 7, 1, 7, 30, 0), at(2026, 7, 1, 12, 30, 0)},
      {"shown twice in autumn: the later", at(2026, 11, 1, 1, 30, 0), at(2026, 11, 1, 7, 30, 0)},
      {"after the clocks went back", at(2026, 11, 1, 2, 0, 0), at(2026, 11, 1, 8, 0, 0)},
      {"skipped in spring", at(2026, 3, 8, 2, 30, 0), std::nullopt},
      {"after the skip", at(2026, 3, 8, 3, 0, 0), at(2026, 3, 8, 8, 0, 0)},
  };
  TimeZoneDatabase db;
  const TimeZoneRules* z = db.zone("America/Chicago");
  ASSERT_NE(z, nullptr);
  for (const Case& k : cases) EXPECT_EQ(z->utcOf(k.local), k.utc) << k.name;
}

TEST(TimeZoneRules, DamagedOrMissingFilesGiveNoRules) {
  const std::string good = systemFile();
  ASSERT_FALSE(good.empty());
  std::string hugeCount = good;
  // Offset 32 is the highest of the count's four bytes, so 0x7f claims over two billion
  // transitions.
  hugeCount[32] = '\x7f';  // the transition count of the first header
  // Each header and block of the slim file take 54 bytes, so the rule starts at 109. Cutting at
  // 120 leaves 11 characters of it and no ending line break.
  const std::pair<const char*, std::string> damaged[] = {
      {"empty", ""},
      {"not tzif", "Zone America/Chicago -6:00 US C%sT"},
      {"header only", good.substr(0, 44)},
      {"cut short", good.substr(0, good.size() / 2)},
      {"counts past the text", hugeCount},
      {"no closing line", slimFile("CST6CDT,M3.2.0,M11.1.0").substr(0, 120)},
  };
  for (const auto& [name, text] : damaged) EXPECT_FALSE(TimeZoneRules::parse(text).has_value()) << name;

  // A closing rule of a form not read: the file's table still answers, nothing past it.
  const auto unread = TimeZoneRules::parse(slimFile("CST6CDT,J60,J300"));
  ASSERT_TRUE(unread.has_value());
  // The table has no transitions, so it covers no instant: the answer is empty in both directions
  // and not an assumed CST.
  EXPECT_EQ(unread->offsetAt(at(2026, 12, 27, 12, 0, 0)), std::nullopt);
  EXPECT_EQ(unread->utcOf(at(2026, 12, 27, 6, 0, 0)), std::nullopt);

  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / ("no_tzdata_" + std::to_string(getpid()));
  std::filesystem::create_directories(empty);
  TimeZoneDatabase none(empty.string());
  EXPECT_EQ(none.zone("America/Chicago"), nullptr);
  EXPECT_EQ(none.zone("../../etc/passwd"), nullptr);
  std::filesystem::remove_all(empty);
}

}  // namespace
