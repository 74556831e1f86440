#include "inventory/booth/booster_activate_tem.h"

#include "inventory/boost_booth_tem.h"
#include "inventory/booth/booster_card_inv.h"
#include "inventory/booth/booth_cards.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "tower/hud/gold_draw.h"

namespace {
constexpr double rayScale = 1.12, badgeScale = 1.32, badgeAbove = 20;
}  // namespace

void BoosterBoothActivateTem::onCreate() {
  initPanelSlide();
  TargetY = restY;
  depth = popupDepth;
  State = Focus::Wait;
  if (boostBoothTem* panel = rt::world().first<boostBoothTem>()) panel->State = Focus::Busy;
}

void BoosterBoothActivateTem::onPanelLanded() {
  makeCloseButton(closeX, closeY, closeScale);
  auto* b = rt::world().create<ActivateBoosterButton>(
      ActivateBoosterButton::homeX, ActivateBoosterButton::homeY, ActivateBoosterButton::buttonDepth);
  b->buttonId = buttonId;
  confirmButton = b->id;
}

void BoosterBoothActivateTem::closePanel() {
  destroyHeldInstance(confirmButton);
  temParent::closePanel();
}

void BoosterBoothActivateTem::onPanelGone() {
  if (boostBoothTem* panel = rt::world().first<boostBoothTem>()) panel->State = Focus::Wait;
  destroy();
}

void BoosterBoothActivateTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(spr_boosterBoothActivateTem, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  const boostCardInv* card = rt::world().find<boostCardInv>(specialID);
  if (!card) return;
  const GoldDraw* hud = rt::world().first<GoldDraw>();
  const double pulse = hud ? hud->SignSize : 1;
  drawBoosterBadge(d, card->idd, {x, y - badgeAbove * Size}, rayScale * Size, pulse * badgeScale * Size);
}

void ActivateBoosterButton::onCreate() {
  ShownLater::onCreate();
  sprite_index = spr_activateBoosterButton;
  depth = buttonDepth;
}

void ActivateBoosterButton::onTap() {
  if (boostCardButton* b = rt::world().find<boostCardButton>(buttonId)) b->activateBooster();
}
