/*
 * Opens the renovation panel, gives it the buttons that fit the state of the renovation, and draws
 * ranks, time and skin progress. Opening sets the main screen Busy and closePanel sets it back to
 * Wait. Creation works out the next rank, factor and skin picture once, while drawing reads the
 * current stars, factor, achievements and time from the controller. The buttons are separate
 * instances found by type, so a new kind of button must also be added to closePanel.
 */
#include "growth/renovation/prestige_tem.h"

#include <algorithm>
#include <string>

#include "growth/gem_finish/finish_gem_buttons.h"
#include "growth/renovation/buy_hotel_button.h"
#include "growth/renovation/prestige_build_finish.h"
#include "growth/renovation/renovation_rules.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/time_skips/prestige_build_ad.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/play/tower_geometry.h"

namespace {

constexpr int h = tower::liveHotel;
constexpr double leftX = 195, rightX = 525, badgeY = 400, starDy = 62, factorY = 520;
constexpr double achievementsY = 600, barLeft = 67.5, barY = 665, barW = 585, timeY = 670;
constexpr double skinBarY = 830, skinBarW = 441;

// The count test lets the button setters run again on an open panel without stacking a second
// copy.
template <class T>
void createOnce(double x, double y) {
  rt::World& w = rt::world();
  if (w.count<T>() == 0) w.create<T>(x, y, 0);
}

}  // namespace

PrestigeTem* openRenovationPanel() {
  setMainScreenState(Focus::Busy);
  return rt::world().create<PrestigeTem>(PrestigeTem::panelX, PrestigeTem::panelY, 0);
}

void PrestigeTem::onCreate() {
  const Controller& c = Co();
  depth = panelDepth;
  // The purchase and collect buttons accept taps only while the panel is in Wait.
  State = Focus::Wait;
  X_Button2* close = rt::world().create<X_Button2>(closeX, closeY, 0);
  close->depth = closeDepth;
  // The two ids link both ways: the close button knows its panel, and the panel can destroy the
  // button on closing.
  close->specialID = id;
  XButton = close->id;
  // PrestigeBuilding picks the buttons: 0 offers the purchase, 1 the gem and advert buttons,
  // anything else the collect button.
  if (c.PrestigeBuilding[h] == 0)
    createOnce<buyHotelButton>(buyHotelButton::homeX, buyHotelButton::homeY);
  else if (c.PrestigeBuilding[h] == 1)
    showRunningButtons();
  else
    showCollectButton();

  const double level = c.PrestigeLevel[h];
  // Computed from the current level and stars without changing them, so opening the panel grants
  // nothing.
  const RenovationRank next = rankAfterCollect({level, c.hotelStars[h]});
  RankFrame = renovationRankFrame(level);
  NextRankFrame = renovationRankFrame(next.level);
  RankSize = 0.95 * renovationRankSize(level, false);
  NextRankSize = 0.95 * renovationRankSize(next.level, true);
  RankDrop = renovationRankDrop(level);
  NextRankDrop = renovationRankDrop(next.level);
  PrestigeStarNumberNext = next.stars;
  previewProfitFactor();
  NextSkinSpr = nextSkinPicture(c.TowerSkin[h]);
  // Skin 5 moves the next picture 10 to the left, from x 590 to 580 in the skin bar.
  NextSkinDx = c.TowerSkin[h] == 5 ? -10 : 0;
}

// The factor the coming collect grants: grown with the rank after its star, as the collect
// grows it.
void PrestigeTem::previewProfitFactor() {
  const Controller& c = Co();
  NextPrestigeMultiplier =
      grownProfitFactor(c.PrestigeProfitGet[h], rankAfterCollect({c.PrestigeLevel[h], c.hotelStars[h]}));
}

void PrestigeTem::showRunningButtons() {
  // Called on creation and again by buyRenovation, where the purchase button is still on screen
  // and must make room.
  rt::world().destroyAll<buyHotelButton>();
  createOnce<PrestigeBuildWIthGems>(PrestigeBuildWIthGems::homeX, PrestigeBuildWIthGems::homeY);
  createOnce<PrestigeBuildAd>(PrestigeBuildAd::homeX, PrestigeBuildAd::homeY);
}

void PrestigeTem::showCollectButton() {
  createOnce<prestigeBuildFinish>(prestigeBuildFinish::homeX, prestigeBuildFinish::homeY);
}

void PrestigeTem::onStep() {
  // The backdrop is stamped from the frame after the panel's creation on.
  if (stamping_) emitParticles(Art().SnameM30, 0, 0, Art().RenovationBackP);
  stamping_ = true;
}

