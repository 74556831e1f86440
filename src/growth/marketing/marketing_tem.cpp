/*
 * Builds the marketing window, draws its figures and takes its controls down again. onCreate makes
 * the brand button, the close button, the launch button and one icon per campaign kind; these
 * reach back through marketingPanel() to have the shown values refreshed. The guest rate, its
 * colour and the campaign name are cached in the panel, so whoever changes their sources must call
 * the matching refresh. Rank, bar and countdown are read from the Controller at each draw.
 */
#include "growth/marketing/marketing_tem.h"

#include <algorithm>
#include <cmath>

#include "growth/marketing/ad_campaign.h"
#include "growth/marketing/brand_lv_button.h"
#include "growth/marketing/campaign_kind.h"
#include "presentation/art_suk.h"
#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/offers/inferno_offer_3x_ad.h"
#include "shop/window/shop_buttons.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/play/tower_geometry.h"

namespace {

constexpr int h = tower::liveHotel;
// A frequency of 0.01 shows as 0.01 / 10 x 3571.43, about 3.57 a minute, or 7.14 under a campaign
// with bonus 2.0.
constexpr double perTickToPerMinute = 3571.428571;
constexpr int rankFrames = 32;
constexpr double barStep = 19.2, barHigh = 35, campaignBarWide = 660, campaignBarHigh = 41;
// The idle timer of 4:59 in seconds, 4 x 60 + 59, at which the campaign bar is full.
constexpr double campaignSecondsInAll = 299;

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// A value that is not finite becomes the lower bound, since std::clamp would let NaN through to
// the casts to int below.
double heldTo(double v, double lo, double hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; }

}  // namespace

MarketingTem* marketingPanel() { return rt::world().first<MarketingTem>(); }

bool marketingPanelWaits() { return windowWaits<MarketingTem>(); }

void MarketingTem::onCreate() {
  depth = panelDepth;
  State = Focus::Wait;
  // Starts from the stored choice, so the percentage fits the icon marked by the arrow.
  PercentBonus = campaignPercent(Co().PremiumCampaignType);
  rt::World& w = rt::world();
  w.create<brandLvButton>(brandLvButton::placeX, brandLvButton::placeY, brandLvButton::buttonDepth);
  X_Button2* close = w.create<X_Button2>(640, 170, 0);
  close->specialID = id;
  // Kept so that closePanel can remove this very button, where the other controls are destroyed by
  // type.
  XButton = close->id;
  w.create<AdCampaignButton>(0, 0, AdCampaignButton::buttonDepth);
  for (int kind = 1; kind <= campaignKinds; ++kind)
    w.create<AdCampaignIcons>(0, 0, AdCampaignIcons::iconDepth)->idd = kind;
  offerInfernoInMarketing();
  refreshGuestRate();
  arm(stampBackdrop, 1);
  arm(lateRefresh, 2);
}

void MarketingTem::onTimer(int slot) {
  switch (slot) {
    case stampBackdrop:
      emitParticles(Art().SnameM30, 0, 0, Art().MarketingBackP);
      // The backdrop is an emitted particle, so the timer re-arms itself to stamp it again for as
      // long as the panel lives.
      arm(stampBackdrop, 1);
      break;
    case lateRefresh:
      setCampaignName();
      offerInfernoInMarketing();
      break;
    default: FocusPanel::onTimer(slot);
  }
}

// Called after a brand level is bought and after a campaign is launched. Yellow marks a rate
// raised by either bonus.
void MarketingTem::refreshGuestRate() {
  const Controller& c = Co();
  CustomersPerMinDraw =
      c.CustomerFrequency[h] / 10 * perTickToPerMinute * c.ExtraCustomersBonus * c.PremiumCampaignBonus;
  CustomerTextColor =
      c.ExtraCustomersBonus > 1 || c.PremiumCampaignBonus > 1 ? rt::Colour::yellow : rt::Colour::black;
}

void MarketingTem::setCampaignName() {
  AdCampaignText = std::string(campaignKind(Co().PremiumCampaignType).name);
}

