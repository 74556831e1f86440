/*
 * Draws a timer icon whose minutes and seconds are read from the Controller on every draw, while
 * the campaign's picture is picked once at creation, so PremiumCampaignType has to be set before
 * the icon is made.
 */
#include "shop/mini_boosts/campaign_ad_draw.h"

#include "growth/marketing/campaign_kind.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/draw/draw.h"
#include "shop/mini_boosts/mini_timer_text.h"
#include "state/controller.h"

void CampaignAdDraw::onCreate() {
  miniBoostParent::onCreate();
  sprite_index = spr_campaignMiniTimer;
  miniAdIcon = campaignKind(Co().PremiumCampaignType).icon;
}

void CampaignAdDraw::onDraw(rt::Draw& d) {
  const Controller& c = Co();
  drawSelf(d);
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x + timeDx, y + textDy, miniTimerText(c.PremiumAdMins, c.PremiumAdSecs));
  d.sprite(miniAdIcon, 0, {x + kindDx, y}, {.scale = rt::uniform(kindScale)});
}
