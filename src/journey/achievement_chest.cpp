#include "journey/achievement_chest.h"

#include "inventory/chests/solo_chest_opening.h"
#include "journey/achievements_tem.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "state/controller.h"

namespace {
bool chestOpens() { return Co().AchievementMedals >= Co().AchievementMedalsMax; }
}  // namespace

void AchievementChest::refreshChestPicture() {
  sprite_index = chestOpens() ? spr_achievementChestOpen : spr_giftChest;
}

// The opening holds the panel Busy until its last card and saves the medals with its cards.
void AchievementChest::onTap() {
  const AchievementsTem* panel = rt::world().first<AchievementsTem>();
  if (!chestOpens() || !panel || panel->State != Focus::Wait) return;
  openChestNow(ChestKind::Gift);
  Controller& c = Co();
  c.AchievementMedals -= c.AchievementMedalsMax;
  refreshChestPicture();
}
