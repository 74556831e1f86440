// Saves from before the device clock counted UTC stamped the last visits in the device's
// wall time. Such a save (it has no "StampsInUTC") is brought to UTC as it is read, by the
// zone offset of now; the start-up's save then writes the marker, so it happens once. A
// zone change while the game was closed is off by that one change, as it was before.
#include <cmath>
#include <limits>

#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"
#include "state/save_file.h"

void Controller::bringWallClockStampsToUtc(SaveFile& f) {
  const auto inFile = [&](const double& field) {
    return !std::isnan(f.read(table_.find(field).key, std::numeric_limits<double>::quiet_NaN()));
  };
  if (inFile(StampsInUTC)) return;
  const double offset = rt::world().platform().clock->zoneOffset();
  // Only stamps read from the file: a missing one holds the clock's UTC default.
  for (double& stamp : LastTimeVisited)
    if (inFile(stamp)) stamp -= offset;
  StampsInUTC = 1;
}
