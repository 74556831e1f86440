/*
 * Shows one kind and duration of owned booster cards and spends them. The card creates its button
 * when shown, a tap on the button opens the popup, and the popup's confirm calls activateBooster
 * on that same button. There the count falls and the timer grows first; then the kiosk, the rows
 * and the icon are brought up to date. The card stores no count: it is read from the state holder
 * each time.
 */
#include "inventory/booth/booster_card_inv.h"

#include "inventory/boost_booth_tem.h"
#include "inventory/booster_timers.h"
#include "inventory/boosting_booth.h"
#include "inventory/boosting_booth_icon.h"
#include "inventory/booth/booster_activate_tem.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {
constexpr double badgeAbove = 30, rayScale = 0.7, badgeScale = 0.7;
constexpr double countRight = 85, countBelow = 30;
constexpr rt::Point durationBadgeAt{58, -78};  // from the card's centre

// By duration, in the order of the duration rows.
constexpr int durationBadges[] = {
    spr_boosterTimerShow5Min,  spr_boosterTimerShow10Min, spr_boosterTimerShow20Min,
    spr_boosterTimerShow30Min, spr_boosterTimerShow1Hour, spr_boosterTimerShow2Hour,
    spr_boosterTimerShow1Day,  spr_boosterTimerShow4Day,
};
// A duration added without its badge stops the build instead of indexing past the end.
static_assert(std::size(durationBadges) == boosterDurationRows.size());
}  // namespace

double boostCardInv::cardsLeft() const {
  if (!isBoosterKind(idd)) return 0;
  // The duration's row names the counter array and idd the entry: a min30 card of kind 3 reads
  // BoostHave30Min[3].
  return (Co().*boosterDuration(duration).counter)[idd];
}

void boostCardInv::onShow() {
  placeInRow();
  sprite_index = spr_boostCardInv;
  BoosterTimerSpr = durationBadges[static_cast<int>(duration)];
  auto* b = rt::world().create<boostCardButton>(x, y + boothLayout::buttonBelow, boothLayout::buttonDepth);
  b->specialID = id;
  b->idd = idd;
  myButton = b->id;
}

// The button is an instance of its own and would stay behind if the card did not take it along.
void boostCardInv::onDestroy() { destroyHeldInstance(myButton); }

void boostCardInv::onDraw(rt::Draw& d) {
  drawSelf(d);
  drawBoosterBadge(d, idd, {x, y - badgeAbove}, rayScale, badgeScale);
  d.setHalign(rt::HAlign::right);
  d.setFont(Font::font23);
  draw_outline(d, x + countRight, y + countBelow, "Left:" + realText(cardsLeft()));
  d.sprite(BoosterTimerSpr, 0, {x + durationBadgeAt.x, y + durationBadgeAt.y});
}

void boostCardButton::onCreate() {
  BoothCardButton::onCreate();
  sprite_index = spr_boostCardButton;
}

void boostCardButton::onTap() {
  const boostCardInv* card = rt::world().find<boostCardInv>(specialID);
  // Dropped unless the booth is waiting and a card is left.
  if (!card || !boothWaits() || card->cardsLeft() < 1) return;
  auto* popup = rt::world().create<BoosterBoothActivateTem>(x, y, BoosterBoothActivateTem::popupDepth);
  popup->specialID = specialID;
  popup->buttonId = id;
}

void boostCardButton::activateBooster() {
  rt::World& w = rt::world();
  if (BoosterBoothActivateTem* popup = w.first<BoosterBoothActivateTem>()) {
    // The popup lets go of the card and closes before any check below, so it leaves even when no
    // card can be spent.
    popup->specialID = rt::noInstance;
    popup->closePanel();
  }
  const boostCardInv* card = w.find<boostCardInv>(specialID);
  // Checked again because the confirm comes later than the tap; this keeps the count from going
  // below zero.
  if (!card || card->cardsLeft() < 1) return;
  Controller& c = Co();
  const BoosterDurationRow& d = boosterDuration(card->duration);
  (c.*d.counter)[idd] -= 1;
  addBoosterMinutes(idd, d.minutes);
  // Must follow the added minutes: the strongest and the soonest ending kind are worked out from
  // the timers.
  if (boostingBooth* kiosk = w.first<boostingBooth>()) kiosk->recomputeBoosters();
  // The rebuild lays the rows anew, so from here on only locals are used, nothing of this button
  // or its card.
  if (boostBoothTem* panel = w.first<boostBoothTem>()) panel->rebuildBoothInventory();
  if (BoostingBoothIcon* icon = w.first<BoostingBoothIcon>()) icon->refreshInventoryTick();
  // Runs after both the count and the timer have changed, so this save can't hold one without the
  // other.
  c.scr_boostingBoothSave();
}
