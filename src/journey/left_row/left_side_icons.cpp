/*
 * Runs the row of offer icons. Two frames after creation an icon counts the icons present, takes
 * that number as its place and becomes visible; the derived icons add their own art, timers and
 * taps. Destroying one icon takes the whole row down and asks Vegas to refill it. The starter pack
 * also counts its offer down and switches it off when the time runs out.
 */
#include "journey/left_row/left_side_icons.h"

#include "inventory/chests/chest_backdrop.h"
#include "journey/daily_rewards/daily_rewards_draw.h"
#include "journey/left_row/starter_pack_countdown.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/offers/starter_pack.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/play/vegas.h"

namespace {

constexpr int secondFrames = 60, firstShineFrames = 5, shines = 5;
constexpr double timeBelow = 32.5, raySize = 0.725;
constexpr rt::Point cardOfferAt{rt::screenMidX, 640};
constexpr double cardOfferDepth = -57;

}  // namespace

void LeftSideIconsParent::onCreate() {
  LeftSideID = 0;
  visible = false;
  depth = rowDepth;
  image_xscale = image_yscale = size_;
  arm(takePlace, 2);
}

void LeftSideIconsParent::onTimer(int slot) {
  if (slot != takePlace) return;
  // The count includes this icon, so places start at 1. Icons must arrive one at a time: two
  // created in the same frame would both count 2 and share a place.
  LeftSideID = rt::world().count<LeftSideIconsParent>();
  visible = true;
  placeLeftSideIcon();
}

void LeftSideIconsParent::placeLeftSideIcon() {
  // Place 1 stands at x 70 and place 3 at 70 + 115 * 2 = 300.
  x = rowX + rowStep * (LeftSideID - 1);
  y = rowY;
}

// Each icon it takes along runs this again from inside; a destroyed icon is not destroyed
// twice, so every icon goes once and the queue is armed for the same frame each time.
void LeftSideIconsParent::clearLeftSideRow() {
  rt::world().destroyAll<LeftSideIconsParent>();
  if (Vegas* v = rt::world().first<Vegas>()) v->popNextLeftSideIconIn(3);
}

std::string starterPackIconTime() {
  const Controller& c = Co();
  return timePartText(c.StartPackDays, "d ") + timePartText(c.StartPackHours, "h ");
}

void StarterPackIcon::onCreate() {
  LeftSideIconsParent::onCreate();
  sprite_index = spr_starterPackIcon;
  arm(shine, firstShineFrames);
  arm(liveTick, secondFrames);
}

void StarterPackIcon::onTimer(int slot) {
  switch (slot) {
    case liveTick:
      if (takeStarterPackSecond(Co())) {
        endStarterPackOffer();
        // The tick is not armed again here, because ending the offer has just destroyed the icon.
        return;
      }
      arm(liveTick, secondFrames);
      break;
    case shine:
      emitParticles(Art().SnameM25, x, y, Art().ChestShinesP, shines);
      arm(shine, tower::framesBetween(30, 60));
      break;
    default: LeftSideIconsParent::onTimer(slot);
  }
}

void StarterPackIcon::catchUpStarterPackTimer() {
  // The live tick stops while the time away is taken off in one step. TotalSecsGone is cleared
  // once read, so a second call cannot take the same time again. If the offer survives, the
  // shorter time is saved and ticking starts afresh with a full second.
  disarm(liveTick);
  const double away = TotalSecsGone;
  TotalSecsGone = 0;
  Controller& c = Co();
  if (takeStarterPackTimeAway(c, away)) {
    endStarterPackOffer();
    return;
  }
  c.Saving();
  arm(liveTick, secondFrames);
}

void StarterPackIcon::endStarterPackOffer() {
  Controller& c = Co();
  // The state is saved before the icon goes; destroying it then clears the row and queues the
  // refill.
  c.StarterPackOn = 2;
  c.Saving();
  destroy();
}

void StarterPackIcon::onTap() {
  if (!visible || !mainScreenWaits()) return;
  rt::world().create<StarterPack>(x, y, StarterPack::panelDepth);
}

void StarterPackIcon::onDraw(rt::Draw& d) {
  if (!visible) return;
  const RayAngles rays = sharedRayAngles();
  d.sprite(spr_cinemaAds, 0, {x, y}, {.scale = rt::uniform(raySize), .angle = rays.rot, .alpha = 0.25});
  d.sprite(spr_cinemaAds, 0, {x, y}, {.scale = rt::uniform(raySize), .angle = rays.rot2, .alpha = 0.5});
  drawSelf(d);
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, y + timeBelow, starterPackIconTime());
}

void MasterDailysIcon::onTap() {
  if (!visible || !mainScreenStandsStill()) return;
  rt::world().create<DailyRewardsDraw>(0, 0, DailyRewardsDraw::panelDepth);
}

// Only the value 1 shows the running caption; any other value shows the offer.
void GoldCreditCardMiniAd::refreshGoldCardMiniAd() { captionFrame = Co().GoldCreditCardOn == 1 ? 1 : 0; }

void GoldCreditCardMiniAd::onTap() {
  if (!visible || !mainScreenWaits()) return;
  rt::world().create<CreditCardPopUp>(cardOfferAt.x, cardOfferAt.y, cardOfferDepth);
}

void GoldCreditCardMiniAd::onDraw(rt::Draw& d) {
  if (!visible) return;
  drawSelf(d);
  d.sprite(spr_goldCardMiniCaption, captionFrame, {x, y - captionAbove});
}
