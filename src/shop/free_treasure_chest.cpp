#include "shop/free_treasure_chest.h"

#include "journey/daily_master.h"
#include "runtime/core/world.h"
#include "state/controller.h"

void FreeTreasureChest::refreshFreeChestTimer() {
  if (Co().CanReceiveTreasureChest == 1) {
    text = "Free";
    return;
  }
  const DailyMaster* clock = rt::world().first<DailyMaster>();
  const int hours = clock ? clock->DrawTHours : 0;
  const int mins = clock ? clock->DrawTMins : 0;
  text = hours > 0 ? std::to_string(hours) + "h " : "";
  text += mins > 0 ? std::to_string(mins) + "m " : "1m";
}
