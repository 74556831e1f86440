#include "attack/shields/shield_sync.h"

#include <algorithm>
#include <cmath>

#include "attack/shields/shield_buy_button.h"
#include "attack/shields/shield_kind.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/hud/gold_draw.h"

namespace {

// Shield days waiting to be applied are a few purchases' worth; a damaged count is held
// to ten years so the date walk stays short.
constexpr double maxPendingDays = 3660;

rt::DateFields storedShieldEnd(const AttackFields& a) {
  return {wholeField(a.Shield_year), wholeField(a.Shield_month),  wholeField(a.Shield_day),
          wholeField(a.Shield_hour), wholeField(a.Shield_minute), wholeField(a.Shield_second)};
}

bool soundDate(const rt::DateFields& f) {
  return f.year >= 1 && f.year <= 9999 && f.month >= 1 && f.month <= 12 && f.day >= 1 &&
         f.day <= monthLength(f.year, f.month) && f.hour >= 0 && f.hour <= 23 && f.minute >= 0 &&
         f.minute <= 59 && f.second >= 0 && f.second <= 59;
}

void storeShieldEnd(AttackFields& a, const rt::DateFields& f) {
  a.Shield_year = f.year;
  a.Shield_month = f.month;
  a.Shield_day = f.day;
  a.Shield_hour = f.hour;
  a.Shield_minute = f.minute;
  a.Shield_second = f.second;
  a.ShieldEndingDate = dateValue(f);
}

// The web time is past an end; a damaged end counts as past, so it cannot hold forever.
bool past(const WebTime& now, rt::DateTimeValue end) {
  return !std::isfinite(end) || rt::compareDateTime(now.CurDateTime, end) >= 1;
}

}  // namespace

void scr_shieldTiming(const WebTime& now) {
  Controller& c = Co();
  if (c.CanChangeShieldEndDate == 1) {
    c.CanChangeShieldEndDate = 0;
    const int days = wholeField(std::clamp(c.ShieldDaysAddition, 0.0, maxPendingDays));
    // An active shield whose saved end cannot be a date is restarted from the web time.
    rt::DateFields end = storedShieldEnd(c);
    if (c.ActiveShield != 1 || !soundDate(end)) {
      c.ActiveShield = 1;
      end = now.fields();
    }
    end.day += days;
    storeShieldEnd(c, carryDate(end));
    c.ShieldDaysAddition = 0;
  } else if (c.ActiveShield == 1) {
    scr_shieldCountdown(now);
  }
  // Also without a shield, so that the plate reads "none" once the web time is known.
  if (GoldDraw* gd = rt::world().first<GoldDraw>()) gd->refreshShieldTimerText();
  c.Saving();
}

void scr_shieldCountdown(const WebTime& now) {
  Controller& c = Co();
  const TimeLeft left = timeLeftUntil(c.ShieldEndingDate, now.CurDateTime);
  c.DrawShield_Days = left.days;
  c.DrawShield_Hours = left.hours;
  c.DrawShield_Mins = left.minutes;
  if (past(now, c.ShieldEndingDate)) c.ActiveShield = 0;
  if (GoldDraw* gd = rt::world().first<GoldDraw>()) gd->refreshShieldTimerText();
}

void scr_shieldCDSet(const WebTime& now) {
  Controller& c = Co();
  for (int k = 1; k <= shieldKinds; ++k) {
    if (c.SetShieldCD[k] == 1) {
      c.SetShieldCD[k] = 0;
      const rt::DateFields end = webTimePlus(now, shieldKind(k).cooldownDays, 0, 0, 0);
      c.ShieldCD_year[k] = end.year;
      c.ShieldCD_month[k] = end.month;
      c.ShieldCD_day[k] = end.day;
      c.ShieldCD_hour[k] = end.hour;
      c.ShieldCD_min[k] = end.minute;
      c.ShieldBuyCooldownEndDate[k] = dateValue(end);
    } else if (c.ShieldBuyIsOnCooldown[k] == 1) {
      scr_shieldCDCountdown(now, k);
    }
  }
}

void scr_shieldCDCountdown(const WebTime& now, int kind) {
  if (kind < 1 || kind > shieldKinds) return;
  Controller& c = Co();
  const TimeLeft left = timeLeftUntil(c.ShieldBuyCooldownEndDate[kind], now.CurDateTime);
  c.DrawShieldCD_Days[kind] = left.days;
  c.DrawShieldCD_Hours[kind] = left.hours;
  c.DrawShieldCD_Mins[kind] = left.minutes;
  if (past(now, c.ShieldBuyCooldownEndDate[kind]) && c.ShieldBuyIsOnCooldown[kind] == 1) {
    c.ShieldBuyIsOnCooldown[kind] = 0;
    rt::world().forEach<ShieldBuyButton>([](ShieldBuyButton& b) { b.refreshShieldBuyButton(); });
  }
}
