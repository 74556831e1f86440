/*
 * Slides in a chest offer, lets the player pay by video or by gems, and passes the focus on when
 * it leaves. The opener writes the kind and gold just after creation, so the panel builds its
 * texts two frames later, and the pay button is created once the panel has landed. Either purchase
 * sets CreateAChest and closes the panel. When the panel is gone, that flag decides whether it
 * gives the focus back or leaves this to the chest screen. Video rewards also work without the
 * panel, by opening the chest or keeping it for later.
 */
#include "shop/chests/vip_customer_tem.h"

#include <string>

#include "inventory/chests/chest_backdrop.h"
#include "inventory/chests/pending_chest.h"
#include "inventory/chests/solo_chest_opening.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/adverts/ad_combo_draw.h"
#include "shop/chests/shop_chest_cards.h"
#include "shop/chests/vip_customer_ad.h"
#include "shop/offers/offer_banner_host.h"
#include "shop/window/shop_tem.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/common/chance.h"

namespace {

constexpr double closeDx = 304, closeDy = -291, closeDepth = -40;
// The chest stands on the panel's top edge, clear of the title strip below it.
constexpr double chestAbove = 362, chestScale = 1.0, rewardX = 434, rewardDy = -97, titleX = rt::screenMidX,
                 titleDy = -222;
constexpr double flashDx = 260, flashDy = 232, shineDx = 207, shineDy = 238, shineReach = 50;
// The combo row lies on the panel, under the video button, not out over the dimmed tower.
constexpr double comboRowDy = 218;
constexpr double comboRaysScale = 0.45, comboChestScale = 0.8;
constexpr double badgeAbove = 63, priceDx = 34, priceDy = -28, gemDx = -60, gemDy = 0;

VipCustomerTem* offerPanel() { return rt::world().first<VipCustomerTem>(); }

}  // namespace

void VipCustomerTem::onCreate() {
  temParent::onCreate();
  depth = panelDepth;
  inShop_ = rt::world().first<shopTem>() != nullptr;
  // Whatever lies beneath is made busy first, the shop if it is open and otherwise the main
  // screen, so it takes no taps meant for this panel. The same test picks the resting height.
  if (shopTem* shop = rt::world().first<shopTem>()) {
    shop->State = Focus::Busy;
    TargetY = restInShopY;
  } else {
    setMainScreenState(Focus::Busy);
    TargetY = restY;
  }
  State = Focus::Wait;
  buildChestRewardText();
  // ChestType, myPrice and myPriceMonada still hold their defaults during onCreate, because the
  // opener writes them after create returns. The text built above is therefore only a placeholder
  // until this timer rebuilds it.
  arm(applyChestOfferKind, 2);
  arm(flashComboChest, tower::framesBetween(100, 150));
  arm(shineChest, tower::framesBetween(5, 10));
}

void VipCustomerTem::onTimer(int slot) {
  const ArtSUK& a = Art();
  switch (slot) {
    case applyChestOfferKind:
      ChestSpr = chestKindRow(ChestType).picture;
      ChestTitle = std::string(chestKindRow(ChestType).name) + " Chest";
      buildChestRewardText();
      break;
    case flashComboChest:
      emitParticles(a.SnameM45, x + flashDx, y + flashDy, a.ComboChestFlashP);
      arm(flashComboChest, tower::framesBetween(100, 150));
      break;
    case shineChest:
      emitParticles(a.SnameM45, x + shineDx + tower::uniform(-shineReach, shineReach),
                    y + shineDy + tower::uniform(-shineReach, shineReach), a.ChestShinesP);
      arm(shineChest, tower::framesBetween(5, 30));
      break;
    default: temParent::onTimer(slot);
  }
}

void VipCustomerTem::buildChestRewardText() { rewardText = tieredText(myPrice, myPriceMonada); }

void VipCustomerTem::onPanelLanded() {
  makeCloseButton(x + closeDx, y + closeDy)->depth = closeDepth;
  rt::World& w = rt::world();
  // A video pays only for a Treasure chest offered outside the shop. The same chest opened from a
  // shop card gets the gem button, like the other kinds.
  if (ChestType == ChestKind::Treasure && !w.first<shopTem>()) {
    auto* video = w.create<VipCustomerButton>(VipCustomerButton::placeX, VipCustomerButton::placeY,
                                              VipCustomerButton::buttonDepth);
    video->image_xscale = video->image_yscale = VipCustomerButton::scale;
  } else {
    auto* buy = w.create<ChestBuyIAPButton>(ChestBuyIAPButton::placeX, ChestBuyIAPButton::placeY,
                                            ChestBuyIAPButton::buttonDepth);
    // Written after creation, which is why the button waits before it looks up its price.
    buy->kind = ChestType;
  }
  showChestOfferDeal();
}

void VipCustomerTem::showChestOfferDeal() {
  if (!rt::world().first<shopTem>() && Co().TotalAdsIHaveWatched >= 3)
    showOfferBanner(offerPlace, x, infernoY, infernoDepth);
}

