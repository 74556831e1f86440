/*
 * Draws the video combo for the advert panels in two separate pieces, the prize chest and the
 * progress bar. Both read shared state when called, the ray angles for one and the controller's
 * AdCombo for the other, and keep nothing between calls.
 */
#include "shop/adverts/ad_combo_draw.h"

#include <algorithm>

#include "inventory/chests/chest_backdrop.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "shop/adverts/ad_combo_bonus.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {
constexpr double comboWidth = 572, comboHigh = 28, comboLeft = 74;
}  // namespace

void drawAdComboChest(rt::Draw& d, rt::Point chest, const AdComboChestLook& look, double alpha) {
  const RayAngles r = sharedRayAngles();
  d.sprite(spr_mayContainChest, 0, {chest.x, chest.y - look.labelAbove}, {.alpha = alpha});
  for (double angle : {r.rot, r.rot2})
    d.sprite(spr_cinemaAds, 0, chest,
             {.scale = rt::uniform(look.raysScale), .angle = angle, .alpha = 0.3 * alpha});
  d.sprite(spr_comboChest, 0, chest, {.scale = rt::uniform(look.chestScale), .alpha = alpha});
}

void drawAdComboBar(rt::Draw& d, double centreX, double top) {
  const double count = Co().AdCombo;
  // Only the fill is held to 0..3; the text takes the raw count. At 2 the fill is 2 * 572 / 3,
  // about 381 wide, and at 4 it stops at the full 572.
  const double combo = std::max(0.0, std::min(count, adComboForBonus));
  d.spritePart(spr_adsBarBack, 0, {0, 0, comboWidth, comboHigh}, {comboLeft, top});
  if (combo > 0)
    d.spritePart(spr_adsGreenBar, 0, {0, 0, combo * comboWidth / adComboForBonus, comboHigh},
                 {comboLeft, top});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, centreX, top - 1, realText(count) + "/3");
}
