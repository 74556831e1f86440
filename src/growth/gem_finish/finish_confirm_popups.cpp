#include "growth/gem_finish/finish_confirm_popups.h"

#include "growth/building/building_draw.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "growth/gem_finish/finish_owners.h"
#include "growth/renovation/prestige_button.h"
#include "presentation/focus_panel.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "shop/window/shop_buttons.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/play/tower_geometry.h"

namespace {

constexpr double gemX = 325, gemDy = 35, raySize = 0.85, rayAlpha1 = 0.25, rayAlpha2 = 0.5;
constexpr double priceX = rt::screenMidX, priceDy = 18;

}  // namespace

void FinishConfirmPopup::onCreate() {
  sprite_index = owner_.popupSprite;
  initPanelSlide();
  TargetY = popupY;
  depth = popupDepth;
  State = Focus::Wait;
  owner_.setState(Focus::Busy);
}

FinishGemButton* FinishConfirmPopup::gemButton() const { return owner_.gemButton(); }

void FinishConfirmPopup::onPanelLanded() {
  makeCloseButton(x + closeDx, y + closeDy);
  FinishConfirmButton* b = owner_.createConfirmButton(confirmX, y + confirmDy);
  b->idd = idd;
  b->popup = id;
  confirmButton_ = b->id;
}

void FinishConfirmPopup::closePanel() {
  // Already on its way out: a second close only sounds again, the slide goes on.
  if (Phase >= exitRequested) {
    playEffectSound("snd_comeOut");
    return;
  }
  if (rt::Instance* b = rt::world().find(confirmButton_)) b->destroy();
  confirmButton_ = rt::noInstance;
  temParent::closePanel();
}

void FinishConfirmPopup::onPanelGone() {
  // Out of sight, it waits below the screen while an instant gem shop is still open over its
  // owner, so the owner is not handed back under the shop.
  if (rt::world().first<InstantShopTem>()) return;
  owner_.setState(Focus::Wait);
  destroy();
}

void FinishConfirmPopup::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  const ShopButton* shop = rt::world().first<ShopButton>();
  const double rot = shop ? shop->rot : 0, rot2 = shop ? shop->rot2 : 0;
  const double gy = y + gemDy;
  d.sprite(spr_diamondLines, 0, {gemX, gy},
           {.scale = rt::uniform(raySize), .angle = rot, .alpha = rayAlpha1});
  d.sprite(spr_diamondLines, 0, {gemX, gy},
           {.scale = rt::uniform(raySize), .angle = rot2, .alpha = rayAlpha2});
  d.sprite(spr_Diamond, 0, {gemX, gy});
  if (const FinishGemButton* b = gemButton()) {
    d.setFont(Font::font27);
    d.setHalign(rt::HAlign::left);
    draw_outline(d, priceX, gy - priceDy, realText(b->Price));
  }
}

ConfirmPurchaseBuildFloor::ConfirmPurchaseBuildFloor() : FinishConfirmPopup(constructionOwner) {}

ConfirmPurchaseBuildPrestige::ConfirmPurchaseBuildPrestige() : FinishConfirmPopup(renovationOwner) {}

void FinishConfirmButton::onCreate() {
  sprite_index = spr_finishGemsConfirm;
  depth = buttonDepth;
}

void FinishConfirmButton::onStep() {
  bump_.step();
  image_xscale = image_yscale = bump_.size;
}

// The charge is the gem button's last price, the same value the gems are tested against.
void FinishConfirmButton::onTap() {
  rt::World& w = rt::world();
  auto* p = w.find<FinishConfirmPopup>(popup);
  if (!p || p->State != Focus::Wait) return;
  const FinishGemButton* gems = p->gemButton();
  if (!gems) return;  // the countdown has just ended; the popup is on its way out
  bump_.press();
  const double price = gems->Price;
  if (Co().Diamonds >= price && !canFinish()) return;
  // The report names the floor or the renovation as it stood before the finish.
  if (buyWithGems(price, [report = spendReport(price)] { return report; })) p->closePanel();
}

void FinishConfirmButton::grantGemPurchase() {
  playEffectSound("snd_Buying");
  finishNow();
}

bool BuildFloorGemsConfirm::canFinish() const { return rt::world().first<BuildingDraw>() != nullptr; }

void BuildFloorGemsConfirm::finishNow() {
  if (BuildingDraw* countdown = rt::world().first<BuildingDraw>()) countdown->finishConstructionNow();
}

std::string BuildFloorGemsConfirm::spendReport(double price) const {
  return "Floor Build " + telemetryText(idd) + " (GemSpend:" + telemetryText(price) + ")";
}

void BuildPrestigeGemsConfirm::finishNow() {
  if (PrestigeButton* button = rt::world().first<PrestigeButton>()) button->finishRenovationNow();
}

std::string BuildPrestigeGemsConfirm::spendReport(double price) const {
  const Controller& c = Co();
  const int h = tower::liveHotel;
  return "Prestige Build (Hotel: " + telemetryText(c.PrestigeLevel[h]) + ")" +
         " Stars: " + telemetryText(c.hotelStars[h]) + ")" + " (GemSpend:" + telemetryText(price) + ")";
}
