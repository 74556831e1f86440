/*
 * Lets the player pick one of four premium campaigns and pay for it with gems. The choice lives in
 * the Controller's PremiumCampaignType: an icon tap writes it, then the panel's name and
 * percentage and the launch button's price are brought in line with it. A launch tap goes through
 * buyWithGems, and grantGemPurchase then switches the campaign on and sets its bonus.
 */
#include "growth/marketing/ad_campaign.h"

#include "growth/marketing/campaign_kind.h"
#include "growth/marketing/marketing_tem.h"
#include "presentation/fonts.h"
#include "presentation/pointer_arrows.h"
#include "presentation/screen_shake.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/adverts/ad_manager.h"
#include "shop/mini_boosts/campaign_ad_draw.h"
#include "state/achievement_progress.h"
#include "state/amount_text.h"
#include "state/controller.h"

void AdCampaignIcons::onCreate() {
  depth = iconDepth;
  ShownLater::onCreate();
}

// The panel writes idd only after create returns, so the picture and position are looked up here;
// in onCreate every icon would still be kind 1.
void AdCampaignIcons::onShow() {
  const CampaignKind& k = campaignKind(idd);
  sprite_index = k.icon;
  x = k.iconX;
  y = placeY;
}

void AdCampaignIcons::onTap() {
  Controller& c = Co();
  // The choice is frozen while a campaign runs, because holdPremiumCampaignSound takes the running
  // bonus from this same type.
  if (!visible || c.PremiumCampaignOn != 0 || !marketingPanelWaits()) return;
  // Written first: the name and the price below are both read back from it.
  c.PremiumCampaignType = idd;
  MarketingTem* panel = marketingPanel();
  panel->PercentBonus = campaignPercent(idd);
  panel->setCampaignName();
  rt::world().forEach<AdCampaignButton>([](AdCampaignButton& b) { b.priceCampaign(); });
}

void AdCampaignIcons::onDraw(rt::Draw& d) {
  drawSelf(d);
  // One pointer at a time: a tutorial pointer elsewhere on the panel hides the choice's.
  if (campaignIndex(Co().PremiumCampaignType) == idd && !rt::world().first<TutorialSArrow>())
    d.sprite(spr_adArrow, 0, {x, y - pointerAbove});
}

void AdCampaignButton::onCreate() {
  sprite_index = spr_adCampaignButton;
  depth = buttonDepth;
  ShownLater::onCreate();
}

void AdCampaignButton::onShow() {
  x = placeX;
  y = placeY;
  priceCampaign();
}

void AdCampaignButton::onStep() {
  bump_.step();
  image_xscale = image_yscale = bump_.size;
}

void AdCampaignButton::priceCampaign() { myPrice = campaignPrice(Co().PremiumCampaignType); }

void AdCampaignButton::onTap() {
  if (!visible || !marketingPanelWaits()) return;
  bump_.press();
  // A running campaign takes no second one; short of gems the shop opens all the same.
  if (Co().Diamonds >= myPrice && Co().PremiumCampaignOn == 1) return;
  buyWithGems(myPrice, [] {
    return "Bought Ad Campaign, ID: " + std::to_string(campaignIndex(Co().PremiumCampaignType));
  });
}

void AdCampaignButton::grantGemPurchase() {
  Controller& c = Co();
  rt::World& w = rt::world();
  addScreenShake(1.2);
  countTowardAchievement(c.AdCampaignsLaunched, 1);
  playEffectSound("snd_tapSound");
  playEffectSound("snd_coinCashInc");
  c.PremiumCampaignOn = 1;
  // Has to precede refreshGuestRate, which multiplies by this bonus: TV, type 3, gives 1.8.
  c.PremiumCampaignBonus = campaignKind(c.PremiumCampaignType).bonus;
  w.create<CampaignAdDraw>(0, 0, 0);
  if (AdManager* m = w.first<AdManager>()) m->tickPremiumCampaignIn(AdManager::secondFrames);
  if (MarketingTem* panel = marketingPanel()) panel->refreshGuestRate();
}

void AdCampaignButton::onDraw(rt::Draw& d) {
  if (Co().GoldCreditCardOn == 1) d.sprite(spr_creditCardDiscountBlackUI, 0, {x, y - 58});
  drawSelf(d);
  // The gem follows the press bump through the image scale, while the price text keeps its size.
  d.sprite(spr_Diamond, 0, {x - 60, y - 4}, {.scale = {0.7 * image_xscale, 0.7 * image_yscale}});
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x + 30, y - 6, realText(myPrice));
}
