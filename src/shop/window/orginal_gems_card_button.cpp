#include "shop/window/orginal_gems_card_button.h"

#include "presentation/art_suk.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/shop_buttons.h"
#include "shop/window/shop_tem.h"

namespace {

struct GemCardPlace {
  double x, y;
  int ArtSUK::*back;
  double gemScale;  // the bigger the pack, the bigger its gem
};
constexpr GemCardPlace places[] = {
    {186, 645, &ArtSUK::GemCardBackP1, 1.7},
    {534, 645, &ArtSUK::GemCardBackP2, 2},
    {186, 1025, &ArtSUK::GemCardBackP3, 2.3},
    {534, 1025, &ArtSUK::GemCardBackP4, 2.6},
};
constexpr double gemAbove = 140, rayScale = 1.2, rayAlpha = 0.42, rayAlpha2 = 0.275;

const GemCardPlace* placeOf(int idd) { return idd >= 1 && idd <= 4 ? &places[idd - 1] : nullptr; }

}  // namespace

void OrginalGemsCardButton::onShow() {
  const GemCardPlace* p = placeOf(idd);
  if (!p) return;
  x = p->x;
  y = p->y;
  sprite_index = spr_gemPackCard;
  image_index = idd - 1;
  image_speed = 0;
}

void OrginalGemsCardButton::onStep() {
  const GemCardPlace* p = placeOf(idd);
  if (visible && p) emitParticles(Art().SnameM32, x, y - backAbove, Art().*p->back);
}

void OrginalGemsCardButton::onTap() {
  const double fingerY = rt::world().fingerY();
  if (!visible || !shopWaits() || fingerY < tapTop || fingerY > tapBottom) return;
  // The pack is bought through the store once the pack flow is in.
}

void OrginalGemsCardButton::onDraw(rt::Draw& d) {
  const GemCardPlace* p = placeOf(idd);
  if (!p) return;
  const ShopButton* counter = rt::world().first<ShopButton>();
  const double rot = counter ? counter->rot : 0, rot2 = counter ? counter->rot2 : 0;
  const rt::Point gem{x, y - gemAbove};
  d.sprite(spr_diamondLines, 0, gem, {.scale = rt::uniform(rayScale), .angle = rot, .alpha = rayAlpha});
  d.sprite(spr_diamondLines, 0, gem, {.scale = rt::uniform(rayScale), .angle = rot2, .alpha = rayAlpha2});
  d.sprite(spr_Diamond, 0, gem, {.scale = rt::uniform(p->gemScale)});
  drawSelf(d);
}
