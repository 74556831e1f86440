#pragma once
// The four premium advertising campaigns bought with gems in the marketing panel, and the
// countdown of the running one.
#include <string_view>

struct CampaignKind {
  std::string_view name;
  int icon;         // choice icon
  double iconX;     // x of the choice icon
  double bonus;     // factor of the guest arrivals while it runs
  double gemPrice;  // before the gold credit card
};

inline constexpr int campaignKinds = 4;
inline constexpr double campaignMinutes = 4, campaignSeconds = 59;  // the timer while idle

// The kind of a chosen type 1..4; a damaged type reads as kind 1.
int campaignIndex(double type);
const CampaignKind& campaignKind(double type);
// The shown bonus in percent: 20 + 20 x kind.
double campaignPercent(double type);
// The gem price of a kind now, halved (then rounded) while the gold credit card runs.
double campaignPrice(double type);

// One second of the running campaign; true when it goes on (re-arm the tick), false when it
// has ended (bonus 1, timer back to 4:59).
bool stepPremiumCampaign();
// A saved campaign read back damaged (a bonus without a campaign, a timer out of range)
// is brought to a state the countdown can end.
void holdPremiumCampaignSound();