void VipCustomerTem::closePanel() {
  rt::World& w = rt::world();
  // The buttons and the banner are separate instances that do not move with the panel, so they are
  // removed before it starts to leave.
  w.destroyAll<ChestBuyIAPButton>();
  w.destroyAll<VipCustomerButton>();
  removeOfferBanners(offerPlace);
  temParent::closePanel();
}

void VipCustomerTem::onPanelGone() {
  // At 1 a chest is opening and its screen returns the focus at its end. Returning it here as well
  // would wake the shop or the main screen beneath that chest.
  if (CreateAChest == 0) {
    if (shopTem* shop = rt::world().first<shopTem>())
      shop->regainFocusIn(handBackFrames);
    else
      resumeMainScreenIn(handBackFrames);
  }
  destroy();
}

void VipCustomerTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(spr_vipCustomerTem, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  d.sprite(ChestSpr, 0, {x, y - chestAbove}, {.scale = rt::uniform(chestScale)});
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font27);
  draw_outline(d, rewardX, y + rewardDy, "+" + rewardText);
  if (!inShop_) drawComboRow(d);
  d.setFont(Font::font35);
  draw_outline(d, titleX, y + titleDy, ChestTitle);
}

// The count toward the combo chest, under the chest it brings.
void VipCustomerTem::drawComboRow(rt::Draw& d) {
  drawAdComboBar(d, x, y + comboRowDy);
  // The chest shares its offsets with the flash particles in onTimer, so moving one moves both.
  const rt::Point chest{x + flashDx, y + flashDy};
  const RayAngles r = sharedRayAngles();
  d.sprite(spr_cinemaAds, 0, chest, {.scale = rt::uniform(comboRaysScale), .angle = r.rot, .alpha = 0.25});
  d.sprite(spr_cinemaAds, 0, chest, {.scale = rt::uniform(comboRaysScale), .angle = r.rot2, .alpha = 0.5});
  d.sprite(spr_comboChest, 0, chest, {.scale = rt::uniform(comboChestScale)});
}

VipCustomerButton::VipCustomerButton() : AdButtonParent(spr_watchAdButton, spr_watchAdButtonLoading) {}

bool VipCustomerButton::takesTap() { return windowWaits<VipCustomerTem>(); }

void VipCustomerButton::grantVipChestAd() {
  // Counted before the chest opens, so that its gold uses the raised multiplier the panel quoted.
  countVipChestVideo();
  if (VipCustomerTem* panel = offerPanel()) {
    // Set before closePanel, since onPanelGone reads it to decide who returns the focus.
    panel->CreateAChest = 1;
    panel->closePanel();  // removes this button too
  }
  // Outside the if, so a watched video still brings its chest when the panel is already gone.
  openChestNow(ChestKind::Treasure, true);  // saves the raised counts with the chest it keeps
}

std::function<void()> VipCustomerButton::rewardOnceGone() {
  // Captures nothing and calls only static or free functions, so it can run after the button has
  // been destroyed. It counts first, because keeping the chest should take the raised multiplier
  // with it.
  return [] {
    countVipChestVideo();
    keepChestForLater(ChestKind::Treasure, true);
  };
}

void VipCustomerButton::countVipChestVideo() {
  Controller& c = Co();
  countWatchedVideo();
  c.GoldChestCompoundMulti += 1;
  scr_Anal("AD Watched", "Ad Watch(VIP)");
  c.GoldChestAdsWatched += 1;
  // The guest leaves with the reward, so the same icon cannot offer a second video.
  rt::world().destroyAll<VipCustomerAD>();
}

void ChestBuyIAPButton::onCreate() {
  visible = false;
  sprite_index = spr_chestBuyIAPButton;
  // Hidden for two frames, until the panel has written kind and the price can be looked up.
  arm(show, 2);
}

void ChestBuyIAPButton::onTimer(int slot) {
  if (slot != show) return;
  visible = true;
  price = chestGemPrice(kind);
}

void ChestBuyIAPButton::onTap() {
  VipCustomerTem* panel = offerPanel();
  // The visible check also keeps a tap from paying the initial price of 0 before the timer has set
  // the real one.
  if (!visible || !panel || panel->State != Focus::Wait) return;
  // On false the panel stays open with CreateAChest at 0, so closing it later returns the focus as
  // usual.
  if (!buyWithGems(price,
                   [this] { return std::string("Chest Bought, Chest Type: ") + chestKindRow(kind).name; }))
    return;
  panel->CreateAChest = 1;
  panel->closePanel();
}

// Paid first, so the chest's own save that keeps it as being opened keeps the gems gone too.
void ChestBuyIAPButton::grantGemPurchase() { openChestNow(kind); }

GemShopHost ChestBuyIAPButton::gemShopHost() {
  return {.place = InstantShopPlace::goldChest, .holdNow = offerPanel()};
}

void ChestBuyIAPButton::onDraw(rt::Draw& d) {
  if (Co().GoldCreditCardOn == 1) d.sprite(spr_creditCardDiscountBlackUI, 0, {x, y - badgeAbove});
  drawSelf(d);
  d.sprite(spr_Diamond, 0, {x + gemDx, y + gemDy});
  d.setFont(Font::font35);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x + priceDx, y + priceDy, groupedWholeText(price));
}
