/*
 * Shows the current super sale inside a host panel and sells it for gems. The banner finds its
 * position through placeID, copies the items' looks from the sale table and creates a separate buy
 * button; the two find each other by instance id. A tap on the button pays, and its
 * grantGemPurchase gives the items and draws the next sale. That draw comes back through
 * takeNewSale, which refreshes the pictures and the price. Closing the banner also removes the
 * button.
 */
#include "shop/sales/super_sale_ad.h"

#include "inventory/boosting_booth_icon.h"
#include "presentation/focus_panel.h"
#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/offers/offer_banner_host.h"
#include "shop/payment/gem_price.h"
#include "shop/sales/sale_items.h"
#include "shop/sales/super_sale.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {
constexpr double itemAbove = 5, titleBelow = 55, badgeDx = 42, badgeDy = 30;
constexpr double timeAbove = 88, patchDx = -285, patchDy = -98, offBelow = 22;
constexpr double gemDx = -62, priceDx = 20, priceDy = -20, discountAbove = 60;

// "12m 5s ": each part only while above 0.
std::string saleTimeLeft() {
  // With 0 minutes and 5 seconds left this gives "5s ", and with nothing left an empty text.
  const Controller& c = Co();
  return timePartText(c.SuperSaleMins, "m ") + timePartText(c.SuperSaleSecs, "s ");
}

// Null both for an unknown place and for a place whose panel is not there; onTap then ignores the
// tap.
FocusPanel* hostOf(const std::string& placeID) {
  const SuperSalePlace* place = superSalePlace(placeID);
  return place ? place->host() : nullptr;
}
}  // namespace

// Sets only the defaults: the host writes placeID after creation, so the lookup of the place waits
// for onShow.
void SuperSaleAd::onCreate() {
  sprite_index = spr_superSaleAd;
  x = bannerX;
  depth = bannerDepth;
  ShownLater::onCreate();
}

void SuperSaleAd::onShow() {
  if (const SuperSalePlace* place = superSalePlace(placeID)) {
    // A place's y is either a screen position or an offset from its host. With belowHost set but
    // no host present, y stays as it was.
    const FocusPanel* host = place->host();
    if (!place->belowHost)
      y = place->y;
    else if (host)
      y = host->y + place->y;
    depth = place->depth;
  }
  // The position must be settled by now, because the buy button is created at the banner's x and
  // y.
  refreshSuperSaleItems();
  showSuperSaleButton();
}

// The button is looked up by id, so one that has already gone is simply skipped.
void SuperSaleAd::onDestroy() {
  if (auto* b = rt::world().find<SuperSaleBuyButton>(myBuyButton)) b->destroy();
  myBuyButton = rt::noInstance;
}

void SuperSaleAd::refreshSuperSaleItems() {
  const std::array<std::string, 3> ids = superSaleItems();
  for (int i = 0; i < 3; ++i) {
    const SaleItem* item = saleItem(ids[i]);
    // An id with no item gets picture -1, which onDraw skips, along with an empty title.
    ItemSpr[i] = item ? item->picture : -1;
    ItemScale[i] = item ? item->scale : 1;
    ItemTitle[i] = item ? std::string(item->title) : "";
    IsBooster[i] = item && item->isBooster();
  }
}

void SuperSaleAd::showSuperSaleButton() {
  auto* b = rt::world().create<SuperSaleBuyButton>(x, y, SuperSaleBuyButton::buttonDepth);
  // The button's onShow and onTap depend on these two ids, so they have to be written before
  // either runs.
  b->placeID = placeID;
  b->banner = id;
  myBuyButton = b->id;
}

// The existing button is kept and only repriced, so its id and position stay as they are.
void SuperSaleAd::takeNewSale() {
  refreshSuperSaleItems();
  if (auto* b = rt::world().find<SuperSaleBuyButton>(myBuyButton)) b->refreshPrice();
}

