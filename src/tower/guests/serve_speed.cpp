/*
 * Divides a floor's base serving time by its combined speed factor to get the seconds per guest.
 */
#include "tower/guests/serve_speed.h"

#include <cmath>

#include "state/controller.h"
#include "tower/play/tower_geometry.h"

double serveRate(int f) {
  const Controller& c = Co();
  const int h = tower::liveHotel;
  return (1 + c.FloorStructureWait[h][f]) * c.EpicServeBoost[h][f] * c.ExtraServeBonus * c.Card_SpeedBonus[f];
}

double serveSeconds(int f) {
  const double base = Co().FloorLoadingBarMax[f], rate = serveRate(f);
  // A rate of zero, below zero or not finite falls back to the base time; otherwise 10 seconds at
  // rate 2.5 become 4.
  return rate > 0 && std::isfinite(rate) ? base / rate : base;
}