void PrestigeTem::closePanel() {
  // Each kind is cleared whatever the state, since a renovation can be bought or finished while
  // the panel is open.
  rt::world().destroyAll<prestigeBuildFinish>();
  rt::world().destroyAll<PrestigeBuildAd>();
  rt::world().destroyAll<PrestigeBuildWIthGems>();
  rt::world().destroyAll<buyHotelButton>();
  // Looked up by id, so a close button that is already gone is skipped.
  if (rt::Instance* close = rt::world().find(XButton)) close->destroy();
  setMainScreenState(Focus::Wait);
  destroy();
}

// The panel's picture is its stamped backdrop, under the close button and the buttons.
void PrestigeTem::onDraw(rt::Draw& d) {
  drawRanks(d);
  drawTimeBar(d);
  if (Co().TotalNormalSkinsUnlocked < Co().MaxPrestigeSkins)
    drawRenovationSkinBar(d, skinBarY, NextSkinSpr, NextSkinDx);
}

void PrestigeTem::drawRanks(rt::Draw& d) {
  const Controller& c = Co();
  d.setAlpha(1);
  d.sprite(spr_renovationRank, RankFrame, {leftX, badgeY + RankDrop}, {.scale = rt::uniform(RankSize)});
  d.sprite(spr_renovationStarCount, renovationStarFrame(c.hotelStars[h]), {leftX, badgeY + starDy});
  d.sprite(spr_renovationNextArrow, 0, {rt::screenMidX, badgeY});
  d.sprite(spr_renovationRank, NextRankFrame, {rightX, badgeY + NextRankDrop},
           {.scale = rt::uniform(NextRankSize)});
  d.sprite(spr_renovationStarCount, renovationStarFrame(PrestigeStarNumberNext), {rightX, badgeY + starDy});
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font42);
  draw_outline(d, leftX, factorY, "x" + realText(c.PrestigeProfitGet[h]));
  draw_outline(d, rightX, factorY, "x" + realText(NextPrestigeMultiplier));
  const std::string needed = realText(c.AchievementsUnlocked) + "/" + realText(c.PrestigeAchievements[h]);
  // The font depends on the text's length: 50/100 has 6 characters and gets font35, 100/100 has 7
  // and gets font27.
  d.setFont(needed.size() >= 7 ? Font::font27 : Font::font35);
  draw_outline2(d, rt::screenMidX, achievementsY, needed,
                c.AchievementsUnlocked >= c.PrestigeAchievements[h] ? rt::Colour::green : rt::Colour::red);
}

// The time is outlined and centred on the bar: it crosses its dark back and its green fill.
void PrestigeTem::drawTimeBar(rt::Draw& d) {
  const Controller& c = Co();
  d.setAlpha(1);
  d.sprite(spr_renovationTimeBar, 0, {barLeft, barY});
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  // In state 0 neither branch runs and the bar stays empty, without text.
  if (c.PrestigeBuilding[h] == 1) {
    const double full = renovationTimeFull().seconds();
    const double left = renovationTimeLeft().seconds();
    // A full time of 0 would divide by zero. With 1800 of 7200 seconds left the fill is 585 * 0.25
    // = 146.25 wide, and the clamp keeps it inside the bar if left exceeds full.
    if (full > 0 && left > 0)
      d.spriteStretched(spr_renovationTimeBarGreen, 0,
                        {barLeft, barY, barW * std::min(1.0, left / full), 40});
    draw_outline(d, rt::screenMidX, timeY, renovationClockText(renovationTimeLeft()));
  } else if (c.PrestigeBuilding[h] == 2) {
    draw_outline(d, rt::screenMidX, timeY, "Done!");
  }
}

// Shared with the result message, which passes its own height and picture. It leaves alpha at 1,
// font23 and centred text set on the drawer.
void drawRenovationSkinBar(rt::Draw& d, double y, int skinPicture, double skinDx) {
  const Controller& c = Co();
  const double left = 100, barTop = y - 15;
  d.setAlpha(1);
  d.sprite(spr_renovationSkinPlate, 0, {rt::screenMidX, y});
  d.sprite(spr_renovationSkinBarBack, 0, {left, barTop});
  // The first test keeps the division from a zero maximum. At 2 of 5 the fill is 441 * 0.4 = 176.4
  // wide.
  if (c.MaxHotelSkinBar > 0 && c.CurHotelSkinBar > 0)
    d.spriteStretched(spr_renovationSkinBar, 0,
                      {left, barTop, skinBarW * std::min(1.0, c.CurHotelSkinBar / c.MaxHotelSkinBar), 30});
  d.sprite(skinPicture, 0, {590 + skinDx, y}, {.scale = rt::uniform(0.15)});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  // The text sits at the bar's middle: x is 100 + 220.5 = 320.5, and barTop + 15 comes back to y.
  draw_outline(d, left + skinBarW / 2, barTop + 15,
               realText(c.CurHotelSkinBar) + "/" + realText(c.MaxHotelSkinBar));
}
