/*
 * Turns a TZif file into offsets from UTC and answers questions in both directions. parse reads
 * the bytes through Reader and the closing text through PosixText, and gives up on the first thing
 * that doesn't fit. offsetAt looks an instant up in the sorted transitions and hands anything from
 * the last one onwards to closingOffset, which works out the yearly switches from the closing
 * rule. utcOf goes the other way by trying offsets and checking them with offsetAt.
 * TimeZoneDatabase finds the files and keeps each result, failures included.
 */
#include "runtime/services/time_zone.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/services/date_time.h"

namespace rt {

namespace {

constexpr long long secondsPerDay = 86400;
// No zone has ever been further than 26 hours from UTC; a file that says so is damaged.
constexpr int furthestOffset = 26 * 3600;
// Beyond these the instants are no dates any clock shows; they also keep the sums sound.
constexpr double furthestInstant = 1e13;
constexpr size_t largestFile = 1 << 20;

// Reads big-endian numbers off the front of a TZif text; false once it runs short.
class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}
  bool skip(size_t n) {
    if (n > s_.size()) return false;
    s_.remove_prefix(n);
    return true;
  }
  // Four- and eight-byte values are signed, shorter ones unsigned: FF FF B9 B0 reads as -18000,
  // while a single FF reads as 255. Nothing is consumed when too few bytes are left.
  bool take(int bytes, long long& out) {
    if (size_t(bytes) > s_.size()) return false;
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(s_[size_t(i)]);
    s_.remove_prefix(size_t(bytes));
    if (bytes == 4)
      out = static_cast<int32_t>(static_cast<uint32_t>(v));
    else if (bytes == 8)
      out = static_cast<int64_t>(v);
    else
      out = static_cast<long long>(v);
    return true;
  }
  std::string_view rest() const { return s_; }

 private:
  std::string_view s_;
};

struct Counts {
  long long isut = 0, isstd = 0, leap = 0, time = 0, type = 0, chars = 0;
};

// Skips 20 bytes for the magic, the version and the reserved bytes, then reads six counts in file
// order. The cap of 100000 on each count bounds the sizes parse computes and allocates from them.
bool readHeader(Reader& r, char& version, Counts& c) {
  const std::string_view magic = r.rest().substr(0, 4);
  if (magic != "TZif" || r.rest().size() < 5) return false;
  version = r.rest()[4];
  if (!r.skip(20)) return false;
  for (long long* n : {&c.isut, &c.isstd, &c.leap, &c.time, &c.type, &c.chars})
    if (!r.take(4, *n) || *n < 0 || *n > 100000) return false;
  return c.type >= 1 && (c.isut == 0 || c.isut == c.type) && (c.isstd == 0 || c.isstd == c.type);
}

// POSIX TZ text, as closing a TZif file: "CST6CDT,M3.2.0,M11.1.0".
class PosixText {
 public:
  explicit PosixText(std::string_view s) : s_(s) {}
  bool atEnd() const { return i_ == s_.size(); }
  // Consumes the character only when it matches, so it serves for required characters and optional
  // ones alike.
  bool next(char c) {
    if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
    return false;
  }
  // Checks the form of a zone name and discards its text: either three or more letters, or
  // anything between angle brackets, as in "<-03>3".
  bool name() {
    if (next('<')) {
      const size_t close = s_.find('>', i_);
      if (close == std::string_view::npos) return false;
      i_ = close + 1;
      return true;
    }
    const size_t from = i_;
    while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) ++i_;
    return i_ - from >= 3;
  }
  bool startsNumber() const {
    return i_ < s_.size() &&
           (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '+' || s_[i_] == '-');
  }
  // [+-]hh[:mm[:ss]] in seconds.
  bool time(int& out, int maxHours) {
    // The sign covers the whole time, not just the hours: "-1:30" is -5400.
    int sign = 1;
    if (next('-'))
      sign = -1;
    else
      next('+');
    int parts[3] = {0, 0, 0};
    for (int p = 0; p < 3; ++p) {
      if (p > 0 && !next(':')) break;
      if (!number(parts[p], p == 0 ? maxHours : 59)) return false;
    }
    out = sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
    return true;
  }
  // Stops after four digits, so the value can't overflow; a fifth digit is left over and makes the
  // caller's next match fail.
  bool number(int& out, int max) {
    const size_t from = i_;
    long v = 0;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])) && i_ - from < 4)
      v = v * 10 + (s_[i_++] - '0');
    out = static_cast<int>(v);
    return i_ > from && v <= max;
  }
  // Mm.w.d[/time]; the day-of-year forms (Jn, n) are not read.
  bool yearlySwitch(TimeZoneRules::YearlySwitch& sw) {
    if (!next('M') || !number(sw.month, 12) || sw.month < 1 || !next('.') || !number(sw.week, 5) ||
        sw.week < 1 || !next('.') || !number(sw.weekday, 6))
      return false;
    sw.atSeconds = 7200;
    // Up to 167 hours either way are allowed, so a switch may fall on another day than the one
    // named: "/26" is 02:00 the day after. Without a slash the 7200 set above stands.
    return !next('/') || time(sw.atSeconds, 167);
  }

 private:
  std::string_view s_;
  size_t i_ = 0;
};