// Called on creation, shortly afterwards and at each rank-up; the search for a living offer keeps
// these calls from stacking several.
void MarketingTem::offerInfernoInMarketing() {
  const Controller& c = Co();
  if (c.InfernoOfferOn == 1 && c.MarketingRank[h] >= 2 && !rt::world().first<InfernoOffer_3xAD>())
    rt::world().create<InfernoOffer_3xAD>(x, y, 0);
}

// The controls are separate instances, so each has to be removed here. Setting the main screen to
// Wait undoes the Busy set by marketingButton, without which its button would stay dead.
void MarketingTem::closePanel() {
  rt::world().destroyAll<InfernoOffer_3xAD>();
  if (rt::Instance* close = rt::world().find(XButton)) close->destroy();
  rt::world().destroyAll<brandLvButton>();
  rt::world().destroyAll<AdCampaignIcons>();
  rt::world().destroyAll<AdCampaignButton>();
  setMainScreenState(Focus::Wait);
  destroy();
}

void MarketingTem::onDraw(rt::Draw& d) {
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  const std::string rate = realText(CustomersPerMinDraw) + "/min";
  // drawCountIcon places the icon for this text and returns the x at which the text itself is
  // drawn.
  const double rateX = drawCountIcon(d, Counts::guests, 579, 243, rate);
  if (CustomerTextColor == rt::Colour::yellow)
    draw_outline2(d, rateX, 243, rate, rt::Colour::yellow);
  else
    drawSh3(d, rateX, 243, rate, rt::Colour::black);
  drawRank(d);
  drawCampaign(d);
}

void MarketingTem::drawRank(rt::Draw& d) {
  const Controller& c = Co();
  // Ranks count from 1 and frames from 0: rank 5 uses frame 4. From rank 32 on, the last frame is
  // drawn at a smaller scale.
  const double rank = heldTo(c.MarketingRank[h], 1, 1e9);
  if (rank <= rankFrames - 1)
    d.sprite(spr_durationRanks, int(rank) - 1, {75, 277});
  else
    d.sprite(spr_durationRanks, rankFrames - 1, {75, 277}, {.scale = rt::uniform(0.88)});
  // The bar holds at most 19, as the 20th level empties it; 19 steps of 19.2 uncover 364.8 of the
  // picture.
  const double bar = heldTo(c.BrandImageBarLv[h], 0, 19);
  d.spritePart(spr_marketingBar, 0, {0, 0, barStep * bar, barHigh}, {30, 421});

  // The rays borrow their angles from the shop button and so turn with it; without one they stand
  // still at 0.
  const ShopButton* gems = rt::world().first<ShopButton>();
  const double rot = gems ? gems->rot : 0, rot2 = gems ? gems->rot2 : 0;
  d.sprite(spr_diamondLines, 0, {DiamondX, DiamondY},
           {.scale = rt::uniform(0.875), .angle = rot, .alpha = 0.42});
  d.sprite(spr_diamondLines, 0, {DiamondX, DiamondY},
           {.scale = rt::uniform(0.875), .angle = rot2, .alpha = 0.275});
  d.sprite(spr_Diamond, 0, {DiamondX, DiamondY}, {.scale = rt::uniform(0.95)});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, 339, 422, "+2");
}

void MarketingTem::drawCampaign(rt::Draw& d) {
  const Controller& c = Co();
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::left);
  drawSh2(d, 450, 589, AdCampaignText, rt::Colour::black);
  const bool running = c.PremiumCampaignOn == 1;
  if (running) {
    // At 2:30 left this is 150 seconds, and 660 / 299 x 150 uncovers about 331 of the bar.
    const double left = heldTo(c.PremiumAdSecs + 60 * c.PremiumAdMins, 0, campaignSecondsInAll);
    d.spritePart(spr_adCampaignBar, 1, {0, 0, campaignBarWide / campaignSecondsInAll * left, campaignBarHigh},
                 {30, 776});
  }
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::left);
  draw_outline(
      d, 50, 780,
      running ? realText(c.PremiumAdMins) + ":" + twoDigits(int(heldTo(c.PremiumAdSecs, 0, 59))) : "5mins");
  d.setHalign(rt::HAlign::right);
  draw_outline(d, 665, 781, "+" + realText(PercentBonus) + "%");
  d.sprite(spr_miniPersonIcon, 0, {550, 798}, {.scale = rt::uniform(0.5)});
  d.setHalign(rt::HAlign::center);
}
