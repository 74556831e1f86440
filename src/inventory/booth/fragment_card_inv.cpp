/*
 * Draws a booster kind's fragment progress and trades full sets for booster cards. The card copies
 * the count and the set size when it shows, and creates the claim button only if the count covers
 * a set. The button works on the controller's live values rather than on those copies, grants the
 * cards, saves, and then asks the panel to rebuild its inventory.
 */
#include "inventory/booth/fragment_card_inv.h"

#include <cmath>

#include "inventory/boost_booth_tem.h"
#include "inventory/booster_kinds.h"
#include "inventory/boosting_booth_icon.h"
#include "inventory/grant_booster_card.h"
#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {
constexpr double badgeAbove = 45, rayScale = 0.4, badgeScale = 0.7;
constexpr double barWidth = 145, barHeight = 32, barBelow = 20, countBelow = 22;
constexpr rt::Point durationBadgeAt{55, -88};  // from the card's centre
}  // namespace

void FragmentCardInv::onShow() {
  x = rowCardX(PlaceId);
  y = boothLayout::fragmentsRowY;
  ylimit = x;
  // The card may move left only by the row's extra run: five cards give (5 - 3) x 220 = 440, so x
  // ranges from its place minus 440 up to its place.
  ylimitS = x - extraRowRun(fragmentCards);
  if (!isBoosterKind(idd)) return;
  const Controller& c = Co();
  myCurFragments = c.BoosterFragment[idd];
  myMaxFragments = c.BoosterFragmentMax[idd];
  if (myCurFragments >= myMaxFragments) {
    auto* b =
        rt::world().create<FragmentCardButton>(x, y + boothLayout::buttonBelow, boothLayout::buttonDepth);
    b->specialID = id;
    b->idd = idd;
    myButton = b->id;
  }
}

void FragmentCardInv::onDestroy() { destroyHeldInstance(myButton); }

void FragmentCardInv::onDraw(rt::Draw& d) {
  const bool full = myCurFragments >= myMaxFragments;
  d.sprite(full ? spr_fragmentCardFull : spr_fragmentCard, 0, {x, y});
  // A set size of zero or less takes the full width, which also avoids a division by zero;
  // otherwise 5 of 20 fragments fill 145 / 20 x 5 = 36.25.
  const double width = full || myMaxFragments <= 0 ? barWidth : barWidth / myMaxFragments * myCurFragments;
  d.spriteStretched(full ? spr_fragmentCardBlueBar : spr_fragmentCardGreenBar, 0,
                    {x - barWidth / 2, y + barBelow, width, barHeight});
  drawBoosterBadge(d, idd, {x, y - badgeAbove}, rayScale, badgeScale * BadgeSize);
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font23);
  draw_outline(d, x, y + countBelow, realText(myCurFragments) + "/" + realText(myMaxFragments));
  d.sprite(spr_boosterTimerShow5Min, 0, {x + durationBadgeAt.x, y + durationBadgeAt.y});
}

void FragmentCardButton::onCreate() {
  BoothCardButton::onCreate();
  sprite_index = spr_fragmentCardButton;
}

// Every full set at once; what is left below a set stays for later.
void FragmentCardButton::onTap() {
  rt::World& w = rt::world();
  boostBoothTem* panel = w.first<boostBoothTem>();
  if (!panel || panel->State != Focus::Wait || !isBoosterKind(idd)) return;
  Controller& c = Co();
  const double setSize = c.BoosterFragmentMax[idd];
  if (setSize <= 0) return;
  // With 25 fragments and sets of 10, floor(2.5) gives 2 sets: 20 fragments are taken, 2 is passed
  // on as the amount to grant, and 5 stay.
  const double sets = std::floor(c.BoosterFragment[idd] / setSize);
  if (sets < 1) return;
  playEffectSound("snd_tapSound");
  c.BoosterFragment[idd] -= sets * setSize;
  grantBoosterCard(idd, BoosterDuration::min5, sets);
  if (BoosterAddedInvUI* toast = showToast<BoosterAddedInvUI>()) {
    const FragmentCardInv* card = w.find<FragmentCardInv>(specialID);
    toast->BoosterSpr = boosterKind(idd).badge;
    // If the card can no longer be found, the toast falls back to size 1.
    toast->BadgeSize = card ? card->BadgeSize : 1;
  }
  c.Saving();
  panel->rebuildBoothInventory();
  if (BoostingBoothIcon* icon = w.first<BoostingBoothIcon>()) icon->refreshInventoryTick();
}
