/*
 * Draws a card picture and, two frames after creation, adds a close button that carries this
 * popup's id in specialID. Closing removes that button, gives the focus back to one place picked
 * by placeID, and destroys the popup last. A BrutalDestroy of 1 skips the middle step, so whoever
 * sets it has to see to the focus itself.
 */
#include "shop/credit_card_popup.h"

#include "inventory/chests/chest_opening.h"
#include "journey/season_pass_tem.h"
#include "presentation/sprite_table.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/window/shop_tem.h"

namespace {
constexpr double closeX = 650, closeY = 170, closeDepth = -55;
constexpr rt::Point cardAt{360, 420};
}  // namespace

void CreditCardPopUp::onCreate() {
  depth = -57;
  arm(showGoldCardOfferButtons, 2);
}

void CreditCardPopUp::onTimer(int slot) {
  if (slot != showGoldCardOfferButtons) {
    FocusPanel::onTimer(slot);
    return;
  }
  auto* close = rt::world().create<X_Button2>(closeX, closeY, closeDepth);
  close->depth = closeDepth;
  close->specialID = id;
  myXButton = close->id;
}

void CreditCardPopUp::onDraw(rt::Draw& d) { d.sprite(spr_goldCreditCard, 0, cardAt); }

void CreditCardPopUp::closePanel() {
  // Looked up by id instead of a kept pointer, so a button that no longer exists is simply
  // skipped.
  if (rt::Instance* close = rt::world().find(myXButton)) close->destroy();
  if (BrutalDestroy != 1) {
    // The place picks the branch before its screen is searched for: with ChestOpen and no
    // ChestOpening in the world, nothing is armed, and the shop and main screen are not tried.
    if (placeID == GoldCardPlace::ChestOpen) {
      if (ChestOpening* chest = rt::world().first<ChestOpening>())
        chest->arm(ChestOpening::resumeChestOpening, chestBackFrames);
    } else if (placeID == GoldCardPlace::SeasonPass) {
      if (seasonPassTem* season = rt::world().first<seasonPassTem>())
        season->arm(FocusPanel::regainFocus, seasonBackFrames);
    } else if (shopTem* shop = rt::world().first<shopTem>()) {
      shop->arm(FocusPanel::regainFocus, handBackFrames);
    } else {
      resumeMainScreenIn(handBackFrames);
    }
  }
  destroy();
}
