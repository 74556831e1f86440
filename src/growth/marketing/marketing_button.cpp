/*
 * Opens the marketing panel from the bottom bar once MarketingLock allows it. The stage drives the
 * button: from unlocked on it is visible and usable, and at exactly unlocked it also carries a
 * tutorial pointer. The first opening moves the stage to opened and starts the tutorial. Meanwhile
 * a repeating timer adds or removes the red badge as the next brand level becomes affordable or
 * not.
 */
#include "growth/marketing/marketing_button.h"

#include "growth/marketing/brand_lv_button.h"
#include "growth/marketing/marketing_tem.h"
#include "growth/marketing/marketing_unlock_stage.h"
#include "journey/tutorials/marketing_tutorial.h"
#include "presentation/focus_panel.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "state/tiered_routines.h"
#include "tower/hud/red_update_tick.h"
#include "tower/play/vegas.h"

namespace {
void destroyHeld(rt::InstanceId& held) {
  if (rt::Instance* i = rt::world().find(held)) i->destroy();
  held = rt::noInstance;
}
}  // namespace

void marketingButton::onCreate() {
  sprite_index = spr_marketingButton;
  initIconPopIn(BottomIcon::marketing);
  visible = false;
  Locked = 1;
  // Run at creation too, so a game whose stage is already unlocked or later shows the button
  // without a new unlock.
  unlockMarketingButton();
  arm(redBadgeCheck, 5);
}

void marketingButton::unlockMarketingButton() {
  Controller& c = Co();
  // Looking for a live pointer keeps a repeated call from adding a second one and saving again.
  if (c.MarketingLock == MarketingUnlockStage::unlocked && !rt::world().find(ArrowID)) {
    pointTutorialArrowAt(*this, arrowBelow, arrowDepth);
    c.Saving();
  }
  if (c.MarketingLock >= MarketingUnlockStage::unlocked) {
    visible = true;
    Locked = 0;
    sprite_index = c.GoldCreditCardOn == 1 ? spr_marketingIconGold : spr_marketingButton;
  }
}

void marketingButton::onTimer(int slot) {
  if (slot != redBadgeCheck) return BottomIcons::onTimer(slot);
  checkRedBadge();
  arm(redBadgeCheck, badgeEvery);
}

void marketingButton::checkRedBadge() {
  if (!visible || Locked != 0) return;
  const Controller& c = Co();
  const TieredAmount price = brandLevelPrice();
  const bool affordable = scr_canBuyLoop(c.Money, c.MoneyMonada, price.value, price.tier);
  // Asks the world rather than a flag, so a badge that has gone by other means is made again.
  const bool shown = rt::world().find(redTickID) != nullptr;
  if (affordable && !shown)
    redTickID = rt::world().create<redUpdateTick>(x + badgeDX, y + badgeDY, 0)->id;
  else if (!affordable && shown)
    destroyHeld(redTickID);
}

void marketingButton::onTap() {
  const Vegas* screen = rt::world().first<Vegas>();
  if (!screen || screen->State != Focus::Wait || Locked != 0 || !visible) return;
  playEffectSound("snd_bottomButtons");
  // Busy makes the check above refuse further taps, so no second panel opens; the panel's
  // closePanel sets Wait again.
  setMainScreenState(Focus::Busy);
  rt::World& w = rt::world();
  w.create<MarketingTem>(x, y, MarketingTem::panelDepth);
  Controller& c = Co();
  if (c.MarketingLock == MarketingUnlockStage::unlocked) {
    destroyHeld(ArrowID);
    // Advanced before saving, so the pointer and the tutorial do not come back on later openings.
    c.MarketingLock = MarketingUnlockStage::opened;
    w.create<MarketingTutorial>(0, 0, 0);
    c.Saving();
  }
}

// The pointer and the badge are instances of their own and would outlive the button.
void marketingButton::onDestroy() {
  destroyHeld(ArrowID);
  destroyHeld(redTickID);
}
