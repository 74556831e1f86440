// The floor panel's drawing. The sheet's layout is fixed relative to the panel's y, so
// everything rises and falls with it; at rest the sheet spans y 520 to 1280.
#include <algorithm>
#include <cmath>
#include <string>

#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/window/shop_buttons.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/held_index.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/play/tower_geometry.h"

namespace {
constexpr int h = tower::liveHotel;
constexpr double sheetH = 760;

// Both ray pictures take their angles from the first ShopButton in the world, so the signs turn in
// step with the shop's. With no such button the angles stay 0 and the two ray layers coincide. The
// picture goes last, over its rays.
void drawGemSign(rt::Draw& d, int picture, double gx, double gy) {
  double rot = 0, rot2 = 0;
  if (const ShopButton* s = rt::world().first<ShopButton>()) rot = s->rot, rot2 = s->rot2;
  d.sprite(spr_diamondLines, 0, {gx, gy}, {.scale = rt::uniform(0.5), .angle = rot});
  d.sprite(spr_diamondLines, 0, {gx, gy}, {.scale = rt::uniform(0.5), .angle = rot2});
  d.sprite(picture, 0, {gx, gy}, {.scale = rt::uniform(0.7)});
}

// Seconds one guest is served for, as "3.96 s".
std::string serveTimeText(double seconds) { return realText(seconds) + " s"; }

// A fill of zero width is skipped, so an empty bar sends nothing to spriteStretched. Callers clamp
// the fill themselves; there is no upper bound here.
void drawBar(rt::Draw& d, int picture, double bx, double by, double width, double height) {
  if (width > 0) d.spriteStretched(picture, 0, {bx, by, width, height});
}
}  // namespace

// Paints back to front: the dimmed backdrop, the sheet, the header both tabs share, then the open
// tab. Any tab value other than generalTab gets the gems drawing.
void UpgradeTem::onDraw(rt::Draw& d) {
  const double top = y - sheetH;
  d.sprite(spr_tutorialBack, 0, {rt::screenMidX, top}, {.alpha = 0.75});
  d.sprite(sprite_index, 0, {rt::screenMidX, y - sheetH / 2});
  drawHeader(d);
  if (CurrentTab == generalTab)
    scr_drawGeneralUpgradeTem(*this, d);
  else
    drawGemsTab(d);
}

void UpgradeTem::drawHeader(rt::Draw& d) {
  const double top = y - sheetH;
  d.sprite(spr_panelTopPlate, TopTemSpr, {rt::screenMidX, top - 75});
  d.sprite(spr_shopIconBack, ShopIconBack, {95, top - 80},
           {.scale = rt::uniform(0.55 * MainBussinessBackSize)});
  // The icon carries the backing's pop size as a factor, so the two grow together and both vanish
  // at 0. At a pop size of 1 and the default BusinessSize of 1.2 the scale is 0.825 x 1.2 = 0.99.
  const double icon = 0.825 * BusinessSize * MainBussinessBackSize;
  d.sprite(MainBussinessIconSpr, 0, {95, top - 80}, {.scale = rt::uniform(icon)});
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, 330, top - 115, FloorText);
  d.sprite(spr_floorRankPlate, RankSpr, {560, top - 75});
  const int stars = heldIndex(Co().FloorStars[h][idd], 0, 5);
  for (int i = 0; i < stars; ++i)
    d.sprite(spr_panelStar, StarSprite, {200 + 64.9 * i, top - 60}, {.scale = rt::uniform(0.8 * StarSize)});
}