// Midnight is a whole number of days, so the division is exact before 1970 too.
long long daysOf(int year, int month, int day) {
  return static_cast<long long>(makeDateTime(year, month, day, 0, 0, 0)) / secondsPerDay;
}

// The local seconds since 1970, counted as UTC, at which a yearly switch falls in a year.
long long switchLocal(const TimeZoneRules::YearlySwitch& sw, int year) {
  const long long first = daysOf(year, sw.month, 1);
  const int firstWeekday = static_cast<int>(((first + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
  // First the first such weekday of the month, then whole weeks on. M3.2.0 in 2024: March 1 is a
  // Friday (5), so 1 + 2 + 7 = 10. Week 5 may overshoot and is brought back below: M10.5.0 in 2024
  // gives 34, then October 27.
  int day = 1 + (sw.weekday - firstWeekday + 7) % 7 + (sw.week - 1) * 7;
  const int length = static_cast<int>(daysOf(year, sw.month + 1, 1) - first);
  while (day > length) day -= 7;
  return (first + day - 1) * secondsPerDay + sw.atSeconds;
}

}  // namespace

std::optional<TimeZoneRules> TimeZoneRules::parse(std::string_view tzif) {
  Reader r(tzif);
  char version = 0;
  Counts c;
  if (!readHeader(r, version, c)) return std::nullopt;
  int timeBytes = 4;
  if (version >= '2') {  // skip the 32-bit block to the 64-bit one
    // Sizes in the 32-bit block: a transition takes 4 bytes plus a 1-byte type index, a type 6, a
    // leap second 8. The second header then replaces the counts, as the two blocks may differ.
    const long long v1 = c.time * 5 + c.type * 6 + c.chars + c.leap * 8 + c.isstd + c.isut;
    if (!r.skip(size_t(v1)) || !readHeader(r, version, c)) return std::nullopt;
    timeBytes = 8;
  }
  std::vector<long long> at(size_t(c.time)), index(size_t(c.time));
  for (long long& t : at)
    if (!r.take(timeBytes, t)) return std::nullopt;
  for (long long& k : index)
    if (!r.take(1, k) || k >= c.type) return std::nullopt;
  std::vector<int> offsets(size_t(c.type));
  for (int& o : offsets) {
    long long off = 0;
    // The two bytes skipped are the summer-time flag and the index of the abbreviation; only the
    // offset is kept.
    if (!r.take(4, off) || std::llabs(off) > furthestOffset || !r.skip(2)) return std::nullopt;
    o = static_cast<int>(off);
  }
  if (!r.skip(size_t(c.chars + c.leap * (timeBytes + 4) + c.isstd + c.isut))) return std::nullopt;
  // offsetAt searches the transitions by halves, which gives wrong answers on an unsorted table.
  if (!std::is_sorted(at.begin(), at.end())) return std::nullopt;

  TimeZoneRules z;
  // Type 0 holds for instants before the first transition.
  z.firstOffset_ = offsets[0];
  for (size_t i = 0; i < at.size(); ++i) z.transitions_.push_back({at[i], offsets[size_t(index[i])]});
  if (timeBytes == 8) {
    std::string_view footer = r.rest();
    if (footer.empty() || footer[0] != '\n') return std::nullopt;
    footer.remove_prefix(1);
    const size_t end = footer.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    footer = footer.substr(0, end);
    if (!footer.empty()) {
      PosixText p(footer);
      ClosingRule rule;
      int west = 0;
      bool ok = p.name() && p.time(west, 24);
      // POSIX counts hours west of UTC as positive, the reverse of the offsets here: "CST6CDT"
      // gives standard -21600 and, an hour ahead by default, summer -18000.
      rule.standard = -west;
      if (ok && !p.atEnd()) {
        rule.hasSummer = true;
        ok = p.name();
        rule.summer = rule.standard + 3600;
        if (ok && p.startsNumber()) {
          ok = p.time(west, 24);
          rule.summer = -west;
        }
        rule.start = {3, 2, 0, 7200};  // without a rule: the United States' since 2007
        rule.end = {11, 1, 0, 7200};
        if (ok && p.next(',')) ok = p.yearlySwitch(rule.start) && p.next(',') && p.yearlySwitch(rule.end);
      }
      // Text left over counts as not understood. The table stays usable, and closingRead_ makes
      // closingOffset return nothing instead of a wrong offset.
      if (ok && p.atEnd())
        z.closing_ = rule;
      else
        z.closingRead_ = false;
    }
  }
  return z;
}

std::optional<int> TimeZoneRules::closingOffset(long long utc) const {
  if (!closingRead_) return std::nullopt;
  // A file without a closing rule keeps its last known offset from then on.
  if (!closing_) return transitions_.empty() ? firstOffset_ : transitions_.back().offset;
  const ClosingRule& c = *closing_;
  if (!c.hasSummer) return c.standard;
  const int year = splitDateTime(static_cast<double>(utc + c.standard)).year;
  // Each switch is given in the time in force just before it, so the start loses the standard
  // offset and the end the summer one. For "CST6CDT" in 2024 that is March 10 08:00 and November 3
  // 07:00 UTC.
  const long long start = switchLocal(c.start, year) - c.standard;
  const long long end = switchLocal(c.end, year) - c.summer;
  // South of the equator the start comes after the end in the calendar year, so summer is what
  // lies outside the stretch between them.
  const bool summer = start < end ? (utc >= start && utc < end) : (utc >= start || utc < end);
  return summer ? c.summer : c.standard;
}

std::optional<int> TimeZoneRules::offsetAt(DateTimeValue utc) const {
  if (!std::isfinite(utc) || std::fabs(utc) > furthestInstant) return std::nullopt;
  const auto t = static_cast<long long>(std::floor(utc));
  if (transitions_.empty() || t >= transitions_.back().at) return closingOffset(t);
  if (t < transitions_.front().at) return firstOffset_;
  // Finds the first transition after t; the one before it is in force, and at the exact instant of
  // a switch the new offset counts. The two checks above ensure that there is one before and one
  // after.
  const auto after = std::upper_bound(transitions_.begin(), transitions_.end(), t,
                                      [](long long v, const Transition& x) { return v < x.at; });
  return std::prev(after)->offset;
}

// Every reading lies within a day of the instant it stands for, and real zones change
// their offset at most once in two days, so the offsets a day either side are all the
// candidates.
std::optional<DateTimeValue> TimeZoneRules::utcOf(DateTimeValue local) const {
  if (!std::isfinite(local) || std::fabs(local) > furthestInstant) return std::nullopt;
  std::optional<DateTimeValue> latest;
  for (const double probe : {local - secondsPerDay, local + secondsPerDay}) {
    const auto offset = offsetAt(probe);
    if (!offset) return std::nullopt;
    const DateTimeValue utc = local - *offset;
    const auto there = offsetAt(utc);
    if (!there) return std::nullopt;
    // An offset counts only if it is in force at the instant it leads to. Chicago, 2024-11-03
    // 01:30: both 06:30 and 07:30 UTC pass, and the later wins. On 2024-03-10 02:30 neither
    // passes, so nothing is returned.
    if (*there == *offset && (!latest || utc > *latest)) latest = utc;
  }
  return latest;
}

TimeZoneDatabase::TimeZoneDatabase(std::string dir) : dir_(std::move(dir)) {
  if (!dir_.empty()) return;
  const char* env = std::getenv("TZDIR");
  // An empty TZDIR counts as unset.
  dir_ = env && *env ? env : "/usr/share/zoneinfo";
}

// The pointer stays good as long as the database lives, since entries are never removed or
// replaced. A failed name is kept as nullptr and not tried again.
const TimeZoneRules* TimeZoneDatabase::zone(const std::string& name) {
  auto it = read_.find(name);
  if (it == read_.end()) {
    std::unique_ptr<TimeZoneRules> rules;
    // Names are Area/Place; nothing that climbs out of the folder.
    const bool plain = !name.empty() && name[0] != '/' && name.find("..") == std::string::npos;
    std::ifstream in(std::filesystem::path(dir_) / name, std::ios::binary);
    if (plain && in) {
      std::string text;
      // One byte more than allowed is asked for, so a file that is too large shows itself without
      // being read whole.
      text.resize(largestFile + 1);
      in.read(text.data(), std::streamsize(text.size()));
      text.resize(size_t(in.gcount()));
      if (text.size() <= largestFile)
        if (auto z = TimeZoneRules::parse(text)) rules = std::make_unique<TimeZoneRules>(std::move(*z));
    }
    it = read_.emplace(name, std::move(rules)).first;
  }
  return it->second.get();
}

}  // namespace rt
