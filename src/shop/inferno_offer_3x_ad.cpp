#include "shop/inferno_offer_3x_ad.h"

#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"

void InfernoOffer_3xAD::onCreate() {
  sprite_index = spr_infernoOffer;
  depth = -35;
  visible = false;
  arm(place, 2);
}

void InfernoOffer_3xAD::onTimer(int slot) {
  if (slot != place) return;
  x = placeX;  // y stays where the panel was created
  image_xscale = image_yscale = size;
  visible = true;
}

void InfernoOffer_3xAD::onDraw(rt::Draw& d) {
  d.sprite(spr_infernoOfferBack, 0, {backX, y - backAbove});
  drawSelf(d);
}
