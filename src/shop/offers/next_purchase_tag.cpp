/*
 * Picks the tag picture and draws the tag in its tilted form. Only the exact text "x50" gives the
 * mega picture; any other, the empty text included, gives the plain one.
 */
#include "shop/offers/next_purchase_tag.h"

#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"

namespace {

constexpr double tagAngle = 12, shadowDrop = 10, shadowAlpha = 0.5, captionBelow = 52;

}  // namespace

int nextPurchaseTagPicture(const std::string& tag) {
  return tag == "x50" ? spr_megaPurchaseTag : spr_nextPurchaseTag;
}

void drawTiltedTag(rt::Draw& d, int picture, rt::Point at, double scale) {
  // The shadow is the same picture in half-transparent black, drawn first so the tag covers it;
  // its drop stays 10 at any scale.
  d.sprite(
      picture, 0, {at.x, at.y + shadowDrop},
      {.scale = rt::uniform(scale), .angle = tagAngle, .blend = rt::Colour::black, .alpha = shadowAlpha});
  d.sprite(picture, 0, at, {.scale = rt::uniform(scale), .angle = tagAngle});
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::center);
  // The caption's distance follows the scale, 26 below the centre at 0.5, but its font size and
  // angle do not.
  draw_outline(d, at.x, at.y + captionBelow * scale, purchaseBonusTime);
}
