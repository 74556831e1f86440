#include "tower/offline/idle_controller.h"

#include <cmath>

#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"
#include "state/time_away.h"
#include "tower/play/tower_geometry.h"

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
  // Nothing came due on the way back from a battle: later absences are reported as always.
  Co().AttackIdleDisable = 0;
  arm(poll, firstPollFrames);
}

void IdleController::onTimer(int slot) {
  if (slot != poll) return;
  const double away = secondsAway();
  if (away >= awayBetweenPolls) {
    handOffAbsence(away);
    return;
  }
  keepLatestVisit();
  arm(poll, pollFrames);
}

// A clock set back behind the stamp counts nothing, and the stamp stays where it was:
// time away counts from the latest time seen, so setting the clock back and forward again
// pays nothing.
double IdleController::secondsAway() const {
  const double span = std::round(now() - Co().LastTimeVisited[tower::liveHotel]);
  return std::isfinite(span) && span > 0 ? span : 0;
}

void IdleController::keepLatestVisit() {
  double& stamp = Co().LastTimeVisited[tower::liveHotel];
  const double t = now();
  if (!std::isfinite(stamp) || stamp < t) stamp = t;
}

// Added to a report still held (a battle blocked it), and written with the stamp in one
// write, so that a close at any moment neither loses the time nor counts it twice.
void IdleController::handOffAbsence(double seconds) {
  Controller& c = Co();
  c.IdleManagerHold = 1;
  c.TotalSecsGoneHold = heldTimeAway(heldTimeAway(c.TotalSecsGoneHold) + seconds);
  keepLatestVisit();
  c.writeKeysNow({c.LastTimeVisited[tower::liveHotel], c.IdleManagerHold, c.TotalSecsGoneHold});
  rt::world().restartScene();
}
