#include "journey/tutorials/electricity_show_arrow.h"

#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "tower/play/vegas.h"

namespace {
constexpr double meterX = 155, belowTowerBottom = 600;  // y 135 with the tower at rest
}  // namespace

void ElectricityShowArrow::onCreate() {
  sprite_index = spr_electricityShowArrow;
  depth = arrowDepth;
  ShownLater::onCreate();
}

void ElectricityShowArrow::onStep() {
  if (!visible) return;
  if (const Vegas* v = rt::world().first<Vegas>()) {
    x = meterX + v->ElectricityExtraPosX;
    y = v->ActualY - v->BotHeight - belowTowerBottom;
  }
}

// Upside down: the picture points down at its target.
void ElectricityShowArrow::onDraw(rt::Draw& d) {
  if (visible) d.sprite(sprite_index, 0, {x, y}, {.scale = {1, -1}});
}
