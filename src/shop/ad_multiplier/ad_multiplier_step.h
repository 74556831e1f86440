#pragma once
// The advert income multiplier: the ladder a video or a gem buy climbs, two hours a step,
// and the texts of its time left.
#include <string>

// One rung of the ladder: the factor, the rung a step leads to, the icon's digit frame,
// the panel's bar points and the gold cups the panel shows.
struct AdMultiplierStep {
  double multiplier, next;
  int digitFrame;  // of spr_miniAdNumbers; nothing is drawn while the multiplier is off
  int barPoints;   // keepBar: the bar stands as it is
  int cups;
};
inline constexpr int keepBar = -1;
// clang-format off
inline constexpr AdMultiplierStep adMultiplierSteps[] = {
    {1,  2,  0, keepBar, 0},  // off
    {2,  5,  0, keepBar, 1},
    {5,  10, 1, 1,       2},
    {10, 15, 2, 2,       3},
    {15, 25, 3, 3,       4},
    {25, 25, 4, 4,       5},  // the top: a step only adds time
};
// clang-format on
inline constexpr double adStepHours = 2;
inline constexpr double adOffersFromStep = 3;  // steps ever taken before the offers show

// The rung of a multiplier: the highest one not above it, so a value off the ladder steps
// on from where it stands.
const AdMultiplierStep& adMultiplierStep(double multiplier);

enum class AdStepPaidBy { video, gems };
// A step up the ladder with two more hours, counted among the steps ever taken; at the
// third the open panel rises for its offers. The minute tick restarts a second later.
void takeAdMultiplierStep(AdStepPaidBy by);

// The icon's time left: "45:07" below an hour, else "2h 5m " without a part that is 0.
std::string adMultiplierIconTime();
// The panel's: hours and minutes with their letters, without a part that is 0.
std::string adMultiplierPanelTime();
