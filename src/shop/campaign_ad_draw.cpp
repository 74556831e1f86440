/*
 * Shows the running campaign's icon with its remaining time below. The instance starts hidden, and
 * a 2-frame timer takes the picture from PremiumCampaignType before showing it, so the type must
 * be set by then.
 */
#include "shop/campaign_ad_draw.h"

#include "growth/marketing/campaign_kind.h"
#include "presentation/fonts.h"
#include "presentation/text_styles.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {
constexpr double iconSize = 0.5;
}

void CampaignAdDraw::onCreate() {
  x = placeX;
  y = placeY;
  depth = -24;
  visible = false;
  arm(choosePicture, 2);
}

void CampaignAdDraw::onTimer(int slot) {
  if (slot != choosePicture) return;
  sprite_index = campaignKind(Co().PremiumCampaignType).icon;
  visible = true;
}

void CampaignAdDraw::onDraw(rt::Draw& d) {
  const Controller& c = Co();
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(iconSize)});
  const int secs = int(c.PremiumAdSecs);
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::center);
  // Seconds below 10 get a leading zero: 3 minutes and 7 seconds read 3:07.
  draw_outline(d, x, y + 40, realText(c.PremiumAdMins) + ":" + (secs < 10 ? "0" : "") + std::to_string(secs));
}
