// The battle display: electricity below; the opponent's treasure, the crowns at stake, the
// stars and the damage above; the stolen money from the first strike.
#include <algorithm>

#include "attack/battle/enemy_vegas.h"
#include "attack/opponent/enemy_tower_controll.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "runtime/services/random.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {

// Red is the low byte here: 65535 is full red with full green, which gives yellow, and 65280 is
// full green alone.
const rt::Colour treasureGreen{65280}, stolenYellow{65535};
constexpr double barX = 32, barY = 1209, barWide = 658, barHigh = 40;
// The stars stand at x 547, 604.1 and 661.2.
constexpr double starX = 547, starPitch = 57.1, starSize = 0.4;
constexpr double crownX = 290;
constexpr double damageX = 440, damageWide = 253, damageHigh = 49;

}  // namespace

// The upper groups are laid out from the notch offset and move down with it, while the electricity
// bar keeps its fixed place at the bottom. Nothing is drawn once BattleEnded is set.
void EnemyVegas::onDraw(rt::Draw& d) {
  if (BattleEnded != 0) return;
  const double top = Co().TheNotchY;
  drawTreasure(d, top);
  drawStarsAndDamage(d, top);
  if (BattleStarted != 0) drawStolenMoney(d, top);
  drawElectricity(d);
}

void EnemyVegas::drawTreasure(rt::Draw& d, double top) {
  d.sprite(spr_clanIcon1, 0, {52, top + 50});
  d.sprite(RankSpr, 0, {52, top + 50}, {.scale = {0.75, 0.75}});
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::left);
  draw_outline2(d, 100, top + 18, EnemyName + "'s Treasure", treasureGreen);
  d.sprite(spr_mainCashDraw, 0, {118, top + 62}, {.scale = {0.5, 0.5}});
  // The opponent's hotel may not exist; the icon is then drawn without its amount.
  const EnemyTowerControll* hotel = rt::world().first<EnemyTowerControll>();
  if (hotel) draw_outline(d, 140, top + 50, "+" + hotel->rewardText);
  d.sprite(spr_miniCrown, 0, {crownX, top + 64});
  d.setHalign(rt::HAlign::right);
  // Aligned right at x 380, so a longer number grows leftwards, towards the crown.
  draw_outline(d, crownX + 90, top + 52, "+" + realText(CrownsGet));
}

void EnemyVegas::drawStarsAndDamage(rt::Draw& d, double top) {
  // The bar and the percentage share this clamped value, so damage beyond the full amount neither
  // stretches the bar past 253 nor shows more than 100%. At 0.6 the bar is 151.8 wide and the text
  // says 60%.
  const double d100 = std::clamp(damage(), 0.0, 1.0);
  d.spriteStretched(spr_pvpStarBar, 0, {damageX, top + 20, damageWide * d100, damageHigh});
  for (int i = 0; i < BattleStars; ++i)
    d.sprite(spr_hotel1Stars, 0, {starX + starPitch * i, top + 44}, {.scale = {starSize, starSize}});
  d.setFont(Font::font16);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, damageX + damageWide / 2, top + 78,
               "Overall Damage " + realText(rt::roundNearest(d100 * 100)) + "%");
}

void EnemyVegas::drawStolenMoney(rt::Draw& d, double top) {
  d.sprite(spr_YouStoleUI, 0, {rt::screenMidX, top + 190});
  d.sprite(spr_mainCashDraw, 0, {215, top + 190}, {.scale = {0.7, 0.7}});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::left);
  // Looked up again on each draw, not kept, so no pointer outlives the hotel.
  const EnemyTowerControll* hotel = rt::world().first<EnemyTowerControll>();
  if (hotel) draw_outline2(d, 250, top + 176, "+" + hotel->rewardTextStollen, stolenYellow);
}

void EnemyVegas::drawElectricity(rt::Draw& d) {
  const Controller& c = Co();
  // A limit of zero or less would break the divisions below, so 1 stands in for it.
  const double limit = c.ElectricLimit > 0 ? c.ElectricLimit : 1;
  // The trailing bar follows ElectricPowerDelay and is drawn first, under the current power, so
  // only the part beyond it shows. With a limit of 1,000, a power of 400 and a delayed value of
  // 500, the widths are 263.2 and 329, which leaves a strip of 65.8.
  const double trailing = std::clamp(barWide / limit * ElectricPowerDelay, 0.0, barWide);
  const double filled = std::clamp(barWide / limit * c.ElectricPower, 0.0, barWide);
  // The bars are cut from the sprite's left side rather than stretched, so the picture keeps its
  // proportions at each fill level.
  d.spritePart(spr_electricBarBluePink, 0, {0, 0, trailing, barHigh}, {barX, barY});
  d.spritePart(spr_electricBarBlue, 0, {0, 0, filled, barHigh}, {barX, barY});
  d.sprite(spr_electricityIcon, 0, {barX + 10, barY + barHigh / 2});
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, rt::screenMidX, barY + 8, realText(rt::roundNearest(c.ElectricPower)));
}
