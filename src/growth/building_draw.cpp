#include "growth/building_draw.h"

#include "state/controller.h"
#include "tower/second_countdown.h"
#include "tower/tower_geometry.h"

void BuildingDraw::catchUpConstruction() {
  Controller& c = Co();
  const int h = tower::liveHotel;
  const double away = TotalSecsGone;
  TotalSecsGone = 0;
  // A finished countdown stays at 0:00:00 until the completion is built.
  tower::takeSecondsAway({c.BuildingHours[h], c.BuildingMins[h], c.BuildingSecs[h]}, away);
  c.Saving();
}
