#pragma once
// Time zones from the system's time-zone database (the TZif files of tzdata): the offset
// from UTC a zone's clocks show at any instant, and the instant a wall-clock reading
// stands for. Read by the game's own code, so no process-wide TZ setting is touched.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/services/clock.h"

namespace rt {

class TimeZoneRules {
 public:
  // A TZif file's text; nothing when it is not one, or is damaged.
  static std::optional<TimeZoneRules> parse(std::string_view tzif);

  // Seconds the zone's clocks are ahead of UTC at a UTC instant; nothing past the file's
  // table when its closing rule is missing or of a form not read here.
  std::optional<int> offsetAt(DateTimeValue utc) const;
  // The UTC instant at which the zone's clocks read local (a wall-clock reading counted
  // as seconds since 1970 as if it were UTC). A reading the clocks show twice, when they
  // are put back, stands for the later instant; one they skip, for none.
  std::optional<DateTimeValue> utcOf(DateTimeValue local) const;

  // The yearly switch to and from summer time of the file's closing rule.
  struct YearlySwitch {
    int month = 0, week = 0, weekday = 0;  // weekday 0 is Sunday; week 5 is the last
    int atSeconds = 7200;                  // local time of the switch, in the time then in force
  };

 private:
  struct Transition {
    long long at;
    int offset;
  };
  struct ClosingRule {
    int standard = 0, summer = 0;  // seconds ahead of UTC
    bool hasSummer = false;
    YearlySwitch start, end;
  };
  std::optional<int> closingOffset(long long utc) const;

  std::vector<Transition> transitions_;
  int firstOffset_ = 0;
  std::optional<ClosingRule> closing_;
  bool closingRead_ = true;  // false: the file had a closing rule this reader cannot use
};

// The zones of one tzdata folder, each read once when first asked for.
class TimeZoneDatabase {
 public:
  // dir: the folder of the TZif files; empty means $TZDIR, else /usr/share/zoneinfo.
  explicit TimeZoneDatabase(std::string dir = "");
  // A zone's rules; nullptr when the database, the zone or its file is missing or damaged.
  const TimeZoneRules* zone(const std::string& name);
  const std::string& zoneFolder() const { return dir_; }

 private:
  std::string dir_;
  std::map<std::string, std::unique_ptr<TimeZoneRules>> read_;
};

}  // namespace rt
