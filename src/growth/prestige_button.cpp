#include "growth/prestige_button.h"

#include "state/controller.h"
#include "tower/second_countdown.h"
#include "tower/tower_geometry.h"

void PrestigeButton::catchUpRenovation() {
  Controller& c = Co();
  const int h = tower::liveHotel;
  const double away = TotalSecsGone;
  TotalSecsGone = 0;
  // A finished countdown stays at 0:00:00 until the completion is built.
  tower::takeSecondsAway({c.PrestigeHours[h], c.PrestigeMins[h], c.PrestigeSecs[h]}, away);
  c.scr_prestigeSave();
}
