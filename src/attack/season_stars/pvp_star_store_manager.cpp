/*
 * Launches one waiting star per timer tick and re-arms itself: 3 stars take four ticks, the last
 * only destroying the manager.
 */
#include "attack/season_stars/pvp_star_store_manager.h"

#include "attack/season_stars/pvp_star_store.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {
constexpr double launchX0 = 340, launchX1 = 380, launchY0 = 730, launchY1 = 810;
constexpr double gapFrames0 = 20, gapFrames1 = 30;
}  // namespace

void PvPStarStoreManager::onTimer(int slot) {
  if (slot != launchSeasonStar) return;
  if (TotalStarsToThrow < 1) return destroy();
  rt::world().create<PvPStarStore>(tower::uniform(launchX0, launchX1), tower::uniform(launchY0, launchY1),
                                   PvPStarStore::starDepth);
  // Falls in step with TotalStarsToThrow, since GameDirector starts both from the same
  // StarFXCarry.
  Co().StarFXCarryDrawBugFix -= 1;
  TotalStarsToThrow -= 1;
  arm(launchSeasonStar, tower::framesBetween(gapFrames0, gapFrames1));
}
