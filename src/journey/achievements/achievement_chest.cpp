#include "journey/achievements/achievement_chest.h"

#include "inventory/chests/solo_chest_opening.h"
#include "journey/achievements/achievements_tem.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "state/controller.h"

namespace {
bool chestOpens() { return Co().AchievementMedals >= Co().AchievementMedalsMax; }
}  // namespace

void AchievementChest::refreshChestPicture() {
  sprite_index = chestOpens() ? spr_achievementChestOpen : spr_giftChest;
}

// The medals are taken before the opening keeps its chest, so that its one save holds both
// and a quit during the chest can neither keep the medals nor lose the chest. The opening
// holds the panel Busy until its last card.
void AchievementChest::onTap() {
  const AchievementsTem* panel = rt::world().first<AchievementsTem>();
  if (!chestOpens() || !panel || panel->State != Focus::Wait) return;
  Controller& c = Co();
  c.AchievementMedals -= c.AchievementMedalsMax;
  openChestNow(ChestKind::Gift);
  refreshChestPicture();
}
