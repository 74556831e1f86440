/*
 * Shows the bought card until the player taps it away. Three timers start together on creation:
 * one reveals the screen after 2 frames, one starts the flashes after 5, and one accepts taps
 * after 45. Closing hands the focus to the place copied from the offer, which has to be written
 * before the first tap is accepted.
 */
#include "shop/offers/i_just_bought_credit_card.h"

#include "inventory/chests/chest_backdrop.h"
#include "presentation/art_suk.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "tower/common/chance.h"

namespace {
constexpr rt::Point at{rt::screenMidX, 550};
// The card's name and its bonus stacked under the card, clear of it at its biggest pulse.
// The title stands clear of the card at the top of its pulse.
constexpr double titleAbove = 240, cardTitleBelow = 205, bonusBelow = 285;
// A 400 by 400 box; its middle height, 550, is that of the card.
constexpr double flashX0 = 160, flashX1 = 560, flashY0 = 350, flashY1 = 750;
}  // namespace

void IJustBoughtCreditCard::onCreate() {
  depth = screenDepth;
  visible = false;
  arm(showScreen, 2);
  arm(allowTap, tapFrames);
  arm(flash, firstFlashFrames);
}

void IJustBoughtCreditCard::onTimer(int slot) {
  switch (slot) {
    case showScreen:
      x = at.x;
      y = at.y;
      visible = true;
      break;
    case allowTap: canTap = 1; break;
    case flash:
      emitParticles(Art().SnameM56, tower::uniform(flashX0, flashX1), tower::uniform(flashY0, flashY1),
                    Art().LongSquareFlashesP);
      // Arms itself again at a random interval, so the flashes go on until the screen is
      // destroyed.
      arm(flash, tower::framesBetween(50, 100));
      break;
  }
}

void IJustBoughtCreditCard::onDraw(rt::Draw& d) {
  if (!visible) return;
  // Painted back to front: the veil, the rays, the card, then the titles.
  PopupVeil(d, 1, veil::standard);
  d.sprite(spr_cinemaAds, 0, {x, y}, {.angle = sharedRayAngles().rot});
  d.sprite(spr_goldCreditCard, 0, {x, y}, {.scale = rt::uniform(sharedPulse())});
  d.sprite(spr_justBoughtCardTitle, 0, {x, y - titleAbove});
  d.sprite(spr_boughtCardTitle, 0, {x, y + cardTitleBelow});
  d.sprite(spr_creditCardBonus, 0, {x, y + bonusBelow});
}

void IJustBoughtCreditCard::onGlobalTap() {
  // Taps in the first 45 frames are ignored, so one left over from buying does not close the
  // screen.
  if (canTap == 1) closePanel();
}

void IJustBoughtCreditCard::closePanel() {
  handBackFromGoldCard(placeID);
  destroy();
}
