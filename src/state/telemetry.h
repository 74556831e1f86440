#pragma once
// The wrappers every report goes through, so the version prefix, the user id and the
// developer switches apply in one place. All sending is fire and forget. Also the local
// notifications.
#include <string>

// A number as telemetry sends it: whole numbers without decimals.
std::string telemetryText(double v);

// One analytics event under "V." + version + ": " + category. The Windows build writes it
// to the developer log instead; with AnalTesting on nothing is sent.
void scr_Anal(const std::string& category, const std::string& label);
void scr_walkPath(const std::string& label);
void scr_timePath();  // the play-time clock text, also as "Time Spend"
void scr_ADPath(double count);
void scr_BattlePath(double count);
void scr_shopPath(const std::string& packNumeral);  // the pack's number as a Roman numeral
void scr_gemSpend(const std::string& text);
// The gems spent in all, as the field "Total Gems Spent".
void scr_gemTotalSpend(double total);
// A per-user log hook; it sends nothing.
inline void scr_userAnal(const std::string&) {}

// One key of the player's record in the cloud document store.
void scr_fireStoreSend(const std::string& key, const std::string& value);
void scr_fireStoreSend(const std::string& key, double value);
// A mobile event carrying only its name.
void scr_fireBaseSend(const std::string& name);
// A named app event.
void fb_send(const std::string& name);

// Cancels the pending notifications other than the daily reward's and schedules the three
// "come back" notifications 2 hours, 1 day and 2 days from now.
void scr_Notifications();
