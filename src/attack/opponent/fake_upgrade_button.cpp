#include "attack/opponent/fake_upgrade_button.h"

#include <algorithm>

#include "attack/opponent/enemy_tower_controll.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "tower/floor_panel/level_ladder.h"
#include "tower/floor_panel/upgrade_button.h"

namespace {
constexpr double buttonX = 515, aboveBaseLine = 161;
// Laid out as the player's own floor button: the business icon inside the button, left of
// where its level stands, and the tier plate with the floor icon on the floor's plate.
constexpr double businessIconDx = -80, businessIconShare = 0.6, plateX = 280, plateBelow = 45;
constexpr double levelDx = 35, levelDy = -23;
constexpr double firstStarLevel = 10;  // a fresh floor's first star and its levels per star
}  // namespace

// The level a player's floor has when it shows the opponent floor's rank and stars: the
// level of its last star on the star ladder, each tier's stars and its tier-up counted.
double opponentFloorLevel(int rank, int stars) {
  const int steps = std::max(rank - 1, 0) * int(ladder::starsPerTier + 1) + std::max(stars, 0);
  double limit = firstStarLevel, next = firstStarLevel, level = 1;
  for (int i = 0; i < steps && next < ladder::levelCap; ++i) {
    level = next;
    advanceStarLadder(limit, next);
  }
  return std::min(level, ladder::levelCap - 1);
}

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
  if (const EnemyTowerControll* hotel = rt::world().first<EnemyTowerControll>()) {
    const int floor = std::clamp(idd, 0, tower::trueMaxFloors);
    d.setFont(Font::font23);
    d.setHalign(rt::HAlign::center);
    draw_outline(d, x + levelDx, y + levelDy,
                 "Level " + realText(opponentFloorLevel(hotel->FloorRank[floor], hotel->FloorStars[floor])));
  }
  d.sprite(spr_miniFloorBack, MiniFloorBack, {plateX, y + plateBelow});
  d.sprite(spr_miniFloorIcon, MiniFloorIcon, {plateX, y + plateBelow});
}
