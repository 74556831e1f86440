/*
 * Places, draws and sells the gem packs and the fire sale of the instant shop. A card derives its
 * pack, its grid cell and its back picture from idd alone, so idd must be written after creation
 * and before onShow runs. A tap reaches buyPack only while the item is visible and the shop window
 * is waiting. A card's back is stamped as a particle each step, while its gem, count, button and
 * price come from onDraw.
 */
#include "shop/instant_shop/instant_shop_buttons.h"

#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/packs/buy_pack.h"
#include "shop/packs/pack_contents.h"
#include "state/amount_text.h"

namespace {

// Gem, count and button stacked within the card, the button whole on its lower part.
constexpr double gemIconDy = -170, gemsTextDy = -110, priceDy = -16, gemIconScale = 1.6;
// The banner's title and gems at its left, from its centre; its price at the right.
constexpr double saleLeftDx = -270, saleTitleDy = -52, saleGemDx = -240, saleGemDy = 30, saleGemsDx = -200,
                 saleGemsDy = 8, salePriceDx = 175;

bool shopTakesTaps() { return windowWaits<InstantShopTem>(); }

// Relies on the gem packs standing next to each other in PackId: idd 1 gives GemPack1 and idd 4
// the value three above it.
PackId gemPack(int idd) { return static_cast<PackId>(int(PackId::GemPack1) + idd - 1); }

int cardBack(int idd) {
  const ArtSUK& a = Art();
  const int backs[] = {a.GemCardBackP1, a.GemCardBackP2, a.GemCardBackP3, a.GemCardBackP4};
  // The remainder keeps the index within the four pictures for an idd of 1 or more; 5 would wrap
  // to the first.
  return backs[(idd - 1) % instantShopGemButton::packs];
}

void drawPrice(rt::Draw& d, double px, double py, PackId pack) {
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, px, py + priceDy, packPriceText(pack));
}

}  // namespace

void instantShopGemButton::onCreate() {
  sprite_index = spr_instantGemButton;
  depth = buttonDepth;
  ShownLater::onCreate();
}

void instantShopGemButton::onShow() {
  // Odd numbers go left, and 1 and 2 go on top: idd 3 lands at (186, 920), or at y 1025 when a
  // fire sale pushes the grid down by 105.
  x = idd % 2 == 1 ? leftX : rightX;
  y = idd <= 2 ? topY : bottomY;
  if (rt::world().first<FireGemSale>()) y += belowFireSale;
}

void instantShopGemButton::onStep() {
  bump_.step();
  if (visible) emitParticles(Art().SnameM54, x, y - backAbove, cardBack(idd));
}

void instantShopGemButton::onTap() {
  if (!visible || !shopTakesTaps()) return;
  bump_.press();
  buyPack(gemPack(idd));
}

void instantShopGemButton::onDraw(rt::Draw& d) {
  d.sprite(spr_Diamond, 0, {x, y + gemIconDy}, {.scale = rt::uniform(gemIconScale)});
  d.setFont(Font::font42);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, y + gemsTextDy, groupedWholeText(packGems(gemPack(idd))));
  // Only the button picture takes the press scale; the gem, the count and the price keep their
  // size during a tap.
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(bump_.size)});
  drawPrice(d, x, y, gemPack(idd));
}

void FireGemSale::onCreate() {
  sprite_index = spr_fireGemSale;
  depth = InstantShopTem::partsDepth;
  ShownLater::onCreate();
}

void FireGemSale::onShow() {
  x = placeX;
  y = placeY;
}

void FireGemSale::onTap() {
  if (!visible || !shopTakesTaps()) return;
  bump_.press();
  buyPack(PackId::FireSale);
}

void FireGemSale::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(bump_.size)});
  d.setFont(Font::font35);
  d.setHalign(rt::HAlign::left);
  draw_outline(d, x + saleLeftDx, y + saleTitleDy, "FIRE SALE!");
  d.sprite(spr_Diamond, 0, {x + saleGemDx, y + saleGemDy});
  draw_outline(d, x + saleGemsDx, y + saleGemsDy, groupedWholeText(packGems(PackId::FireSale)));
  d.sprite(spr_fireSalePrice, 0, {x + salePriceDx, y});
  drawPrice(d, x + salePriceDx, y, PackId::FireSale);
}
