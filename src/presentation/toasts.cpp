/*
 * Plays each toast as a chain of timers: popStep re-arms itself until size and opacity are both
 * done, holdDone waits, fadeStep repeats until the toast destroys itself. The kinds differ in
 * their ToastSpec and in what drawExtra adds to the plate. hotelUnlockedUI also delays the chain
 * with lateStart, because its picture depends on a field set after creation.
 */
#include "presentation/toasts.h"

#include <algorithm>

#include "presentation/close_enough.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"

namespace {

constexpr double popStepSize = 0.085, popPeak = 1.15, popDip = 0.9;
constexpr double fadeIn = 0.085, fadeOut = 0.05;

// ToastPop keeps a reference to its spec, so a spec must outlive its toast; these constants last
// for the whole program.
constexpr ToastSpec notEnoughCash{spr_toastNotEnoughCash, 45};
constexpr ToastSpec boosterAdded{spr_toastBoosterAdded, 130};
constexpr ToastSpec hotelUnlocked{spr_toastHotelUnlocked, 150};
constexpr ToastSpec goldChest{spr_toastGoldChest, 250};
constexpr ToastSpec allItems{spr_toastAllItemsAdded, 75};
constexpr ToastSpec giftChest{spr_toastGiftChest, 250, rt::screenMidX, 450, -46};
constexpr ToastSpec connectionError{spr_toastConnectionError, 75};
constexpr ToastSpec noElectricity{spr_toastNoElectricity, 75};
constexpr ToastSpec purchaseFailed{spr_toastPurchaseFailed, 75};
constexpr ToastSpec battleCounted{spr_toastBattleCounted, 180};

// Event skins 1..8 are tower skins 7..14.
constexpr int firstEventSkin = 6, eventSkins = 8;

}  // namespace

// Relies on the roof sprites following spr_roof1 in skin order in Spr. Skin 9 gives spr_roof1 + 8;
// 0 or less gives skin 1.
int towerTopSprite(int skin) { return spr_roof1 + std::clamp(skin, 1, 14) - 1; }

void ToastPop::onCreate() {
  x = spec_.x;
  y = spec_.y;
  depth = spec_.depth;
  sprite_index = spec_.plate;
  image_speed = 0;
  image_alpha = 0;
  Size = 0;
  Phase = grow;
  arm(popStep, 1);
}

void ToastPop::onTimer(int slot) {
  switch (slot) {
    case popStep: stepPop(); break;
    case holdDone:
    // The end of the hold is already the first fade step.
    case fadeStep: stepFade(); break;
    default: break;
  }
}

void ToastPop::stepPop() {
  // A phase reached here also runs in the same call. Size climbs to 1.19 on call 14 and drops at
  // once to 1.105, falls to 0.85 on call 17, then ends at exactly 1 on call 18.
  if (Phase == grow) {
    Size += popStepSize;
    if (fuzzy::above(Size, popPeak)) Phase = shrink;
  }
  if (Phase == shrink) {
    Size -= popStepSize;
    if (fuzzy::below(Size, popDip)) Phase = regrow;
  }
  if (Phase == regrow) {
    Size += popStepSize;
    if (fuzzy::above(Size, 1)) {
      Size = 1;
      Phase = settled;
      arm(holdDone, spec_.hold);
    }
  }
  if (image_alpha < 1) {
    image_alpha += fadeIn;
    if (fuzzy::above(image_alpha, 1)) image_alpha = 1;
  }
  if (Phase != settled || image_alpha < 1) arm(popStep, 1);
}

void ToastPop::stepFade() {
  image_alpha -= fadeOut;
  if (!fuzzy::above(image_alpha, 0))
    destroy();
  else
    arm(fadeStep, 1);
}

void ToastPop::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = std::max(0.0, image_alpha)});
  drawExtra(d);
}

NotEnoughCashUI::NotEnoughCashUI() : ToastPop(notEnoughCash) {}
GoldChestInventory::GoldChestInventory() : ToastPop(goldChest) {}
AllItemsAdded::AllItemsAdded() : ToastPop(allItems) {}
GiftChestInventory::GiftChestInventory() : ToastPop(giftChest) {}
ConnectionErrorUI::ConnectionErrorUI() : ToastPop(connectionError) {}
NotEnoughGemsElectricity::NotEnoughGemsElectricity() : ToastPop(noElectricity) {}
PurchaseFailedUI::PurchaseFailedUI() : ToastPop(purchaseFailed) {}
BattleCountedUI::BattleCountedUI() : ToastPop(battleCounted) {}

BoosterAddedInvUI::BoosterAddedInvUI() : ToastPop(boosterAdded), BoosterSpr(spr_badgeUnknown) {}

void BoosterAddedInvUI::drawExtra(rt::Draw& d) {
  const double s = 0.65 * BadgeSize * Size;
  d.sprite(BoosterSpr, 0, {x - 204, y}, {.scale = rt::uniform(s)});
}

hotelUnlockedUI::hotelUnlockedUI() : ToastPop(hotelUnlocked), BoosterSpr(spr_badgeUnknown) {}

void hotelUnlockedUI::onCreate() {
  ToastPop::onCreate();
  // The base has armed popStep for the next frame; left armed, the pop would begin before
  // lateStart picked the picture.
  disarm(popStep);
  arm(lateStart, 2);  // the creator sets the skin right after creation
}

void hotelUnlockedUI::onTimer(int slot) {
  if (slot != lateStart) return ToastPop::onTimer(slot);
  // Event skin 3 becomes tower skin 9. An id outside 1..8 leaves BoosterSpr as it was.
  if (HotelSkinID >= 1 && HotelSkinID <= eventSkins)
    BoosterSpr = towerTopSprite(firstEventSkin + HotelSkinID);
  arm(popStep, 1);
}

void hotelUnlockedUI::drawExtra(rt::Draw& d) {
  const double s = 0.21 * Size;
  d.sprite(BoosterSpr, 0, {x - 179, y + 40}, {.scale = rt::uniform(s)});
}
