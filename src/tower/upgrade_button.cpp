/*
 * Draws a floor's level and business icon on a button that travels with the scrolling tower. It
 * stays hidden at first, then registers with GoldDraw, shows itself and follows its floor from a
 * timer that arms itself every frame. The creator must set idd, since it selects the level, the
 * icon, the registry entry and the height.
 */
#include "tower/upgrade_button.h"

#include <string>

#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/gold_draw.h"
#include "tower/tower_geometry.h"

namespace {
constexpr int businessIcons[8] = {spr_businessCoffee,      spr_businessFood,    spr_businessClothing,
                                  spr_businessGym,         spr_businessElectronics, spr_businessJewelry,
                                  spr_businessClub,        spr_businessCasino};
constexpr double maxedLevel = 2549;
}  // namespace

void upgradeButton::onCreate() {
  sprite_index = spr_mainUpgradeButton;
  visible = false;
  image_xscale = image_yscale = 0.9;
  arm(registerButton, 2);
}

void upgradeButton::onTimer(int slot) {
  switch (slot) {
    case registerButton:
      x = 527;
      arm(followFloor, 1);
      visible = true;
      // Without a GoldDraw the button still appears and follows its floor, but stays unregistered.
      if (GoldDraw* gd = rt::world().first<GoldDraw>(); gd && idd >= 0 && idd < 8)
        gd->UpgradeButtonID[idd] = id;
      break;
    case followFloor:
      // Worked out anew each frame because massY moves with the scroll. Floor 2 stands two floor
      // heights above floor 0, as y grows downwards.
      y = massY + tower::totalHeight - tower::BotHeight + 160 - idd * tower::floorH;
      arm(followFloor, 1);
      break;
  }
}

void upgradeButton::onDraw(rt::Draw& d) {
  drawSelf(d);
  const double level = Co().FloorTotalLevel[tower::liveHotel][idd];
  d.setFont(rt::Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, y - 23, level >= maxedLevel ? "Maxed" : "Level " + realText(level));
  d.sprite(businessIcons[idd], 0, 120, y - 9, 0.825 * 1.2 * image_xscale, 0.825 * 1.2 * image_yscale);
}
