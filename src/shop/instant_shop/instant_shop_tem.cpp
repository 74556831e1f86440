/*
 * Fades in a veil, makes the close button and the offers two frames after creation, and marks the
 * hosts Busy in that same step. The hosts are not remembered: closing searches for them again, so
 * placeID and Par must stay unchanged in between. When a search finds no host, the main screen is
 * held or resumed in their place.
 */
#include "shop/instant_shop/instant_shop_tem.h"

#include <algorithm>

#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/instant_shop/instant_shop_buttons.h"
#include "shop/instant_shop/instant_shop_hosts.h"
#include "state/controller.h"

void InstantShopTem::onCreate() {
  depth = shopDepth;  // whatever depth its opener gave
  State = Focus::Wait;
  DarkAlpha = 0;
  arm(fadeVeil, 1);
  arm(standUp, standUpFrames);
}

void InstantShopTem::onTimer(int slot) {
  switch (slot) {
    case fadeVeil:
      // At 0.085 a tick the veil is full on the 12th (11 reach 0.935), and min cuts the last step
      // to end at 1, which also stops the timer.
      DarkAlpha = std::min(1.0, DarkAlpha + veilStep);
      if (DarkAlpha < 1) arm(fadeVeil, 2);
      break;
    case standUp:
      showInstantShopButtons();
      holdInstantShopHost();
      break;
    default: FocusPanel::onTimer(slot);
  }
}

void InstantShopTem::showInstantShopButtons() {
  X_Button2* close = rt::world().create<X_Button2>(closeX, closeY, partsDepth);
  close->depth = partsDepth;
  close->specialID = id;
  myXButton = close->id;
  restockInstantShop();
}

void InstantShopTem::restockInstantShop() {
  // Old offers go first, so calling this while the shop is open does not stack a second set on
  // them.
  removeOffers();
  rt::World& w = rt::world();
  if (Co().FireGemOfferOn1 == 1) w.create<FireGemSale>(0, 0, partsDepth);
  for (int idd = 1; idd <= instantShopGemButton::packs; ++idd)
    w.create<instantShopGemButton>(0, 0, instantShopGemButton::buttonDepth)->idd = idd;
}

void InstantShopTem::holdInstantShopHost() {
  const bool held =
      forEachInstantShopHost(*this, HostUse::hold, [](FocusPanel& p) { p.State = Focus::Busy; });
  if (!held) setMainScreenState(Focus::Busy);
}

void InstantShopTem::removeOffers() {
  rt::World& w = rt::world();
  w.destroyAll<FireGemSale>();
  w.destroyAll<instantShopGemButton>();
}

void InstantShopTem::closePanel() {
  // A close that comes again after destroy() must not arm the hand-back a second time.
  if (destroyed()) return;
  removeOffers();
  if (rt::Instance* close = rt::world().find(myXButton)) close->destroy();
  const bool handed = forEachInstantShopHost(*this, HostUse::giveBack,
                                             [](FocusPanel& p) { p.regainFocusIn(handBackFrames); });
  if (!handed) resumeMainScreenIn(handBackFrames);
  destroy();
}

void InstantShopTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::instantShop);
  d.sprite(spr_instantShopTem, 0, {headingX, headingY}, {.alpha = DarkAlpha});
}
