#include "attack/fake_upgrade_button.h"

#include <algorithm>

#include "attack/enemy_tower_controll.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "tower/floor_panel/upgrade_button.h"

namespace {
constexpr double buttonX = 515, aboveBaseLine = 161;
// Laid out as the player's own floor button: the business icon inside the button, left of
// where its level stands, and the tier plate with the floor icon on the floor's plate.
constexpr double businessIconDx = -80, businessIconShare = 0.6, plateX = 280, plateBelow = 45;
}  // namespace

void fakeUpgradeButton::onCreate() {
  sprite_index = spr_mainUpgradeButton;
  visible = false;
  depth = -20;
  arm(placeButton, 2);
}

void fakeUpgradeButton::onTimer(int slot) {
  switch (slot) {
    case placeButton:
      x = buttonX;
      visible = true;
      styleFakeFloorButton();
      [[fallthrough]];
    case followFloor:
      y = EnemyTowerControll::floorBaseLine(idd) + aboveBaseLine;
      arm(followFloor, 1);
      break;
  }
}

// Ranks beyond the five tiers keep the first tier's back.
void fakeUpgradeButton::styleFakeFloorButton() {
  const EnemyTowerControll* hotel = rt::world().first<EnemyTowerControll>();
  const int floor = std::clamp(idd, 0, tower::trueMaxFloors);
  const int rank = hotel ? hotel->FloorRank[floor] : 1;
  MiniFloorBack = rank >= 1 && rank <= 5 ? rank - 1 : 0;
  MiniFloorIcon = floor;
  MainBusinessIconSpr = floorBusinessIcon(floor);
  BusinessSize = rank == 1 ? 1.2 : 1.1;
}

void fakeUpgradeButton::onDraw(rt::Draw& d) {
  drawSelf(d);
  const double icon = businessIconShare * BusinessSize;
  d.sprite(MainBusinessIconSpr, 0, {x + businessIconDx, y - 2}, {.scale = {icon, icon}});
  d.sprite(spr_miniFloorBack, MiniFloorBack, {plateX, y + plateBelow});
  d.sprite(spr_miniFloorIcon, MiniFloorIcon, {plateX, y + plateBelow});
}
