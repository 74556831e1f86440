/*
 * Draws one skin of the grid and scrolls it without a shared scroller: each card gets the same
 * gestures and moves its own y between its own limits, which keeps the grid together. onShow
 * places the card from its skin number and fixes those limits. A pick is written into the preview,
 * which the equip button then reads, and the card's picture follows from its Selected and Locked
 * marks.
 */
#include "inventory/skins/boosting_booth_skin_card.h"

#include <string>

#include "inventory/booth/booth_row_scroller.h"
#include "inventory/skins/boosting_booth_skins_tem.h"
#include "inventory/skins/skin_looks.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/controller.h"
#include "tower/common/flick_scroll.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/tower_skins.h"

namespace {

constexpr double roofBelow = 50, roofScale = 0.22, shadowBelow = 6, shadowAlpha = 0.5, lockAlpha = 0.65;
constexpr double lockedEventLift = -22;
constexpr double barDx = -86, barDy = 55, barW = 172, barH = 35, barTextDy = 4;

}  // namespace

void BoostingBoothSkinCard::onShow() {
  if (const SkinLook* look = skinLook(idd)) {
    x = look->gridX;
    y = look->gridY;
  }
  pickSkinCardPicture();
  markSkinInUse();
  markSkinLocked();
  setSkinCardLook();
  // The limits come from the unscrolled place, so each card can travel the same 440 up: the first
  // row runs from 640 to 200, the last from 1580 to 1140.
  ylimit = y;
  ylimitS = y - scrollRun;
  placed_ = true;
}

void BoostingBoothSkinCard::pickSkinCardPicture() {
  HotelSpr = skinPictures(idd).roof;
  const SkinLook* look = skinLook(idd);
  HotelSkinSize = look ? look->gridScale : 1;
}

void BoostingBoothSkinCard::markSkinInUse() { Selected = Co().TowerSkin[tower::liveHotel] == idd ? 1 : 0; }

// Only an entry of 0 locks the card; an owned skin or a number outside the list leaves Locked as
// it was. The lift for event skins makes room for the fragment bar.
void BoostingBoothSkinCard::markSkinLocked() {
  const auto& owned = Co().HotelSkinUnlocked;
  if (idd < 1 || idd >= int(owned.size()) || owned[idd] != 0) return;
  Locked = 1;
  if (isEventSkin(idd)) ExtraSkinY = lockedEventLift;
}

// Run it after both marks are set, since it reads them; locked wins over selected.
void BoostingBoothSkinCard::setSkinCardLook() {
  sprite_index = Locked == 1 ? spr_skinsCardLocked : Selected == 1 ? spr_skinsCardSelected : spr_skinsCard;
}

void BoostingBoothSkinCard::onStep() {
  if (flickVelY != 0 && boothWaits()) tower::flickStep(y, flickVelY);
  // Clamping each frame covers drags as well as flicks, as neither checks the limits itself.
  if (y < ylimitS) y = ylimitS;
  if (y > ylimit) y = ylimit;
  // A first-row card starts at 640 and hides once scrolled up by 265, when y reaches 375. Before
  // onShow has run, visibility is left alone here.
  if (placed_) visible = y > hiddenAtOrAbove;
}

void BoostingBoothSkinCard::onGlobalHold() {
  if (boothWaits()) flickVelY = 0;
}
void BoostingBoothSkinCard::onDragStart(const rt::Gesture& g) {
  // Keeping the distance to the finger stops the card from jumping to it: a card at 875 grabbed at
  // 900 stores -25, so a finger at 850 puts it at 825.
  if (boothWaits()) drag_offsetY = y - g.posY;
}
void BoostingBoothSkinCard::onDragMove(const rt::Gesture& g) {
  if (boothWaits()) y = g.posY + drag_offsetY;
}
void BoostingBoothSkinCard::onDragEnd(const rt::Gesture& g) {
  if (boothWaits()) flickVelY = g.diffY;
}

void BoostingBoothSkinCard::onTapRelease() {
  if (!visible || flickVelY != 0 || y < pickableFrom) return;
  if (BoostingBoothSkinsTem* preview = rt::world().first<BoostingBoothSkinsTem>()) {
    // SelectedSkin has to be written first, because both the preview's picture and the equip
    // button's state are worked out from it.
    preview->SelectedSkin = idd;
    preview->showSelectedSkin();
  }
  if (BoostingBoothEquipButton* equip = rt::world().first<BoostingBoothEquipButton>())
    equip->refreshEquipButton();
  markSkinInUse();
  markSkinLocked();
  setSkinCardLook();
}

void BoostingBoothSkinCard::onDraw(rt::Draw& d) {
  drawSelf(d);
  const rt::Point roof{x, y + roofBelow + ExtraSkinY};
  const rt::Point scale = rt::uniform(roofScale * HotelSkinSize);
  d.sprite(HotelSpr, 0, {roof.x, roof.y + shadowBelow},
           {.scale = scale, .blend = rt::Colour::black, .alpha = shadowAlpha});
  d.sprite(HotelSpr, 0, roof, {.scale = scale});
  if (Locked != 1) return;
  d.sprite(HotelSpr, 0, roof, {.scale = scale, .blend = rt::Colour::black, .alpha = lockAlpha});
  if (!isEventSkin(idd)) return;
  const Controller& c = Co();
  // Fragment counters start at 1 for the first event skin, so skin 7 reads entry 1 and skin 14
  // entry 8.
  const int e = idd - normalSkinCount;
  const double have = c.HotelSkinFragments[e], need = c.HotelSkinFragmentsMax[e];
  const double left = x + barDx, top = y + barDy;
  d.spriteStretched(spr_skinFragmentBar, 0, {left, top, barW, barH});
  // The check on need avoids a division by zero, and an empty bar is not drawn; 3 of 8 fragments
  // give 172 / 8 * 3 = 64.5 pixels.
  if (need > 0 && have > 0)
    d.spriteStretched(spr_skinFragmentBarGreen, 0, {left, top, barW / need * have, barH});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, top + barTextDy, std::to_string(int(have)) + "/" + std::to_string(int(need)));
}