void SuperSaleAd::onDraw(rt::Draw& d) {
  if (!visible) return;
  drawSelf(d);
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  for (int i = 0; i < 3; ++i) {
    const double ix = itemXs[i], iy = y - itemAbove;
    if (ItemSpr[i] >= 0) d.sprite(ItemSpr[i], 0, {ix, iy}, {.scale = rt::uniform(ItemScale[i])});
    if (IsBooster[i]) d.sprite(spr_boosterTimerShow5Min, 0, {ix + badgeDx, iy + badgeDy});
    draw_outline(d, ix, y + titleBelow, ItemTitle[i]);
  }
  const Controller& c = Co();
  draw_outline(d, x, y - timeAbove, saleTimeLeft());
  const double px = x + patchDx, py = y + patchDy;
  d.sprite(spr_superSaleDiscount, 0, {px, py});
  // The number sits 15 above the patch's centre (22 / 2 + 4) and "Off" 18 below it.
  draw_outline(d, px, py - offBelow / 2 - 4, realText(c.TotalDiscount) + "%");
  d.setFont(Font::font18);
  draw_outline(d, px, py + offBelow - 4, "Off");
}

void SuperSaleBuyButton::onCreate() {
  sprite_index = spr_superSaleBuyButton;
  x = SuperSaleAd::bannerX;
  depth = buttonDepth;
  refreshPrice();
  ShownLater::onCreate();
}

// Taken from the stored pack price each time, so repeated calls do not stack the card's discount.
void SuperSaleBuyButton::refreshPrice() { ActualPrice = goldCardGemPrice(Co().TotalPackPrice); }

void SuperSaleBuyButton::onShow() {
  if (const auto* b = rt::world().find<SuperSaleAd>(banner)) {
    // Follows the banner's final place; one depth step less keeps the same gap as the defaults -41
    // and -42.
    y = b->y + belowBanner;
    depth = b->depth - 1;
  }
}

void SuperSaleBuyButton::onTap() {
  FocusPanel* host = hostOf(placeID);
  // Only a host in Wait takes the tap, so a panel that is busy cannot start a purchase.
  if (!visible || !host || host->State != Focus::Wait) return;
  bump.press();
  playEffectSound("snd_tapSound");
  // A purchase that does not go through leaves the banner open, with no toast.
  if (!buyWithGems(ActualPrice)) return;
  rt::World& w = rt::world();
  showToast<AllItemsAdded>();
  if (BoostingBoothIcon* icon = w.first<BoostingBoothIcon>()) icon->refreshInventoryTick();
  if (auto* b = w.find<SuperSaleAd>(banner)) {
    b->SaleBought = 1;
    // Destroys the banner, whose onDestroy destroys this button too, so it stays the last step.
    b->closePanel();
  }
}

void SuperSaleBuyButton::grantGemPurchase() {
  playEffectSound("snd_Buying");
  // Must come before the redraw: the ids are read from the current sale, and afterwards they would
  // be those of the next one.
  grantSuperSaleItems();
  Co().SuperSaleSet = 0;
  scr_superSaleSet();  // the next sale at once, in the battle too
}

GemShopHost SuperSaleBuyButton::gemShopHost() { return {.par = hostOf(placeID)}; }

void SuperSaleBuyButton::grantSuperSaleItems() {
  const std::array<std::string, 3> ids = superSaleItems();
  grantSaleItems(ids);
}

void SuperSaleBuyButton::onDraw(rt::Draw& d) {
  if (!visible) return;
  if (Co().GoldCreditCardOn == 1) d.sprite(spr_creditCardDiscountBlackUI, 0, {x, y - discountAbove});
  drawSelf(d);
  // The gem's offset and size both follow the press bump, so it moves with the button face: at
  // scale 1.1 it sits 68.2 left of centre instead of 62.
  d.sprite(spr_Diamond, 0, {x + gemDx * image_xscale, y - 4}, {.scale = rt::uniform(0.7 * image_xscale)});
  d.setFont(Font::font35);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x + priceDx, y + priceDy, realText(ActualPrice));
}
