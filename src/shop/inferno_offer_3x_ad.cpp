/*
 * Shows an offer banner at a fixed column and scale, drawing the backing picture first so that the
 * banner lies over it.
 */
#include "shop/inferno_offer_3x_ad.h"

#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"

void InfernoOffer_3xAD::onCreate() {
  sprite_index = spr_infernoOffer;
  depth = -35;
  ShownLater::onCreate();
}

void InfernoOffer_3xAD::onShow() {
  x = placeX;  // y stays where the panel was created
  image_xscale = image_yscale = size;
}

void InfernoOffer_3xAD::onDraw(rt::Draw& d) {
  d.sprite(spr_infernoOfferBack, 0, {backX, y - backAbove});
  drawSelf(d);
}
