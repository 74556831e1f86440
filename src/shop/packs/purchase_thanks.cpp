#include "shop/packs/purchase_thanks.h"

#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"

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
      tagPicture_ = RewardID == "x50" ? spr_megaPurchaseTag : spr_nextPurchaseTag;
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
