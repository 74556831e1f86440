/*
 * Turns game events into messages for analytics, cloud, mobile and app-event services, and
 * schedules the reminders to return. The path helpers only build a category and a label; scr_Anal
 * adds the version and decides where they go. Cloud values travel as text under UserID, which
 * scr_gameStart therefore settles before its first send.
 */
#include "state/telemetry.h"

#include <vector>

#include "runtime/core/world.h"
#include "runtime/services/date_time.h"
#include "runtime/services/platform.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {
rt::Platform& platform() { return rt::world().platform(); }

struct CallBack {
  double after;  // hours
  const char* title;
};
constexpr CallBack callBacks[] = {
    {2, "Your Hotel is Closed!"},
    {24, "Your hotel has been closed for a while"},
    {48, "Your hotel has stopped making money"},
};
constexpr const char* callBackMessage = "Tap to Open!";
constexpr const char* callBackData = "data:";
constexpr const char* dailyRewardData = "Daily_Reward";
}  // namespace

std::string telemetryText(double v) { return realText(v); }

void scr_Anal(const std::string& category, const std::string& label) {
  // With version 12.1 the category "AD Path" becomes "V.12.1: AD Path". Events sent before
  // scr_gameStart sets APKVersion carry whatever it held until then.
  const std::string prefixed = "V." + Co().APKVersion + ": " + category;
  if (platform().osKind == rt::osWindows) {
    platform().device->debugLog(prefixed + " " + label);
    return;
  }
  // Mutes analytics events only; cloud, mobile and app events do not pass through here.
  if (Co().AnalTesting == 1) return;
  platform().telemetry->analyticsEvent(prefixed, label);
}

void scr_walkPath(const std::string& label) { scr_Anal("Walk Path ", label); }

void scr_timePath() {
  scr_Anal("Time Path", "Total Time I Played " + Co().TotalTime);
  scr_fireStoreSend("Time Spend", Co().TotalTime);
}

void scr_ADPath(double count) { scr_Anal("AD Path", "Total ADs Watched " + telemetryText(count)); }

void scr_BattlePath(double count) { scr_Anal("Battle Path", "Total Battles Played " + telemetryText(count)); }

void scr_shopPath(const std::string& packNumeral) { scr_Anal("GOTYA", "ID " + packNumeral); }

void scr_gemSpend(const std::string& text) { scr_Anal("Gem Spend:", text); }

void scr_gemTotalSpend(double total) { scr_fireStoreSend("Total Gems Spent", total); }

void scr_fireStoreSend(const std::string& key, const std::string& value) {
  platform().telemetry->cloudSend(Co().UserID, key, value);
}

void scr_fireStoreSend(const std::string& key, double value) { scr_fireStoreSend(key, telemetryText(value)); }

void scr_fireBaseSend(const std::string& name) { platform().telemetry->mobileEvent(name); }

void fb_send(const std::string& name) { platform().telemetry->appEvent(name); }

void scr_Notifications() {
  rt::LocalNotificationService& n = *platform().notifications;
  std::vector<int> stale;
  // Ids are gathered first, so no cancel runs while the pending list is being walked. Daily reward
  // notices are told apart by their data and stay, while earlier reminders go, so repeated calls
  // do not pile them up.
  for (const rt::Notification& p : n.pending())
    if (p.data != dailyRewardData) stale.push_back(p.id);
  for (int id : stale) n.cancel(id);
  // One reading of the clock serves all reminders, which keeps them exactly 2, 24 and 48 hours
  // from the same moment.
  const rt::DateTimeValue now = platform().clock->now();
  for (const CallBack& c : callBacks)
    n.schedule(rt::addHours(now, c.after), c.title, callBackMessage, callBackData);
}
