/*
 * Describes the web clock's saved dates to a field table, so the daily-reward save and load can
 * walk them group by group.
 */
#include "state/reward_dates.h"

void RewardDates::describe(FieldTable& t) {
  t.routine(Routine::none);
  // Must stay the first group: callers write group 0 before the holder's fields and group 1 after.
  t.add(Family::dailyRewards, scalars(),
        {
            num("NextRewardDate", NextRewardDate),
        });
  t.add(Family::dailyRewards, scalars(),
        {
            num("Ryear", Ryear),
            num("Rmonth", Rmonth),
            num("Rday", Rday),
            num("Rhour", Rhour),
            num("Rminute", Rminute),
            num("Rsecond", Rsecond),
            num("Tyear", Tyear),
            num("Tmonth", Tmonth),
            num("Tday", Tday),
            num("Thour", Thour),
            num("Tminute", Tminute),
            num("Tsecond", Tsecond),
        });
}
