/*
 * Runs the gold card offer from opening to hand-back. On creation the popup makes the shop or the
 * main screen busy, and two frames later its timer creates the buttons and the big rays and lets
 * the drawing start. A tap on the buy button starts the purchase only while the popup waits for
 * taps. closePanel removes the parts, then either creates the celebration and passes the opener on
 * to it, or gives the focus back itself.
 */
#include "shop/offers/credit_card_popup.h"

#include <string>

#include "inventory/chests/chest_backdrop.h"
#include "inventory/chests/chest_opening.h"
#include "journey/season_pass/season_pass_tem.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/offers/i_just_bought_credit_card.h"
#include "shop/offers/next_purchase_tag.h"
#include "shop/packs/buy_pack.h"
#include "shop/packs/pack_contents.h"
#include "shop/packs/pack_id.h"
#include "shop/window/shop_tem.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {
constexpr double closeX = 650, closeY = 170, closeDepth = -58;
constexpr rt::Point cardAt{rt::screenMidX, 420}, x50At{100, 500}, titleAt{rt::screenMidX, 170},
    bottomAt{0, 1280};
constexpr double perksY = 640, perkStep = 48, priceAbove = 105;

// What the card does and gives, read before the buy.
void drawGoldCardPerks(rt::Draw& d) {
  const std::string lines[] = {"Half price on every gem price", "for 30 days",
                               "+" + groupedWholeText(packGems(PackId::GoldCreditCard)) + " gems",
                               std::string(purchaseBonusTime) + " x50 booster"};
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  double y = perksY;
  for (const std::string& line : lines) {
    draw_outline(d, rt::screenMidX, y, line);
    y += perkStep;
  }
}
}  // namespace

void handBackFromGoldCard(GoldCardPlace place) {
  rt::World& w = rt::world();
  // The opener decides first: for ChestOpen and SeasonPass the shop and the main screen are left
  // alone, even when the chest or the panel is no longer there.
  if (place == GoldCardPlace::ChestOpen) {
    if (ChestOpening* chest = w.first<ChestOpening>())
      chest->resumeChestOpeningIn(CreditCardPopUp::chestBackFrames);
  } else if (place == GoldCardPlace::SeasonPass) {
    if (seasonPassTem* season = w.first<seasonPassTem>())
      season->regainFocusIn(CreditCardPopUp::seasonBackFrames);
  } else if (shopTem* shop = w.first<shopTem>()) {
    shop->regainFocusIn(CreditCardPopUp::handBackFrames);
  } else {
    resumeMainScreenIn(CreditCardPopUp::handBackFrames);
  }
}

void CreditCardPopUp::onCreate() {
  temParent::onCreate();
  // Set after the base onCreate, so these values stand over whatever the base puts there.
  TargetY = restY;
  depth = popupDepth;
  // Only one screen is made busy, the shop if it is open. handBackFromGoldCard tests for the shop
  // in the same order when no special opener is named.
  if (shopTem* shop = rt::world().first<shopTem>())
    shop->State = Focus::Busy;
  else
    setMainScreenState(Focus::Busy);
  arm(showGoldCardOfferButtons, buttonsFrames);
}

void CreditCardPopUp::onStep() {
  temParent::onStep();
  if (!stamping_) return;
  // The pictures stand still while the popup slides.
  const ArtSUK& art = Art();
  emitParticles(art.SnameM56, 0, 0, art.CreditCardStuffedBackP);
  emitParticles(art.SnameM56, bottomAt.x, bottomAt.y, art.CreditCardBottomP);
  emitParticles(art.SnameM56, titleAt.x, titleAt.y, art.CreditCardTitleP);
}

