/*
 * Prices and draws the two gem buttons and passes their taps to a finish owner. Each fills Price
 * by timer two frames after creation, from the live hotel's time left; the renovation button then
 * rearms itself, while the construction button relies on outside calls to priceConstructionFinish.
 * The confirm popup and its button read Price from here at the moment they draw or charge, so a
 * new price reaches both at once.
 */
#include "growth/gem_finish/finish_gem_buttons.h"

#include "growth/gem_finish/finish_owners.h"
#include "growth/gem_finish/gem_finish_price.h"
#include "presentation/count_icons.h"
#include "presentation/focus_panel.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/window/shop_buttons.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/play/tower_geometry.h"

namespace {

constexpr int firstPriceFrames = 2;
constexpr double constructionBadgeAbove = 55, renovationBadgeAbove = 63;
constexpr double gemDx = -55, gemSize = 0.8, raySize = 0.7, rayAlpha1 = 0.42, rayAlpha2 = 0.275;
constexpr double priceDx = 20, priceDy = -16;

bool goldCard() { return Co().GoldCreditCardOn == 1; }

}  // namespace

void FinishGemButton::onStep() {
  bump_.step();
  image_xscale = image_yscale = bump_.size;
}

void FinishGemButton::onTap() {
  // The test comes first because an owner already Busy behind an open popup must not get a second
  // one.
  if (!owner_.takesTap()) return;
  bump_.press();
  owner_.openPopup(*this);
  owner_.setState(Focus::Busy);
}

void FinishGemButton::drawDiscountBadge(rt::Draw& d, double above) const {
  if (goldCard()) d.sprite(spr_creditCardDiscountBlackUI, 0, {x, y - above});
}

BuildFloorWithGems::BuildFloorWithGems() : FinishGemButton(constructionOwner) {}

void BuildFloorWithGems::onCreate() {
  sprite_index = spr_buildFloorWithGems;
  x = homeX;
  depth = homeDepth;
  // idd is still its default 0 here, so this y is provisional until a step recomputes it for the
  // creator's floor.
  y = tower::floorBaseLine(idd) + aboveBaseLine;
  arm(firstPrice, firstPriceFrames);
}

// Rides with the tower as it scrolls; idd is written by the creator after onCreate.
void BuildFloorWithGems::onStep() {
  FinishGemButton::onStep();
  y = tower::floorBaseLine(idd) + aboveBaseLine;
}

void BuildFloorWithGems::onTimer(int slot) {
  if (slot == firstPrice) priceConstructionFinish();
}

void BuildFloorWithGems::priceConstructionFinish() {
  const Controller& c = Co();
  const int h = tower::liveHotel;
  Price = gemFinishPrice(c.BuildingHours[h], c.BuildingMins[h], c.BuildingSecs[h], constructionPriceFactor,
                         goldCard());
}

void BuildFloorWithGems::onDraw(rt::Draw& d) {
  // Goes before drawSelf, so the badge lies behind the button where they overlap.
  drawDiscountBadge(d, constructionBadgeAbove);
  drawSelf(d);
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  const std::string price = realText(Price);
  // The icon call is an argument, so the icon is drawn before the text and its result becomes the
  // text's x.
  draw_outline(d, drawCountIcon(d, Counts::gems, x, y - 16, price), y - 16, price);
}

PrestigeBuildWIthGems::PrestigeBuildWIthGems() : FinishGemButton(renovationOwner) {}

void PrestigeBuildWIthGems::onCreate() {
  sprite_index = spr_prestigeBuildWithGems;
  x = homeX;
  y = homeY;
  depth = homeDepth;
  arm(reprice, firstPriceFrames);
}

void PrestigeBuildWIthGems::onTimer(int slot) {
  if (slot != reprice) return;
  priceRenovationFinish();
  // The slot is armed again after each pricing, so the price follows the countdown every 15 frames
  // instead of stopping after the first.
  arm(reprice, repriceFrames);
}

void PrestigeBuildWIthGems::priceRenovationFinish() {
  const Controller& c = Co();
  const int h = tower::liveHotel;
  Price = gemFinishPrice(c.PrestigeHours[h], c.PrestigeMins[h], c.PrestigeSecs[h], renovationPriceFactor,
                         goldCard());
}

void PrestigeBuildWIthGems::onDraw(rt::Draw& d) {
  drawDiscountBadge(d, renovationBadgeAbove);
  drawSelf(d);
  const ShopButton* shop = rt::world().first<ShopButton>();
  const double rot = shop ? shop->rot : 0, rot2 = shop ? shop->rot2 : 0;
  // The gem's offset scales with the press bump: at scale 1 it sits at 490 - 55 = 435, at 0.9 it
  // sits at 440.5.
  const double gx = x + gemDx * image_xscale, s = image_xscale;
  d.sprite(spr_diamondLines, 0, {gx, y},
           {.scale = rt::uniform(raySize * s), .angle = rot, .alpha = rayAlpha1});
  d.sprite(spr_diamondLines, 0, {gx, y},
           {.scale = rt::uniform(raySize * s), .angle = rot2, .alpha = rayAlpha2});
  d.sprite(spr_Diamond, 0, {gx, y}, {.scale = rt::uniform(gemSize * s)});
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x + priceDx, y + priceDy, realText(Price));
}
