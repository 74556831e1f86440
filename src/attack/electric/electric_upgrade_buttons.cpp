/*
 * Sells the three electricity upgrades. The base class does the shared work: a row of
 * electricUpgrades gives the place, the price fields and the growth, and buy pays, raises the
 * value through applyUpgrade, then grows the price. Subclasses supply the raised value and its
 * drawing. The amounts live in the controller, while the buttons keep texts and a hammer picture
 * derived from them, so a change to an amount needs the matching refresh call.
 */
#include "attack/electric/electric_upgrade_buttons.h"

#include <algorithm>

#include "attack/electric/electric_icon.h"
#include "attack/electric/electric_upgrades_tem.h"
#include "presentation/art_suk.h"
#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/tiered_routines.h"

namespace {

constexpr MoneyButtonRules electricRules{.buySprite = spr_electricButtonUpgrade,
                                         .lockedSprite = spr_electricButtonUpgradeLocked,
                                         .depth = ElectricUpgradeButton::buttonDepth,
                                         .affordEvery = 120,
                                         .fastestRepeat = 1.5,
                                         .tapBurst = 0,
                                         .refreshesIncome = false,
                                         .appears = true};
// Indexed by skin - 1, so the order here is the order of the skins, and a larger hammerSkins needs
// a sprite added for each new skin.
constexpr int hammerSprites[hammerSkins] = {spr_Hammer1, spr_Hammer2, spr_Hammer3, spr_Hammer4, spr_Hammer5};
constexpr double valueX = 250, priceDY = 2, captionDY = -48;

template <class T>
void createAt(ElectricUpgradeKind k) {
  const ElectricUpgradeRow& r = electricUpgrade(k);
  rt::world().create<T>(r.x, r.y, ElectricUpgradeButton::buttonDepth);
}

}  // namespace

void createElectricUpgradeButtons() {
  createAt<ElectricGeneratorUpgrade>(ElectricUpgradeKind::Generator);
  createAt<ElectricLimitUpgrade>(ElectricUpgradeKind::Limit);
  createAt<LightningBoltUpgrade>(ElectricUpgradeKind::LightningBolt);
}

// Destroying by the base type covers all three kinds in one call.
void destroyElectricUpgradeButtons() { rt::world().destroyAll<ElectricUpgradeButton>(); }

ElectricUpgradeButton::ElectricUpgradeButton(ElectricUpgradeKind k)
    : PanelMoneyButton(electricRules), kind(k) {}

TieredAmount ElectricUpgradeButton::price() const { return electricUpgradePrice(Co(), kind); }

bool ElectricUpgradeButton::panelWaits() const { return electricUpgradesPanelWaits(); }

// Subclasses with a text or picture of their own call this first and then build it.
void ElectricUpgradeButton::placeButton() {
  const ElectricUpgradeRow& r = electricUpgrade(kind);
  x = r.x;
  y = r.y;
  visible = true;
  refreshUpgradePrice();
}

// Normalising rewrites the stored price and tier in place, so it comes before reloadPrice.
void ElectricUpgradeButton::refreshUpgradePrice() {
  Controller& c = Co();
  const ElectricUpgradeRow& r = electricUpgrade(kind);
  tieredNormaliseUp(c.*r.price, c.*r.priceTier);
  reloadPrice();
}

void ElectricUpgradeButton::refreshPriceTexts() { rewardText = tieredText(myPrice, myPriceMonada); }

// Spending money is saved at once, repeats of a hold included: a game ended mid-hold keeps
// every upgrade it paid for.
void ElectricUpgradeButton::buy(TieredAmount p) {
  emitPressFlashes();
  playEffectSound("snd_tapSound");
  playEffectSound("snd_coinCashInc");
  Controller& c = Co();
  c.scr_payMoney(p.value, p.tier);
  applyUpgrade();
  // The price grows only after paying, so this purchase costs the old one: from 100, a generator
  // next costs 350, then 1225.
  c.*electricUpgrade(kind).price *= electricUpgrade(kind).priceGrowth;
  refreshUpgradePrice();
  if (repeating()) c.Saving();  // a tap is saved by the tap itself
}

void ElectricUpgradeButton::emitPressFlashes() {
  const ArtSUK& a = Art();
  emitParticles(a.SnameM33, x, y, a.MainButtonFlashesP);
  emitParticles(a.SnameM33, x, y, a.GreenButtonGlowP);
}

