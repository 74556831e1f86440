/*
 * Shows the picked skin's roof and lets the player put that skin on the live hotel. SelectedSkin
 * in the preview is the one record of the pick: the cards write it and the button reads it through
 * pickedSkin. The button keeps its state in its picture, so it must be refreshed whenever the pick
 * or the skin in use changes. Equipping writes the skin first, then refreshes what shows it, then
 * saves.
 */
#include "inventory/skins/boosting_booth_skins_tem.h"

#include "inventory/boost_booth_tem.h"
#include "inventory/boosting_booth.h"
#include "inventory/skins/boosting_booth_skin_card.h"
#include "inventory/skins/skin_looks.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "state/controller.h"
#include "tower/guests/play_controll.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/tower_skins.h"
#include "tower/play/vegas.h"

namespace {

constexpr double backX = rt::screenMidX, backY = 370, roofX = 208.5, roofY = 460, roofScale = 0.32,
                 shadowBelow = 10, shadowAlpha = 0.5;

// Without a preview the pick falls back to skin 1, the same skin a new preview starts on.
int pickedSkin() {
  const BoostingBoothSkinsTem* preview = rt::world().first<BoostingBoothSkinsTem>();
  return preview ? preview->SelectedSkin : 1;
}

// The range check comes before the lookup, so a skin number the list does not reach counts as not
// owned.
bool owned(int skin) {
  const auto& unlocked = Co().HotelSkinUnlocked;
  return skin >= 1 && skin < int(unlocked.size()) && unlocked[skin] == 1;
}

}  // namespace

void BoostingBoothSkinsTem::showSelectedSkin() {
  HotelSpr = skinPictures(SelectedSkin).roof;
  const SkinLook* look = skinLook(SelectedSkin);
  ExtraHotelSize = look ? look->previewScale : 1;
}

void BoostingBoothSkinsTem::onDraw(rt::Draw& d) {
  d.sprite(spr_skinTopTem, 0, {backX, backY});
  const rt::Point scale = rt::uniform(roofScale * ExtraHotelSize);
  d.sprite(HotelSpr, 0, {roofX, roofY + shadowBelow},
           {.scale = scale, .blend = rt::Colour::black, .alpha = shadowAlpha});
  d.sprite(HotelSpr, 0, {roofX, roofY}, {.scale = scale});
}

void BoostingBoothEquipButton::onShow() {
  x = placeX;
  y = placeY;
  refreshEquipButton();
}

void BoostingBoothEquipButton::refreshEquipButton() {
  const int skin = pickedSkin();
  if (!owned(skin))
    sprite_index = spr_equipedLockedButton;
  else if (Co().TowerSkin[tower::liveHotel] == skin)
    sprite_index = spr_equipedSkinButton;
  else
    sprite_index = spr_equipSkinButton;
}

void BoostingBoothEquipButton::onTap() {
  // The picture is the guard: only the equip picture lets a tap through, and refreshEquipButton
  // sets it only for an owned skin that is not in use.
  if (!visible || sprite_index != spr_equipSkinButton) return;
  rt::World& w = rt::world();
  Controller& c = Co();
  // This must precede the refreshes below, since the button and the cards compare against
  // TowerSkin.
  c.TowerSkin[tower::liveHotel] = pickedSkin();
  if (Vegas* tower = w.first<Vegas>()) tower->refreshTowerSkin();
  if (playControll* flow = w.first<playControll>()) flow->refreshHotelStarOffset();
  if (boostingBooth* kiosk = w.first<boostingBooth>()) kiosk->placeBoothForSkin();
  refreshEquipButton();
  if (BoostingBoothSkinsTem* preview = w.first<BoostingBoothSkinsTem>()) preview->showSelectedSkin();
  // All cards look again, not just the picked one, so that the card of the skin used before loses
  // its selected look.
  w.forEach<BoostingBoothSkinCard>([](BoostingBoothSkinCard& card) {
    card.markSkinInUse();
    card.markSkinLocked();
    card.setSkinCardLook();
  });
  c.Saving();
}
