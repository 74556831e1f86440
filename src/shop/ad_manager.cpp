#include "shop/ad_manager.h"

#include "state/controller.h"
#include "tower/second_countdown.h"

void AdManager::catchUpAdMultiplier() {
  Controller& c = Co();
  const double away = TotalSecsGone;
  TotalSecsGone = 0;
  if (tower::takeSecondsAway({c.CurrentAdMultiplierHours, c.CurrentAdMultiplierMins,
                              c.CurrentAdMultiplierSecs},
                             away))
    c.CurrentAdMultiplier = 1;
  else
    c.Saving();
}