// Two values shape this tab: maxed swaps the level bar, income and product for the ascend lines,
// and lock decides which lower sections are covered. The serve and seat sections are drawn in
// every case, and the covers go over them at the end.
void scr_drawGeneralUpgradeTem(UpgradeTem& p, rt::Draw& d) {
  const Controller& c = Co();
  const int f = p.idd;
  const double Y = p.y;
  const bool maxed = c.FloorMaxed[h][f] == 1;
  d.setHalign(rt::HAlign::center);

  // Serve speed: the bar toward the next rank and its gem.
  drawBar(d, spr_durationBar, 110, Y - 235, 14.1 * std::clamp(c.DurationBar[h][f], 0.0, 20.0), 26);
  drawGemSign(d, spr_Diamond, 415, Y - 222);
  d.setFont(Font::font18);
  draw_outline(d, 450, Y - 235, "+1");
  // Captions of the sections a lock covers would peek out beside the cover.
  const double lock = c.UpgradeTemLock[h][f];
  // At lock 2 neither the speed captions nor "Seats" is drawn, at 1 only "Seats" is left out, and
  // at 0 they all show.
  if (lock != 2) {
    draw_outline(d, 430, Y - 268, "Next rank");
    d.setHalign(rt::HAlign::left);
    draw_outline(d, 55, Y - 268, "Speed rank");
    // Alignment stays set on the draw object until it is changed, so it returns to centre here for
    // the captions that follow.
    d.setHalign(rt::HAlign::center);
  }
  if (lock == 0) draw_outline(d, 560, Y - 268, "Seats");

  if (!maxed) {
    d.sprite(spr_mainUpgradeUI, 0, {rt::screenMidX, Y - 625});
    const double limit = c.StructuresFloorBarLimit[h][f];
    // A limit of zero would divide by zero, so it counts as an empty bar, and progress past the
    // limit stops at a full one. Progress 30 of 120 gives 0.25, a fill 119.5 wide out of 478.
    const double share = limit > 0 ? std::clamp(c.StructuresFloorBar[h][f] / limit, 0.0, 1.0) : 0;
    drawBar(d, spr_levelBar, 121, Y - 625, 478 * share, 29);
    d.setFont(Font::font18);
    d.setHalign(rt::HAlign::left);
    draw_outline(d, 121, Y - 660, "Level " + realText(c.FloorTotalLevel[h][f]));
    d.setHalign(rt::HAlign::right);
    draw_outline(d, 599, Y - 660, "Level " + realText(c.FloorTotalLevelNext[h][f]));
    d.setHalign(rt::HAlign::center);
    draw_outline(d, rt::screenMidX, Y - 660, "Next star +1 gem");
    // The gem and its count side by side, as the speed row shows its own.
    drawGemSign(d, spr_Diamond, 612, Y - 610);
    draw_outline(d, 648, Y - 623, "+1");
    draw_outline(d, rt::screenMidX, Y - 553, "Income per guest");
    d.setFont(Font::font23);
    // drawCountIcon is an argument here, so it runs before the amount is drawn, and the x it
    // returns is where the amount goes.
    draw_outline2(d, drawCountIcon(d, Counts::cash, rt::screenMidX, Y - 528, p.rewardText), Y - 528,
                  p.rewardText, p.RevenueTextColor);
  } else {
    d.sprite(spr_ascesionFloorInfo, 0, {rt::screenMidX, Y - 600});
    // What the two buttons beside it buy.
    d.setFont(Font::font18);
    d.setHalign(rt::HAlign::left);
    draw_outline(d, 95, Y - 480, "Ascend: back to level 1");
    draw_outline(d, 95, Y - 455, "This floor's income x10");
    draw_outline(d, 95, Y - 430, "Every floor's income x1.1");
    d.setHalign(rt::HAlign::center);
  }

  // The serve time is how long one guest takes, not a rate.
  d.setFont(Font::font18);
  // The caption ends at x 170 and the time starts at 180, so the gap between them stays at 10
  // however long the number gets.
  d.setHalign(rt::HAlign::right);
  draw_outline(d, 170, Y - 170, "Serve time");
  d.setHalign(rt::HAlign::left);
  draw_outline2(d, 180, Y - 170, serveTimeText(p.rewardText2), p.DurationTextColor);
  d.setHalign(rt::HAlign::center);
  // Stored ranks start at 1 and picture frames at 0. Rank 31 therefore uses frame 30, while from
  // rank 32 on the sign stays at frame 31, which is placed 28 points higher than the others.
  const int rank = heldIndex(c.DurationRank[h][f], 1, 1000) - 1;
  if (rank <= 30)
    d.sprite(spr_durationRanks, std::max(rank, 0), {70, Y - 222}, {.scale = rt::uniform(0.6)});
  else
    d.sprite(spr_durationRanks, 31, {70, Y - 250}, {.scale = rt::uniform(0.6)});

  if (!maxed) {
    d.sprite(spr_upgradeThings, 0, {130, Y - 430});
    d.sprite(spr_floorProducts, p.UpgradeThingSpr, {130, Y - 430},
             {.scale = rt::uniform(p.UpgThingBonusSize)});
    d.setFont(Font::font18);
    // Only the first line moves with UpgTTxtY; the second has a fixed place and is left out when
    // empty.
    draw_outline(d, 130, Y - 345 + p.UpgTTxtY, p.UpgTTxt1);
    if (!p.UpgTTxt2.empty()) draw_outline(d, 130, Y - 322, p.UpgTTxt2);
  }

  // Dots fill two rows of four, and seats beyond eight add none. The sixth dot, i = 5, lands at x
  // 546 in the lower row, 26 below the first.
  for (int i = 0; i < std::clamp(p.rewardText3, 0, 8); ++i)
    d.sprite(spr_seatsDot, 0, {520 + 26.0 * (i % 4), Y - 232 + (i >= 4 ? 26 : 0)});

  // A locked section names itself and says the level that opens it, as a level-locked
  // button does.
  const auto cover = [&](int picture, double cx, const char* section, double level) {
    d.sprite(picture, 0, {cx, Y - 180}, {.scale = {0.55, 1.2}});
    d.setFont(Font::font18);
    d.setHalign(rt::HAlign::center);
    draw_outline(d, cx, Y - 258, section);
    draw_outline(d, cx, Y - 138, "Requires:");
    draw_outline(d, cx, Y - 114, "Lv " + realText(level));
  };
  // Covers must stay the last thing drawn, or the section contents would show on top of them. Lock
  // 2 covers both sections, lock 1 only the seats.
  if (lock == 2) cover(spr_generalTemLock1, 180, "Serve speed", c.DurationLvUnlockReq);
  if (lock == 1 || lock == 2) cover(spr_generalTemLock2, 540, "Seats", c.CapacityLvUnlockReq);
}