void CreditCardPopUp::onTimer(int slot) {
  // Other slots belong to the base class and have to be passed on, or its timers would do nothing
  // here.
  if (slot != showGoldCardOfferButtons) {
    temParent::onTimer(slot);
    return;
  }
  // Until this is set, onStep emits no particles and onDraw returns at once.
  stamping_ = true;
  rt::World& w = rt::world();
  auto* close = w.create<X_Button2>(closeX, closeY, closeDepth);
  close->depth = closeDepth;
  // The button carries this popup's id, and the popup keeps the button's id so that closePanel can
  // remove it.
  close->specialID = id;
  myXButton = close->id;
  // With the card already running no buy button is made and buyButton keeps noInstance; onDraw
  // then leaves the price out too.
  if (Co().GoldCreditCardOn != 1)
    buyButton =
        w.create<CreditCardPopUpButton>(CreditCardPopUpButton::buttonX, CreditCardPopUpButton::buttonY,
                                        CreditCardPopUpButton::buttonDepth)
            ->id;
  cinemaBack = w.create<CreditCardCinemaBack>(0, 0, CreditCardCinemaBack::backDepth)->id;
}

void CreditCardPopUp::onDraw(rt::Draw& d) {
  if (!stamping_) return;
  const RayAngles rays = sharedRayAngles();
  d.sprite(spr_cinemaAds, 0, cardAt, {.angle = rays.rot});
  d.sprite(spr_goldCreditCard, 0, cardAt, {.scale = rt::uniform(sharedPulse())});
  d.sprite(spr_megaPurchaseTag, 0, x50At);
  drawGoldCardPerks(d);
  if (!rt::world().find(buyButton)) return;
  d.setFont(Font::font35);
  draw_outline(d, CreditCardPopUpButton::buttonX, CreditCardPopUpButton::buttonY - priceAbove,
               packPriceText(PackId::GoldCreditCard));
}

void CreditCardPopUp::closePanel() {
  rt::World& w = rt::world();
  // The parts are looked up by id, because the buy button may never have been made and closing can
  // come before the timer has created the others.
  for (rt::InstanceId part : {buyButton, myXButton, cinemaBack})
    if (rt::Instance* i = w.find(part)) i->destroy();
  buyButton = myXButton = cinemaBack = rt::noInstance;
  playEffectSound("snd_comeOut");
  // A value of 1 skips both the celebration and the hand-back, so the screen made busy in onCreate
  // is not released here.
  if (BrutalDestroy != 1) {
    // After a purchase the focus is not given back yet: the celebration receives placeID and does
    // it when it closes.
    if (BoughtCreditCard == 1)
      w.create<IJustBoughtCreditCard>(0, 0, IJustBoughtCreditCard::screenDepth)->placeID = placeID;
    else
      handBackFromGoldCard(placeID);
  }
  destroy();
}

void CreditCardPopUpButton::onCreate() {
  sprite_index = spr_creditCardBuyButton;
  depth = buttonDepth;
  visible = false;
  // The button stays hidden for two frames, then the timer puts it in place; onTap refuses while
  // it is hidden.
  arm(place, 2);
}

void CreditCardPopUpButton::onTimer(int slot) {
  if (slot != place) return;
  x = buttonX;
  y = buttonY;
  visible = true;
}

void CreditCardPopUpButton::onTap() {
  const CreditCardPopUp* offer = rt::world().first<CreditCardPopUp>();
  // Needs a visible button, an offer that waits for taps and a card that is not running, so a tap
  // while the popup is busy buys nothing.
  if (!visible || !offer || offer->State != Focus::Wait || Co().GoldCreditCardOn != 0) return;
  playEffectSound("snd_tapSound");
  buyPack(PackId::GoldCreditCard);
}

void CreditCardCinemaBack::onDraw(rt::Draw& d) {
  // Uses the same shared angle as the rays in the popup's onDraw, so both sets turn together.
  d.sprite(spr_cinemaAds, 0, {rt::screenMidX, raysY},
           {.scale = rt::uniform(raysScale), .angle = sharedRayAngles().rot, .alpha = raysAlpha});
}
