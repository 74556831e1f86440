/*
 * Runs the VIP guest's icon on timers that slide it in, blink it, end it and emit its particles.
 * Its tap opens a VipCustomerTem for a Treasure chest, priced at the multiplier the video will
 * bring. The tap does not remove the icon: it goes when its expiry timer fires or when the offer's
 * video is counted. A tutorial arrow may accompany it, tracked by id so that the first tap or the
 * icon's end can remove it.
 */
#include "shop/chests/vip_customer_ad.h"

#include "inventory/chests/chest_price.h"
#include "presentation/art_suk.h"
#include "presentation/focus_panel.h"
#include "presentation/fonts.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/adverts/ad_manager.h"
#include "shop/chests/vip_customer_tem.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/play/tower_geometry.h"

namespace {
constexpr double slideStep = 5;
constexpr double badgeScale = 0.675, badgeDx = -60;
constexpr int slideFrom = 2, glowFirst = 50, glowEvery = 100, shineFirst = 5;

// The manager's seconds to the blink and to the end, in frames.
int framesAt(double AdManager::*seconds, double otherwise) {
  // Without an AdManager the given default is used. At 60 frames a second, 15 seconds become 900
  // frames, and a fraction of a frame is dropped.
  const AdManager* m = rt::world().first<AdManager>();
  return int((m ? m->*seconds : otherwise) * 60);
}
}  // namespace

void VipCustomerAD::onCreate() {
  x = startX;
  y = restY;
  depth = homeDepth;
  image_speed = 0;
  sprite_index = spr_vipCustomerAd;
  Phase = inward;
  On = 1;
  AdParent::onCreate();  // applyAdIconVisibility
  arm(slideInVipIcon, slideFrom);
  arm(blinkVipIcon, framesAt(&AdManager::FlashAdCd, AdManager::flashSeconds));
  arm(expireVipIcon, framesAt(&AdManager::ExpireAdCd, AdManager::expireSeconds));
  arm(burnFlames, tower::framesBetween(200, 350));
  arm(glow, glowFirst);
  arm(shine, shineFirst);
  priceVipChest();
  const Controller& c = Co();
  if (c.GoldChestAdTutorial == 1 && c.curFloors[tower::liveHotel] >= 2) {
    auto* arrow = rt::world().create<GeneralArrow>(x, y, GeneralArrow::defaultDepth);
    arrow->ButtonID = id;
    arrow->ExtraX = arrowDx;
    arrow->ExtraY = arrowDy;
    arrow->image_xscale = arrow->image_yscale = arrowScale;
    // While the floor panel is open the arrow is created but kept from showing.
    if (rt::world().first<UpgradeTem>()) arrow->canGetVisible = 0;
    TutorialArrowHold = arrow->id;
  }
}

void VipCustomerAD::priceVipChest() {
  // The one added here must match the one countVipChestVideo adds before the chest opens: at a
  // multiplier of 3 the offer quotes the gold for 4, which is what the chest is then opened at.
  const TieredAmount gold = chestGoldAt(Co().GoldChestCompoundMulti + 1);
  myPrice = gold.value;
  myPriceMonada = gold.tier;
}

void VipCustomerAD::onTap() {
  if (!mainScreenWaits()) return;
  // Priced again because the multiplier or the gold may have changed since the icon appeared.
  priceVipChest();
  auto* panel = rt::world().create<VipCustomerTem>(VipCustomerTem::startX, VipCustomerTem::startY,
                                                   VipCustomerTem::panelDepth);
  panel->myPrice = myPrice;
  panel->myPriceMonada = myPriceMonada;
  panel->ChestType = ChestKind::Treasure;
  Controller& c = Co();
  if (c.GoldChestAdTutorial == 1) {
    if (auto* arrow = rt::world().find<GeneralArrow>(TutorialArrowHold)) arrow->destroy();
    TutorialArrowHold = rt::noInstance;
    c.GoldChestAdTutorial = 0;
    // Saved at once, so the arrow does not come back after a restart.
    c.Saving();
  }
}

void VipCustomerAD::onDestroy() {
  // Covers an icon that leaves untapped, whose arrow would otherwise point at nothing.
  if (auto* arrow = rt::world().find<GeneralArrow>(TutorialArrowHold)) arrow->destroy();
}

void VipCustomerAD::onTimer(int slot) {
  switch (slot) {
    case slideInVipIcon: stepSlide(); break;
    case blinkVipIcon: blink(); break;
    case expireVipIcon: destroy(); break;
    case burnFlames:
      // The effect is skipped while the icon is invisible, but the timer is armed either way, so
      // it resumes later.
      if (visible) emitParticles(Art().SnameM25, x, y, Art().BurnAdsFXP);
      arm(burnFlames, tower::framesBetween(200, 350));
      break;
    case glow:
      if (visible) emitParticles(Art().SnameM13, x + 20, y - 32, Art().VIPAdsGlowP);
      arm(glow, glowEvery);
      break;
    case shine:
      if (visible) emitParticles(Art().SnameM13, x - 50, y + 40, Art().AdsShinesP);
      arm(shine, tower::framesBetween(5, 12));
      break;
    default: break;
  }
}

void VipCustomerAD::stepSlide() {
  // One step of 5 points a frame: from 870 past the resting place 720 to 700, then back to 720.
  // The timer is armed again only while the slide is unfinished.
  if (stepOvershootSlide(x, Phase, overshootX, restX, slideStep)) arm(slideInVipIcon, 1);
}

void VipCustomerAD::blink() {
  // Each call flips the icon and holds the new state: 5 frames shown, then 2 hidden.
  On = 1 - On;
  image_alpha = On;
  arm(blinkVipIcon, On == 1 ? shownBlinkFrames : hiddenBlinkFrames);
}

void VipCustomerAD::onDraw(rt::Draw& d) {
  const double multi = Co().GoldChestCompoundMulti;
  // The badge follows the blink through image_alpha and shows the current multiplier, not the
  // raised one; at 1 there is nothing to show.
  if (image_alpha == 1 && multi > 1) {
    d.sprite(spr_compoundChestBackUI, 0, {midX() + badgeDx, midY()}, {.scale = rt::uniform(badgeScale)});
    d.setFont(Font::font18);
    d.setHalign(rt::HAlign::center);
    draw_outline(d, midX() + badgeDx, midY() - 40, "x" + realText(multi));
  }
  drawSelf(d);
}
