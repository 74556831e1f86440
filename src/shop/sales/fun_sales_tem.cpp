/*
 * Lays the deals out as separate card instances and sells them one at a time. The window's timer
 * creates the cards, each card copies its item and price from the Controller in onShow, and a tap
 * goes through buyWithGems, which calls grantGemPurchase once the gems are taken. Cards find the
 * window by type and need its State to be Wait. The bought mark lives in the Controller, so a
 * reopened window still shows it.
 */
#include "shop/sales/fun_sales_tem.h"

#include <array>

#include "inventory/boosting_booth_icon.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "presentation/x_button2.h"
#include "runtime/draw/draw.h"
#include "shop/payment/gem_price.h"
#include "shop/sales/sale_items.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {
constexpr double titleX = 300, titleY = 150, timeX = 540, timeY = 136;
constexpr double itemDy = -30, titleDy = 42, badgeDx = 52, badgeDy = -5;
constexpr double plateDy = 92, gemDx = -45, priceDx = 14, priceDy = 74;
constexpr double goldBadgeDy = 140, goldBadgeScale = 0.8;
constexpr double patchDx = 68, patchDy = -92, percentDy = -106, offDy = -80;
constexpr double dimAlpha = 0.5;

// "1h 5m ": each part only while above 0.
std::string periodLeft() {
  const Controller& c = Co();
  return timePartText(c.FunSalesHours, "h ") + timePartText(c.FunSalesMins, "m ");
}
}  // namespace

void funSalesTem::onCreate() {
  setMainScreenState(Focus::Busy);
  State = Focus::Wait;
  depth = panelDepth;
  RefreshDealsState = 0;
  arm(showCards, 2);
}

void funSalesTem::onTimer(int slot) {
  if (slot != showCards) return FocusPanel::onTimer(slot);
  showFunSaleCards();
}

void funSalesTem::showFunSaleCards() {
  rt::World& w = rt::world();
  X_Button2* close = w.create<X_Button2>(closeX, closeY + Co().TheNotchY, closeDepth);
  close->specialID = id;
  XButton = close->id;
  // Slots count from 1, and a TotalFunSales above funSaleSlots is cut there, so no card stands for
  // a slot past the last.
  for (int slot = 1; slot <= int(Co().TotalFunSales) && slot <= funSaleSlots; ++slot)
    w.create<funSaleCard>(0, 0, 0)->idd = slot;
}

void funSalesTem::onDraw(rt::Draw& d) {
  PopupVeil(d, 1, veil::standard);
  d.sprite(spr_funSalesTitle, 0, {titleX, titleY + Co().TheNotchY});
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, timeX, timeY + Co().TheNotchY, periodLeft());
}

void funSalesTem::closePanel() {
  rt::World& w = rt::world();
  // This removes cards of any window, so it comes before a new window is made, whose own cards
  // follow later from its timer.
  w.destroyAll<funSaleCard>();
  if (rt::Instance* close = w.find(XButton)) close->destroy();
  // A replacement window sets the play screen Busy itself, so the focus is handed back only when
  // none opens.
  if (RefreshDealsState == 1)
    w.create<funSalesTem>(0, 0, panelDepth);
  else
    resumeMainScreenIn(handBackFrames);
  destroy();
}

void funSaleCard::onCreate() {
  sprite_index = spr_funSaleCard;
  ShownLater::onCreate();
}

void funSaleCard::onShow() {
  // Slot 6 gives column 2 and row 1: x 580, y 615 plus the notch.
  const int column = (idd - 1) % 3, row = (idd - 1) / 3;
  x = columnXs[column];
  y = rowYs[row] + Co().TheNotchY;
  depth = rowDepths[row];
  // An unknown item id leaves an empty title and -1 for the picture, which onDraw skips.
  const SaleItem* item = saleItem(Co().FunSaleItemID[idd]);
  ItemSpr = item ? item->picture : -1;
  ItemScale = item ? item->scale : 1;
  ItemTitle = item ? std::string(item->title) : "";
  IsBooster = item && item->isBooster();
  // charmPrice leaves an already rounded price as it is (149 stays 149). With the card on, 149
  // becomes 74.5 and then 75.
  TruePrice = goldCardGemPrice(charmPrice(Co().FunSaleFinalPrice[idd]));
}

void funSaleCard::onTap() {
  const funSalesTem* window = rt::world().first<funSalesTem>();
  Controller& c = Co();
  // A bought deal stops here, so it is never paid for again.
  if (!visible || !window || window->State != Focus::Wait || c.ItemBought[idd] != 0) return;
  bump.press();
  // With too few gems the deal stays unsold, since grantGemPurchase runs only after the payment.
  buyWithGems(TruePrice);
}

void funSaleCard::grantGemPurchase() {
  playEffectSound("snd_Buying");
  playEffectSound("snd_tapSound");
  grantFunSaleItem();
  // Set inside the grant, so payGems saves the mark together with the payment and the item.
  Co().ItemBought[idd] = 1;
  showToast<AllItemsAdded>();
  if (BoostingBoothIcon* icon = rt::world().first<BoostingBoothIcon>()) icon->refreshInventoryTick();
}

void funSaleCard::grantFunSaleItem() {
  const std::array<std::string, 1> item{Co().FunSaleItemID[idd]};
  grantSaleItems(item);
}

void funSaleCard::onDraw(rt::Draw& d) {
  if (!visible) return;
  const Controller& c = Co();
  const bool bought = c.ItemBought[idd] != 0;
  const rt::Look card{.scale = rt::uniform(bump.size)};
  d.sprite(spr_funSaleCard, 0, {x, y}, card);
  if (c.GoldCreditCardOn == 1 && !bought)
    d.sprite(spr_creditCardDiscountBlackUI, 0, {x, y + goldBadgeDy}, {.scale = rt::uniform(goldBadgeScale)});
  d.sprite(spr_funSalePricePlate, 0, {x, y + plateDy});
  d.sprite(spr_Diamond, 0, {x + gemDx, y + plateDy}, {.scale = rt::uniform(0.6)});
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font27);
  draw_outline(d, x + priceDx, y + priceDy, realText(TruePrice));
  if (ItemSpr >= 0) d.sprite(ItemSpr, 0, {x, y + itemDy}, {.scale = rt::uniform(ItemScale * bump.size)});
  if (IsBooster) d.sprite(spr_boosterTimerShow5Min, 0, {x + badgeDx, y + badgeDy});
  d.setFont(Font::font23);
  draw_outline(d, x, y + titleDy, ItemTitle);
  if (bought) {
    // The card's own picture in black at half alpha dims what is drawn so far; a bought deal gets
    // no discount patch.
    d.sprite(spr_funSaleCard, 0, {x, y},
             {.scale = card.scale, .blend = rt::Colour::black, .alpha = dimAlpha});
    return;
  }
  d.sprite(spr_funSaleDiscount, 0, {x + patchDx, y + patchDy});
  d.setFont(Font::font18);
  draw_outline(d, x + patchDx, y + percentDy, realText(c.FunSaleDiscount[idd]) + "%");
  d.setFont(Font::font14);
  draw_outline(d, x + patchDx, y + offDy, "Off");
}