void ElectricUpgradeButton::onDraw(rt::Draw& d) {
  if (!visible) return;
  drawSelf(d);
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font23);
  // drawCountIcon draws the cash icon and returns the x at which the price text goes.
  draw_outline(d, drawCountIcon(d, Counts::cash, x, y + priceDY, rewardText), y + priceDY, rewardText);
  // The panel's art names none of the three values: each carries its caption.
  d.setFont(Font::font18);
  draw_outline(d, valueX, y + captionDY, electricUpgrade(kind).caption);
  d.setFont(Font::font35);
  // Subclasses rely on the centre alignment and font35 set above for drawing their value.
  drawUpgradeValue(d);
}

void ElectricGeneratorUpgrade::applyUpgrade() { Co().ElectricityPerSec += rateStep; }

// Shows the plain rate; the beginner and card factors of electricityPerStep are not in it.
void ElectricGeneratorUpgrade::drawUpgradeValue(rt::Draw& d) {
  draw_outline(d, valueX, y, realText(Co().ElectricityPerSec));
}

void ElectricLimitUpgrade::placeButton() {
  ElectricUpgradeButton::placeButton();
  refreshLimitText();
}

// Normalises a copy. The stored limit keeps its form, because the refill compares it directly with
// ElectricPower.
void ElectricLimitUpgrade::refreshLimitText() {
  TieredAmount limit{Co().ElectricLimit, Co().ElectricLimitMonada};
  tieredNormaliseUp(limit);
  LimitText = tieredText(limit.value, limit.tier);
}

// A full bar stopped refilling: the new unit fills from a second on.
void ElectricLimitUpgrade::applyUpgrade() {
  Co().ElectricLimit += 1;
  refreshLimitText();
  if (ElectricIcon* icon = rt::world().first<ElectricIcon>())
    icon->regenElectricityIn(ElectricIcon::stepFrames);
}

void ElectricLimitUpgrade::drawUpgradeValue(rt::Draw& d) { draw_outline(d, valueX, y, LimitText); }

void LightningBoltUpgrade::placeButton() {
  ElectricUpgradeButton::placeButton();
  refreshHammerPicture();
}

// HammerLv counts every purchase, while HammerBarLv starts again at 0 when the bar fills. The last
// refresh serves the purchases that do not fill it.
void LightningBoltUpgrade::applyUpgrade() {
  Controller& c = Co();
  c.LightningBoltDamage += damageStep;
  c.HammerLv += 1;
  c.HammerBarLv += 1;
  levelUpHammer();
  refreshHammerPicture();
}

// With HammerBarLvNext at 10, the tenth purchase empties the bar, moves the shown goal up by
// hammerBarLength and advances the skin, unless the last skin is already on.
void LightningBoltUpgrade::levelUpHammer() {
  Controller& c = Co();
  if (c.HammerBarLv < c.HammerBarLvNext) return;
  c.HammerBarLv = 0;
  c.HammerLvNext += hammerBarLength;
  if (c.HammerSkin < hammerSkins) c.HammerSkin += 1;
  refreshHammerPicture();
}

void LightningBoltUpgrade::refreshHammerPicture() {
  const Controller& c = Co();
  // The clamp keeps the index inside the table: a stored skin of 0 shows the first hammer.
  const int skin = std::clamp(int(c.HammerSkin), 1, hammerSkins);
  HammerSprite = hammerSprites[skin - 1];
  // The last skin is drawn at 0.6 * 0.875 = 0.525.
  HammerScale = hammerScale * (skin == hammerSkins ? lastHammerScale : 1);
  // 3 of 10 gives 479 * 0.3 = 143.7. A goal of 0 gives an empty bar instead of a division by zero.
  HammerBarWide =
      c.HammerBarLvNext > 0 ? barWide * std::clamp(c.HammerBarLv / c.HammerBarLvNext, 0.0, 1.0) : 0;
}

void LightningBoltUpgrade::emitPressFlashes() {
  ElectricUpgradeButton::emitPressFlashes();
  emitParticles(Art().SnameM33, hammerX, hammerY, Art().LongSquareFlashesP);
}

void LightningBoltUpgrade::drawUpgradeValue(rt::Draw& d) {
  const Controller& c = Co();
  // The value is drawn first, before the level texts below change the font and the alignment.
  draw_outline(d, valueX, y, realText(c.LightningBoltDamage));
  d.sprite(HammerSprite, 0, {hammerX, hammerY}, {.scale = rt::uniform(HammerScale)});
  // Cuts the picture off at HammerBarWide instead of squeezing it, so the art keeps its scale.
  d.spritePart(spr_hammerUpgradeBar, 0, {0, 0, HammerBarWide, barHigh}, {barX, barY});
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::left);
  draw_outline(d, barX, barY - 18, "Level " + realText(c.HammerLv));
  // Right alignment ends the text at the bar's right edge, 160 + 479 = 639.
  d.setHalign(rt::HAlign::right);
  draw_outline(d, barX + barWide, barY - 18, "Level " + realText(c.HammerLvNext));
}