void UpgradeTem::drawGemsTab(rt::Draw& d) {
  const Controller& c = Co();
  // Ten steps of 68.1 make the full width of 681; the clamp keeps a larger count inside it.
  drawBar(d, spr_epicServeBar, 20, y - 230, 68.1 * std::clamp(c.EpicServeBar[h][idd], 0.0, 10.0), 29);
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, 150, y - 450, "x" + realText(c.EpicUpgradeMoneyBoost[h][idd]));
  draw_outline(d, 370, y - 450, "x" + realText(c.EpicUpgradeMoneyBoostNext[h][idd]));
  // The boost is held as a multiplier, so 1.15 becomes 0.15. Times 100 that can come out just
  // under 15, and floor would show 14 without the 1e-9. The next value adds a step of 0.05 written
  // here, 20% in this case, whereas the income row reads its next value from the controller.
  const double boost = c.EpicServeBoost[h][idd] - 1;
  draw_outline(d, 150, y - 170, realText(std::floor(boost * 100 + 1e-9)) + "%");
  draw_outline(d, 370, y - 170, realText(std::floor((boost + 0.05) * 100 + 1e-9)) + "%");
  // Each row: what the gems buy, then the value now and after the next purchase.
  d.setFont(Font::font18);
  for (const double rowY : {y - 450, y - 170}) {
    draw_outline(d, 150, rowY + 35, "Now");
    draw_outline(d, 370, rowY + 35, "Next");
  }
  d.setHalign(rt::HAlign::left);
  draw_outline(d, 80, y - 500, "Income bonus");
  draw_outline(d, 80, y - 290, "Serve speed bonus");
  d.setHalign(rt::HAlign::center);
}
