/*
 * Drives the popup by two timers without any tap: creation hides it and arms showTag, which
 * reveals it and arms slideOut, which closes it.
 */
#include "shop/packs/purchase_thanks.h"

#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"
#include "shop/offers/next_purchase_tag.h"

void PurchaseThanks::onCreate() {
  temParent::onCreate();
  TargetY = restY;
  depth = popupDepth;
  visible = false;
  arm(showTag, showFrames);
}

void PurchaseThanks::onTimer(int slot) {
  switch (slot) {
    case showTag:
      // Read here and not in onCreate, because the creator sets RewardID only after create has
      // returned.
      tagPicture_ = nextPurchaseTagPicture(RewardID);
      visible = true;
      arm(slideOut, shownFrames);
      break;
    case slideOut: closePanel(); break;
    default: temParent::onTimer(slot);
  }
}

void PurchaseThanks::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(spr_purchaseThanks, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  d.sprite(tagPicture_, 0, {x, y + tagBelow}, {.scale = rt::uniform(tagScale * Size), .alpha = Alpha});
}
