// The gem and video buttons of a maxed floor's general tab.
#include <string>

#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/payment/gem_payment.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/floor_panel/ascension.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/play/tower_geometry.h"

void AscensionButtonTiming::start(rt::Instance& self) {
  self.depth = -31;
  self.visible = false;
}

// The scale is rewritten every frame from the bump: 0.85 at the press, 0.88 a frame later, and
// full size after about five.
void AscensionButtonTiming::step(rt::Instance& self) {
  bump.step();
  self.image_xscale = self.image_yscale = bump.size;
}

// The result tells the video button whether the slot was handled here or belongs to its base
// class.
bool AscensionButtonTiming::onTimer(rt::Instance& self, int slot) {
  if (slot == placeSlot) {
    self.x = buttonX;
    self.y = buttonY;
    self.visible = true;
    return true;
  }
  if (slot == tapSlot) {
    canTap = 1;
    return true;
  }
  return false;
}

// A refused tap leaves the bump alone, so the button does not react before frame 50 or while the
// panel is busy.
bool AscensionButtonTiming::press() {
  if (canTap != 1 || !floorPanelWaits()) return false;
  bump.press();
  return true;
}

void ascesionPayButton::onCreate() {
  sprite_index = spr_ascesionPayButton;
  timing.start(*this);
  arm(place, AscensionButtonTiming::placeFrames);
  arm(enableTaps, AscensionButtonTiming::tapFrames);
}

void ascesionPayButton::onStep() { timing.step(*this); }

void ascesionPayButton::onTimer(int slot) { timing.onTimer(*this, slot); }

void ascesionPayButton::onTap() {
  // Runs before the gem check, so a player short of gems still sees the button bump.
  if (!timing.press()) return;
  if (Co().Diamonds < ascensionGemPrice) return;  // short of gems it does nothing, no shop
  // Spent before the reward, because ascendFloor saves at its end and that save should already
  // hold the payment.
  spendGems(ascensionGemPrice);
  scr_ascesionReward();
}

// The gem is scaled with the button, to 0.7 x 0.85 = 0.595 at the press, while the price text
// keeps its size.
void ascesionPayButton::onDraw(rt::Draw& d) {
  drawSelf(d);
  // the gem on the button
  d.sprite(spr_Diamond, 0, {x - 45, y - 4}, {.scale = {0.7 * image_xscale, 0.7 * image_yscale}});
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x + 30, y - 18, realText(ascensionGemPrice));
}

ascesionAdButton::ascesionAdButton() : AdButtonParent(spr_ascesionAdButton, spr_ascesionAdButtonLoading) {}

void ascesionAdButton::onCreate() {
  AdButtonParent::onCreate();
  // Follows the base creation so that the depth and the hidden state set here are the ones that
  // last.
  timing.start(*this);
  arm(place, AscensionButtonTiming::placeFrames);
  arm(enableTaps, AscensionButtonTiming::tapFrames);
}

void ascesionAdButton::onStep() { timing.step(*this); }

void ascesionAdButton::onTimer(int slot) {
  if (!timing.onTimer(*this, slot)) AdButtonParent::onTimer(slot);
}

void ascesionAdButton::grantAscensionAd() {
  countWatchedVideo();
  scr_Anal("AD Watched", "Ad Watch(Ascesion)");
  scr_ascesionReward();
}

// The panel's floor ascends while it still stands at its cap.
std::function<void()> ascesionAdButton::rewardOnceGone() {
  const UpgradeTem* panel = floorPanel();
  // The floor number is copied into the returned function, which therefore does not need the panel
  // to exist when it runs. With no panel it is -1, and the video is only counted and saved.
  const int floor = panel ? panel->idd : -1;
  return [floor] {
    countWatchedVideo();
    scr_Anal("AD Watched", "Ad Watch(Ascesion)");
    // A floor ascended in the meantime has its flag back at 0 and is not reset again. ascendFloor
    // saves by itself, so only the other branch has to.
    if (floor >= 0 && floor <= tower::trueMaxFloors && Co().FloorMaxed[tower::liveHotel][floor] == 1)
      ascendFloor(floor);
    else
      Co().Saving();
  };
}
