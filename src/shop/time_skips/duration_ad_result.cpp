/*
 * Pops up the time a video saved, waits for OK, fades out and returns the focus. onStep drives the
 * pop, the veil and the fade; when the pop settles, a timer creates the OK button. That button
 * calls closePanel, which only starts the fade, and finishDurationAdResult does the hand-back at
 * its end. AdID decides both the text and the window that gets the focus.
 */
#include "shop/time_skips/duration_ad_result.h"

#include <algorithm>

#include "growth/renovation/prestige_tem.h"
#include "inventory/chests/chest_backdrop.h"
#include "presentation/art_suk.h"
#include "presentation/count_icons.h"
#include "presentation/focus_panel.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/adverts/ad_combo_bonus.h"
#include "shop/time_skips/time_skip.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {
constexpr double shineReach = 300, whatDy = -45, textDy = 10, shownFromSize = 0.95;
}  // namespace

void DurationAdResult::onCreate() {
  depth = resultDepth;
  playEffectSound("snd_lvUP");
  arm(emitShine, 5);
}

// A phase change goes on in the same frame.
void DurationAdResult::stepPop() {
  // Plain ifs instead of else-ifs let one step pass through two phases. Size climbs to 1.19 on the
  // 14th step and drops to 1.105 in that same step; it later dips to 0.85, and it settles at
  // exactly 1 on the 18th.
  if (Phase == grow) {
    Size += popStep;
    if (Size > 1.15) Phase = shrink;
  }
  if (Phase == shrink) {
    Size -= popStep;
    if (Size < 0.9) Phase = regrow;
  }
  if (Phase == regrow) {
    Size += popStep;
    if (Size > 1) {
      Size = 1;
      Phase = settled;
      // Armed once, on settling, so the popup cannot be dismissed by its button while it is still
      // popping.
      arm(showDurationAdResultButton, buttonAfterFrames);
    }
  }
}

void DurationAdResult::onStep() {
  ++Age;
  if (Phase != settled) stepPop();
  // The veil starts on the 5th frame and is full 20 steps later, on the 24th.
  if (Age >= veilAfterFrames) DarkAlpha = std::min(1.0, DarkAlpha + veilStep);
  if (!Dismissing) {
    // Fading in and out exclude each other: once Dismissing is set, Alpha can only fall.
    Alpha = std::min(1.0, Alpha + popStep);
    return;
  }
  Alpha -= fadeStep;
  if (Alpha <= fadeStep / 2) finishDurationAdResult();  // the 20th step from full, whatever the rounding
}

void DurationAdResult::onTimer(int slot) {
  if (slot == emitShine) {
    emitParticles(Art().SnameM48, x + tower::uniform(-shineReach, shineReach),
                  y + tower::uniform(-shineReach, shineReach), Art().ChestShinesP);
    // Rearms itself at a random interval, so the shines keep coming at uneven moments until the
    // popup is destroyed.
    arm(emitShine, tower::framesBetween(5, 14));
  } else if (slot == showDurationAdResultButton && !Dismissing) {
    auto* ok = rt::world().create<DurationAdResultButton>(DurationAdResultButton::buttonX,
                                                          DurationAdResultButton::buttonY,
                                                          DurationAdResultButton::buttonDepth);
    // The two hold each other by id, so each can look the other up and find it gone.
    ok->result = id;
    OkButton = ok->id;
  }
}

void DurationAdResult::closePanel() {
  // A second call would replay the sound; the fade already running goes on undisturbed.
  if (Dismissing) return;
  // Finds nothing if the button has not been created yet; its timer then sees Dismissing and
  // creates none.
  if (rt::Instance* ok = rt::world().find(OkButton)) ok->destroy();
  OkButton = rt::noInstance;
  playEffectSound("snd_comeOut");
  Dismissing = true;
}

void DurationAdResult::finishDurationAdResult() {
  // Keeps a repeated call from returning the focus and giving the combo bonus twice.
  if (destroyed()) return;
  if (AdID == SkipAdId::Build) {
    setMainScreenState(Focus::Wait);
  } else if (PrestigeTem* panel = rt::world().first<PrestigeTem>()) {
    // If the renovation panel has gone there is no focus to return, but the bonus still follows.
    panel->State = Focus::Wait;
  }
  AdComboBonus();
  destroy();
}

void DurationAdResult::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::durationAdResult);
  const RayAngles r = sharedRayAngles();
  // Two copies of the rays, turned by different shared angles, fade with the panel but stay larger
  // than it.
  d.sprite(spr_cinemaAds, 0, {x, y},
           {.scale = rt::uniform(Size * 1.3), .angle = r.rot / 2, .alpha = 0.15 * Alpha});
  d.sprite(spr_cinemaAds, 0, {x, y},
           {.scale = rt::uniform(Size * 1.1), .angle = r.rot2, .alpha = 0.25 * Alpha});
  d.sprite(spr_durationAdResult, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  // The text waits until the panel is nearly full size, and also drops out during the dip to
  // 0.935.
  if (Size < shownFromSize) return;
  // What the video shortened, and by how much.
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, y + whatDy, skippedWhatText(AdID));
  const std::string skipped = "-" + skipText({Hours, Mins, Secs}, false);
  d.setFont(Font::font42);
  // drawCountIcon draws the clock icon first and returns the x at which the text belongs.
  draw_outline2(d, drawCountIcon(d, Counts::time, x, y + textDy, skipped), y + textDy, skipped,
                rt::Colour::yellow);
}

const char* skippedWhatText(SkipAdId id) {
  return id == SkipAdId::Build ? "Your new floor is ready sooner" : "Your renovation ends sooner";
}

void DurationAdResultButton::onCreate() {
  ShownLater::onCreate();
  sprite_index = spr_durationAdResultButton;
  depth = buttonDepth;
}

void DurationAdResultButton::onTap() {
  if (!visible) return;
  // A result that has already gone is skipped, and closePanel ignores a second tap.
  if (auto* r = rt::world().find<DurationAdResult>(result)) r->closePanel();
}
