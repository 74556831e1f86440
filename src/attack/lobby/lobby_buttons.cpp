/*
 * Runs the search for an opponent and the sale of electricity from the lobby. The find button's
 * sprite doubles as its state, find or cancel, and has to change together with the lobby's State
 * and WaitingForPlayers. A started search arms a timer that leads to the enemy hotel trip, and
 * cancelling disarms it. The two buttons reach each other through the ids kept in the lobby, so
 * positions are worked out again whenever one appears, goes away or changes its picture.
 */
#include "attack/lobby/lobby_buttons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "attack/battle/enemy_hotel_trip.h"
#include "attack/electric/electric_upgrade_kind.h"
#include "attack/lobby/attack_mode_tem.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/services/platform.h"
#include "shop/payment/gem_price.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {

constexpr int searchBlockFrames = 30, cancelBlockFrames = 15, refilledBlockFrames = 10;
constexpr double arrowDepth = -42, gemDx = -40, priceDx = 20;

bool online() { return rt::world().platform().device->isOnline(); }

AttackModeTem* lobby() { return rt::world().first<AttackModeTem>(); }

}  // namespace

double refillGemPrice(double power, double limit) {
  // With 40 of 100 left, 60 / 1.5 gives 40 gems; with 1 missing, 0.67 rounds to 1. A full store
  // would round to 0 and is lifted to 1, and a result that is not finite also becomes 1.
  const double price = std::round((limit - power) / 1.5);
  return std::isfinite(price) ? std::max(1.0, price) : 1;
}

void FinalAttackButton::onCreate() {
  sprite_index = spr_findEnemyButton;
  ShownLater::onCreate();
  if (Co().TutorialAttack == 1) {
    auto* arrow = rt::world().create<GeneralArrow>(x, y, arrowDepth);
    arrow->depth = arrowDepth;  // over the lobby
    // The arrow is tied to this button by id and removed in onDestroy, so it doesn't outlive the
    // button.
    arrow->ButtonID = id;
    tutorialArrow = arrow->id;
  }
}

void FinalAttackButton::onShow() {
  layOutFindButton();
  if (AttackModeTem* l = lobby())
    if (auto* refill = rt::world().find<FillElectricityButton>(l->myRefillButton))
      refill->layOutRefillButton();
}

void FinalAttackButton::onDestroy() {
  if (rt::Instance* arrow = rt::world().find(tutorialArrow)) arrow->destroy();
}

void FinalAttackButton::layOutFindButton() {
  AttackModeTem* l = lobby();
  if (!l) return;
  // The sprite must be set before this runs, because both the height here and the refill button's
  // height are read from it.
  const bool idle = sprite_index == spr_findEnemyButton;
  y = l->y + (idle ? idleDy : cancelDy);
  auto* refill = rt::world().find<FillElectricityButton>(l->myRefillButton);
  x = refill ? besideRefill : alone;
  // The refill button's layout reads this button but doesn't call back, so the two can't loop.
  if (refill) refill->layOutRefillButton();
}

void FinalAttackButton::onTap() {
  AttackModeTem* l = lobby();
  if (!visible || !l || canTap != 1) return;
  bump.press();
  // Picture and lobby state must agree before a tap does anything. In any other pairing, the
  // button is just pressed in.
  if (l->State == Focus::Wait && sprite_index == spr_findEnemyButton) {
    findTap(*l);
  } else if (l->State == Focus::Busy && sprite_index == spr_findEnemyCancelButton) {
    cancelTap(*l);
  }
  // Either branch may have changed the sprite or the refill button, so the layout comes after
  // both.
  layOutFindButton();
}

void FinalAttackButton::flash() {
  playEffectSound("snd_tapSound");
  playEffectSound("snd_coinCashInc");
  emitParticles(Art().SnameM45, x, y, Art().MainButtonFlashesP);
}

void FinalAttackButton::findTap(AttackModeTem& l) {
  Controller& c = Co();
  if (c.ElectricPower < LightningStrikeCost) {  // a battle needs one strike at least
    showToast<NotEnoughGemsElectricity>();
    return;
  }
  flash();
  rt::World& w = rt::world();
  // The tutorial branch stands before the connection check: its battle starts at once, without a
  // search and without needing to be online.
  if (c.TutorialAttack == 1) {
    c.AttackIsUnlocked = 3;
    c.Saving();
    if (rt::Instance* refill = w.find(l.myRefillButton)) refill->destroy();
    startEnemyHotelTrip();
    return;
  }
  // This test precedes the changes below, so a refusal leaves the lobby idle and the refill button
  // in place.
  if (!online()) {
    showToast<ConnectionErrorUI>();
    return;
  }
  if (rt::Instance* refill = w.find(l.myRefillButton)) refill->destroy();
  l.myRefillButton = rt::noInstance;
  // Busy makes the refill button refuse taps and lets the next tap here count as a cancel.
  l.State = Focus::Busy;
  l.WaitingForPlayers = 1;
  sprite_index = spr_findEnemyCancelButton;
  l.startSearchDots();
  // The wait is a whole number of frames: a drawn fraction is cut off.
  arm(endOpponentSearch, int(w.platform().random->uniform(minSearch, maxSearch)));
  // The 30 blocked frames keep a double tap from cancelling at once, yet end well before the
  // shortest search of 100 frames.
  blockTaps(searchBlockFrames);
}

