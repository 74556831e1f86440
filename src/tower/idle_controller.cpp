#include "tower/idle_controller.h"

#include <cmath>

#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"
#include "tower/tower_geometry.h"

namespace {
constexpr double holderDepth = -500;

double now() { return rt::world().platform().clock->now(); }
}  // namespace

void IdleController::onCreate() {
  depth = holderDepth;
  const double away = secondsAway();
  if (away >= awayAtStart) {
    handOffAbsence(away);
    return;
  }
  arm(poll, firstPollFrames);
}

void IdleController::onTimer(int slot) {
  if (slot != poll) return;
  const double away = secondsAway();
  if (away >= awayBetweenPolls) {
    handOffAbsence(away);
    return;
  }
  Co().LastTimeVisited[tower::liveHotel] = now();
  arm(poll, pollFrames);
}

// A clock set back behind the stamp counts nothing: the next poll moves the stamp to the
// new time, so the player neither gains nor has to wait for the old time to come round.
double IdleController::secondsAway() const {
  const double span = std::round(now() - Co().LastTimeVisited[tower::liveHotel]);
  return std::isfinite(span) && span > 0 ? span : 0;
}

void IdleController::handOffAbsence(double seconds) {
  Controller& c = Co();
  c.IdleManagerHold = 1;
  c.TotalSecsGoneHold = seconds;
  c.LastTimeVisited[tower::liveHotel] = now();
  c.writeKeysNow({c.LastTimeVisited[tower::liveHotel]});
  rt::world().restartScene();
}
