/*
 * Places, draws and sells one gem pack per card. The shop writes idd right after creating the
 * card, and onShow later uses it to find the card's place. The card back is stamped on each step,
 * while the gem, count, button and price are drawn over it. An idd outside 1..4 has no place, so
 * such a card shows nothing and sells nothing.
 */
#include "shop/window/orginal_gems_card_button.h"

#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/packs/buy_pack.h"
#include "shop/packs/pack_contents.h"
#include "shop/window/shop_buttons.h"
#include "shop/window/shop_tem.h"
#include "state/amount_text.h"

namespace {

struct GemCardPlace {
  double x, y;
  // Names the ArtSUK field instead of holding its value, so the table can be constexpr and the
  // field is read from Art() at each stamp.
  int ArtSUK::*back;
  double gemScale;  // the bigger the pack, the bigger its gem
};
constexpr GemCardPlace places[] = {
    {186, 645, &ArtSUK::GemCardBackP1, 1.4},
    {534, 645, &ArtSUK::GemCardBackP2, 1.6},
    {186, 1025, &ArtSUK::GemCardBackP3, 1.8},
    {534, 1025, &ArtSUK::GemCardBackP4, 2},
};
// Gem, count and button stacked within the card, the button whole on its lower part.
constexpr double gemDy = -168, gemsTextDy = -105, priceDy = -16;
constexpr double rayScale = 1, rayAlpha = 0.42, rayAlpha2 = 0.275;

const GemCardPlace* placeOf(int idd) { return idd >= 1 && idd <= 4 ? &places[idd - 1] : nullptr; }

// Needs the four gem packs to have consecutive PackId values: idd 3 gives GemPack1 + 2. It does
// not check the range, so callers test placeOf first.
PackId packOf(int idd) { return static_cast<PackId>(int(PackId::GemPack1) + idd - 1); }

}  // namespace

void OrginalGemsCardButton::onShow() {
  const GemCardPlace* p = placeOf(idd);
  if (!p) return;
  x = p->x;
  y = p->y;
  sprite_index = spr_gemPackCard;
}

void OrginalGemsCardButton::onStep() {
  bump.step();
  const GemCardPlace* p = placeOf(idd);
  if (visible && p) emitParticles(Art().SnameM32, x, y - backAbove, Art().*p->back);
}

void OrginalGemsCardButton::onTap() {
  const double fingerY = rt::world().fingerY();
  // A card picture reaching above 330 or below 1130 takes no tap there.
  if (!visible || !placeOf(idd) || !shopWaits() || fingerY < tapTop || fingerY > tapBottom) return;
  bump.press();
  buyPack(packOf(idd));
}

void OrginalGemsCardButton::onDraw(rt::Draw& d) {
  const GemCardPlace* p = placeOf(idd);
  if (!p) return;
  // The rays borrow the gem counter's angles and so turn in step with its own; without a counter
  // they stand still at 0.
  const ShopButton* counter = rt::world().first<ShopButton>();
  const double rot = counter ? counter->rot : 0, rot2 = counter ? counter->rot2 : 0;
  const rt::Point gem{x, y + gemDy};
  d.sprite(spr_diamondLines, 0, gem, {.scale = rt::uniform(rayScale), .angle = rot, .alpha = rayAlpha});
  d.sprite(spr_diamondLines, 0, gem, {.scale = rt::uniform(rayScale), .angle = rot2, .alpha = rayAlpha2});
  d.sprite(spr_Diamond, 0, gem, {.scale = rt::uniform(p->gemScale)});
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font42);
  draw_outline(d, x, y + gemsTextDy, groupedWholeText(packGems(packOf(idd))));
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(bump.size)});
  d.setFont(Font::font27);
  draw_outline(d, x, y + priceDy, packPriceText(packOf(idd)));
}
