#pragma once
// A booster kind's timer, kept on the state holder: days, hours, minutes and seconds while
// BoostBadgeOn is 1, all 0 while it is 0. The kiosk counts them; activation adds to them.

struct BoosterTime {
  double days = 0, hours = 0, mins = 0, secs = 0;
  double totalSeconds() const { return ((days * 24 + hours) * 60 + mins) * 60 + secs; }
};

BoosterTime boosterTime(int kind);
bool boosterRuns(int kind);

// Starts a stopped kind at the minutes given, or stacks them on the time left, minutes of
// 60 or more carried into hours and hours of 24 or more into days; seconds stay.
void addBoosterMinutes(int kind, double minutes);

// One second off a running kind, with borrows. True when it went below 0:00:00: the kind
// has then stopped.
bool tickBoosterSecond(int kind);

// Time away off a kind, with borrows. A kind that runs out, or stands at 0:00:00 after,
// stops; true when it is stopped afterwards. A broken span takes nothing off.
bool takeBoosterSeconds(int kind, double seconds);