void FinalAttackButton::cancelTap(AttackModeTem& l) {
  // The refill button was removed when the search began, so it is offered anew if electricity is
  // still short.
  l.offerRefill();
  flash();
  l.State = Focus::Wait;
  sprite_index = spr_findEnemyButton;
  l.WaitingForPlayers = 0;
  // Without this the running timer would still start the trip after the search was cancelled.
  disarm(endOpponentSearch);
  blockTaps(cancelBlockFrames);
}

void FinalAttackButton::blockTaps(int frames) {
  canTap = 0;
  arm(unblockTaps, frames);
}

void FinalAttackButton::onElectricityRefilled() {
  if (AttackModeTem* l = lobby()) {
    // This destroys the button whose onTap is making the call, and clearing the id lets the find
    // button move back to the centre.
    if (rt::Instance* refill = rt::world().find(l->myRefillButton)) refill->destroy();
    l->myRefillButton = rt::noInstance;
  }
  layOutFindButton();
  blockTaps(refilledBlockFrames);
}

void FinalAttackButton::onTimer(int slot) {
  switch (slot) {
    case endOpponentSearch:
      // Offline, the search isn't given up: the toast is shown and the test repeats after 120
      // frames, while the button can still cancel. TestMode 1 goes ahead without a connection.
      if (online() || Co().TestMode == 1) {
        startEnemyHotelTrip();
      } else {
        showToast<ConnectionErrorUI>();
        arm(endOpponentSearch, retryFrames);
      }
      break;
    case unblockTaps: canTap = 1; break;
    default: ShownLater::onTimer(slot);
  }
}

void FinalAttackButton::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(bump.size)});
}

void FillElectricityButton::onCreate() {
  sprite_index = spr_fillElectricityButton;
  arm(refreshRefillPrice, firstPriceFrames);
}

void FillElectricityButton::onTimer(int slot) {
  if (slot != refreshRefillPrice) return;
  const Controller& c = Co();
  // The price is worked out again every 120 frames because the missing electricity can change
  // while the lobby is open. The same field is drawn and charged, so the player pays the amount
  // shown.
  GemPrice = goldCardGemPrice(refillGemPrice(c.ElectricPower, c.ElectricLimit));
  arm(refreshRefillPrice, priceFrames);
}

void FillElectricityButton::layOutRefillButton() {
  AttackModeTem* l = lobby();
  if (!l) return;
  const auto* find = rt::world().find<FinalAttackButton>(l->myFindButton);
  // Without a find button the idle height is used, 217 below the lobby's centre against 218 during
  // a search.
  const bool findIdle = !find || find->sprite_index == spr_findEnemyButton;
  y = l->y + (findIdle ? idleDy : searchDy);
}

void FillElectricityButton::onTap() {
  AttackModeTem* l = lobby();
  // Refilling is possible in the idle lobby alone; a running search holds State at Busy.
  if (!l || l->State != Focus::Wait) return;
  bump.press();
  if (!buyWithGems(GemPrice, [this] { return "Electricity Fill, Gems Spend: " + realText(GemPrice); }))
    return;
  // This has to stay the last step, since the call destroys this very button and its members must
  // not be used afterwards.
  if (auto* find = rt::world().find<FinalAttackButton>(l->myFindButton)) find->onElectricityRefilled();
}

void FillElectricityButton::grantGemPurchase() {
  Controller& c = Co();
  // Setting the limit instead of adding the missing amount means electricity gained since the
  // price was worked out can't push the store over it.
  c.ElectricPower = c.ElectricLimit;
}

GemShopHost FillElectricityButton::gemShopHost() {
  AttackModeTem* l = lobby();
  return {.place = InstantShopPlace::attackLobby, .par = l, .holdNow = l};
}

void FillElectricityButton::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(bump.size)});
  // The offsets grow and shrink with the press, so the gem and the price keep their places on the
  // button.
  d.sprite(spr_Diamond, 0, {x + gemDx * bump.size, y});
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x + priceDx * bump.size, y, realText(GemPrice));
}
