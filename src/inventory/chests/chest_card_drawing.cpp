// How a chest card looks: its glow, frame and ribbon at the pop's size, the dark window,
// and once open what it gave, with the fragment bar and the count toward the set.
#include <algorithm>

#include "inventory/chests/chest_backdrop.h"
#include "inventory/chests/chest_card.h"
#include "inventory/chests/chest_opening.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {

constexpr rt::Colour descriptionGreen = rt::Colour::green;
// The glow is drawn a second time this far below the first; the distance stays 310 at any
// CardSize, since only the sprites are scaled.
constexpr double glowMirrorBelow = 310;
constexpr double windowAbove = 20, windowScale = 0.85;
constexpr double rewardAbove = 45, amountBelow = 40;
constexpr double cashScale = 1.15, towerScale = 0.4, fragmentScale = 1;
constexpr double titleY = 655;
// The bar is centred on the screen: its left edge lies half its width, 250.5, left of the middle,
// so texts drawn centred at screenMidX sit in the middle of it.
constexpr double barX = rt::screenMidX - 501.0 / 2, barY = 690, barW = 501, barH = 43;
// The badge and the small picture hang on the bar's two ends, so both follow when barX or barW
// changes.
constexpr double countY = barY + 6, badgeX = barX + barW + 30, smallIconX = barX - 14;
constexpr double smallFragmentScale = 0.42, smallTowerScale = 0.12, smallCashScale = 0.5;
constexpr double line1Y = 765, line2Y = 795, goldLineY = 730, goldLineIconX = 135, goldLineX = 380;

}  // namespace

// Draws from back to front: glow, frame, ribbon, dark window, then the contents, so reordering the
// calls would hide one part behind another. The parts drawn before the contents scale with
// CardSize and so take part in the pop; the contents have scales of their own and wait until the
// card is fully open.
void chestCard::onDraw(rt::Draw& d) {
  if (Looks.glow != rt::noSprite) {
    d.sprite(Looks.glow, 0, {x, y}, {.scale = rt::uniform(CardSize)});
    // The negative vertical scale turns the copy upside down, which gives the glow a matching
    // lower half.
    d.sprite(Looks.glow, 0, {x, y + glowMirrorBelow}, {.scale = {CardSize, -CardSize}});
  }
  if (Kind == ChestCardKind::GoldCard)
    d.sprite(spr_cardFrame, Looks.frameImage, {x, y + Looks.frameDy},
             {.scale = rt::uniform(CardSize * Looks.frameScale)});
  d.sprite(Looks.ribbon, 0, {x, y}, {.scale = rt::uniform(CardSize)});
  d.sprite(spr_cardBack_BlackUI, 0, {x, y - windowAbove}, {.scale = rt::uniform(CardSize * windowScale)});
  if (CardFullyOpened != 1) return;
  // Set once here for all three kinds of contents, whose texts count on being centred on the x
  // they are given.
  d.setHalign(rt::HAlign::center);
  switch (Kind) {
    case ChestCardKind::GoldCard: drawGoldCard(d); break;
    case ChestCardKind::BoosterFragmentCard: drawFragmentCard(d); break;
    case ChestCardKind::HotelSkinCard: drawSkinCard(d); break;
  }
}

// Unlike the other two cards, this one reads its amount from the ChestOpening in the world and not
// from its own rewardText; with no such screen only the "+" is drawn.
void chestCard::drawGoldCard(rt::Draw& d) const {
  const ChestOpening* o = rt::world().first<ChestOpening>();
  d.sprite(spr_mainCashDraw, 0, {x, y - rewardAbove}, {.scale = rt::uniform(cashScale * sharedPulse())});
  d.setFont(Font::font18);
  // The lift is subtracted because y grows downward: a lift of 3 puts the text at y + 37 in place
  // of y + 40. Gold is granted as Common, whose lift is 0.
  draw_outline(d, x, y + amountBelow - Looks.amountLift, "+" + (o ? o->rewardText : std::string()));
  d.sprite(spr_chestCardTitles, TitleImage, {x, titleY});
  d.sprite(spr_mainCashDraw, 0, {goldLineIconX, goldLineY + 10}, {.scale = rt::uniform(smallCashScale)});
  d.setFont(DescFont);
  draw_outline2(d, goldLineX, goldLineY, Text1, descriptionGreen);
}

