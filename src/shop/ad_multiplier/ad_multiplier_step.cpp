/*
 * Moves the multiplier one rung up, adds two hours and turns the time left into text. A step
 * changes the Controller and then brings an open panel and the minute tick into line with it.
 */
#include "shop/ad_multiplier/ad_multiplier_step.h"

#include <cmath>

#include "runtime/core/world.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "shop/mini_boosts/mini_boosts_controll.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/telemetry.h"

namespace {
constexpr int tickSoon = 60;  // one second after a step the tick takes its first minute

// 60 seconds or more carry into minutes, 60 minutes or more into hours.
void normaliseTimeLeft(Controller& c) {
  // Seconds go first, since their carry can fill the minutes: 1 h 59 m 75 s becomes 1 h 60 m 15 s,
  // then 2 h 0 m 15 s.
  if (c.CurrentAdMultiplierSecs >= 60) {
    c.CurrentAdMultiplierMins += std::floor(c.CurrentAdMultiplierSecs / 60);
    c.CurrentAdMultiplierSecs = std::fmod(c.CurrentAdMultiplierSecs, 60);
  }
  if (c.CurrentAdMultiplierMins >= 60) {
    c.CurrentAdMultiplierHours += std::floor(c.CurrentAdMultiplierMins / 60);
    c.CurrentAdMultiplierMins = std::fmod(c.CurrentAdMultiplierMins, 60);
  }
}
}  // namespace

const AdMultiplierStep& adMultiplierStep(double multiplier) {
  // The table must stay in rising order, as the last rung that fits wins: 12 gives the rung of 10,
  // whose next is 15. A value below 1 keeps this first rung.
  const AdMultiplierStep* rung = &adMultiplierSteps[0];
  for (const AdMultiplierStep& s : adMultiplierSteps)
    if (s.multiplier <= multiplier) rung = &s;
  return *rung;
}

void takeAdMultiplierStep(AdStepPaidBy by) {
  Controller& c = Co();
  rt::World& w = rt::world();
  c.CurrentAdMultiplier = adMultiplierStep(c.CurrentAdMultiplier).next;
  c.Total3xAdsWatched += 1;
  threeTimesTem* panel = w.first<threeTimesTem>();
  // The flag lets this happen once; without it each later step would lift the panel another 80 px.
  // A panel opened afterwards reads the flag and starts from the higher place.
  if (c.Total3xAdsWatched >= adOffersFromStep && c.CanShow3xAdOffers == 0) {
    c.CanShow3xAdOffers = 1;
    if (panel) {
      panel->showAdMultiplierOffer();
      panel->riseForOffers();
    }
  }
  if (panel) panel->refreshAdMultiplierBar();
  scr_Anal(by == AdStepPaidBy::video ? "AD Watched" : "IAP Bought",
           "Ad Watch(MULTIPLY) Current Multi:" + telemetryText(c.CurrentAdMultiplier));
  c.CurrentAdMultiplierHours += adStepHours;
  normaliseTimeLeft(c);
  if (miniBoostsControll* m = w.first<miniBoostsControll>()) m->tickAdMultiplierIn(tickSoon);
}

std::string adMultiplierIconTime() {
  const Controller& c = Co();
  if (c.CurrentAdMultiplierHours == 0) {
    const double s = c.CurrentAdMultiplierSecs;
    // Seconds below 10 get a leading zero, minutes do not: 5 minutes and 7 seconds read "5:07".
    return realText(c.CurrentAdMultiplierMins) + ":" + (s < 10 ? "0" : "") + realText(s);
  }
  return adMultiplierPanelTime();
}

std::string adMultiplierPanelTime() {
  const Controller& c = Co();
  return timePartText(c.CurrentAdMultiplierHours, "h ") + timePartText(c.CurrentAdMultiplierMins, "m ");
}