// FragmentID is the booster kind 1..9 that rollBoosterFragment picked, and it indexes the counts
// directly. The counts are read from the Controller at each draw, so they already include this
// card's grant.
void chestCard::drawFragmentCard(rt::Draw& d) const {
  const Controller& c = Co();
  const size_t k = size_t(FragmentID);
  d.sprite(RewardSpr, RewardImage, {x, y - rewardAbove}, {.scale = rt::uniform(fragmentScale)});
  d.setFont(Font::font23);
  // The badge reads like a gem amount: the caption names what the number counts.
  draw_outline(d, x, y + amountBelow, "+" + rewardText + " fragments");
  d.sprite(spr_chestCardTitles, TitleImage, {x, titleY});
  drawFragmentBar(d, c.BoosterFragment[k], c.BoosterFragmentMax[k],
                  c.BoosterFragment[k] >= c.BoosterFragmentMax[k]);
  // Stays after drawFragmentBar, which sets the font, and lands on top of the bar.
  draw_outline(d, x, countY, realText(c.BoosterFragment[k]) + "/" + realText(c.BoosterFragmentMax[k]));
  d.sprite(RewardSpr, RewardImage, {smallIconX, barY + barH / 2}, {.scale = rt::uniform(smallFragmentScale)});
  d.sprite(spr_boosterTimerShow5Min2, 0, {badgeX, barY + barH / 2});
  d.setFont(DescFont);
  draw_outline2(d, x, line1Y, Text1, descriptionGreen);
  draw_outline2(d, x, line2Y, Text2, descriptionGreen);
}

// The bar's length comes from CurFragments and MaxFragments, copied when the card was granted,
// while the full test and the count text read the Controller at each draw.
void chestCard::drawSkinCard(rt::Draw& d) const {
  const Controller& c = Co();
  const size_t e = size_t(HotelSkinID);
  d.sprite(RewardSpr, 0, {x, y - rewardAbove}, {.scale = rt::uniform(towerScale * sharedPulse())});
  d.setFont(Font::font23);
  draw_outline(d, x, y + amountBelow - Looks.amountLift, "+" + rewardText);
  d.sprite(spr_chestCardTitles, TitleImage, {x, titleY});
  drawFragmentBar(d, CurFragments, MaxFragments, c.HotelSkinFragments[e] >= c.HotelSkinFragmentsMax[e]);
  // The tower pictures differ by skin, so each has its own lift, 12 to 16, from the middle of the
  // bar.
  d.sprite(RewardSpr, 0, {smallIconX, barY + barH / 2 - SkinBadgeLift},
           {.scale = rt::uniform(smallTowerScale)});
  draw_outline(d, x, countY, realText(c.HotelSkinFragments[e]) + "/" + realText(c.HotelSkinFragmentsMax[e]));
  d.setFont(DescFont);
  draw_outline2(d, x, line1Y, Text1, descriptionGreen);
  draw_outline2(d, x, line2Y, Text2, descriptionGreen);
}

// The bar toward a set: green for the share collected, or full once the set is reached;
// leaves font23 set for the count over it.
void chestCard::drawFragmentBar(rt::Draw& d, double have, double set, bool full) const {
  // The black bar is laid first at full size, so the part not yet collected shows as black; with
  // nothing collected it is all that shows.
  d.spriteStretched(spr_fragmentBlackBar, 0, {barX, barY, barW, barH});
  // Tested before the share, so a reached set takes the full picture and the division below is
  // left to unfinished sets. There 20 of 50 gives 501 / 50 * 20 = 200.4 wide, and std::min keeps
  // the green inside the bar.
  if (full)
    d.spriteStretched(spr_fragmentGreenBarFull, 0, {barX, barY, barW, barH});
  else if (set > 0 && have > 0)
    d.spriteStretched(spr_fragmentGreenBar, 0, {barX, barY, std::min(barW, barW / set * have), barH});
  d.setFont(Font::font23);
}
