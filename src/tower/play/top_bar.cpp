// The play screen's top bar: the money box, and once unlocked the electricity and shield
// boxes, with the money box's reactions to arriving coins.
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/window/shop_buttons.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/common/icon_shrink.h"
#include "tower/hud/gold_draw.h"
#include "tower/play/vegas.h"

namespace {

constexpr rt::Font topBarFont = Font::font27;
constexpr rt::Font smallFont = Font::font18;
constexpr double gemCounterShift = 27;

// The layout while the shield box takes room at the left.
struct CompactLayout {
  // A pointer to member, so that one loop can write fields with different names.
  double Vegas::*field;
  double value;
};
// The values are absolute, not added, so applying the table twice gives the same layout.
constexpr CompactLayout compact[] = {
    {&Vegas::CoinExtraPosX, 70},
    {&Vegas::ActualCoinX, 5},
    {&Vegas::CoinBlackUISize, 0.75},
    {&Vegas::CoinAmountX, -12},
    {&Vegas::ElectricityExtraPosX, 107},
    {&Vegas::ElectricityExtraPosX2, 118},
    {&Vegas::ElectricityBlackUISize, 0.85},
    {&Vegas::ElectricAmountX, -13},
    {&Vegas::ElectricTitleX, -13},
    {&Vegas::GemUIX, -18},
    {&Vegas::GemTextX, 9},
    {&Vegas::GemPlusX, 20},
    {&Vegas::ActualGemX, 5},
    {&Vegas::GemBlackUISize, 0.75},
};

}  // namespace

// Takes the text from the controller's current money and marks the latest change as seen, so
// moneyText keeps it until the count moves on.
void Vegas::refreshMoneyText() {
  const Controller& c = Co();
  rewardText = tieredText(c.Money, c.MoneyMonada);
  moneyChangeSeen_ = c.lastMoneyChange().count;
}

const std::string& Vegas::moneyText() {
  const Controller::MoneyChange& m = Co().lastMoneyChange();
  // The text is formatted again only when the change count differs from the one seen last, not on
  // each frame. Several changes between two frames cost one formatting, with the last change's
  // value and tier.
  if (m.count != moneyChangeSeen_) {
    rewardText = tieredText(m.value, m.tier);
    moneyChangeSeen_ = m.count;
  }
  return rewardText;
}

void Vegas::refreshCoinSprite() {
  CoinSpr = spr_coinIcon;
  MoneyBackSpr = spr_moneyBox;
  GemBackSpr = spr_gemBox;
  ParticleRestyle trail;
  // The cash trail's particles take the same picture as the icon in the money box.
  trail.picture = CoinSpr;
  restyleParticleType(Art().MainCashTrashP, trail);
}

void Vegas::compactTopHud() {
  if (Co().ShieldUIIsOn != 1) return;
  for (const CompactLayout& l : compact) this->*l.field = l.value;
  rt::world().forEach<ShopButton>([](ShopButton& b) {
    // ExtraPosX also marks a button as already moved; without this check a second call would push
    // it another 27 to the right.
    if (b.ExtraPosX != 0) return;
    b.x += gemCounterShift;
    b.ExtraPosX = gemCounterShift;
  });
}

void Vegas::shrinkCoinIcon() {
  // The timer is armed again until the icon has shrunk back; the four shines come once, at the
  // end.
  if (!tower::iconShrunkBack(CashSize, CashShrink)) return arm(shrinkMoneyIcon, tower::iconShrinkEvery);
  for (int i = 0; i < 4; ++i)
    emitParticles(Art().SnameM33, tower::uniform(0, 160), tower::uniform(3, 143), Art().ShinesP);
}

void Vegas::onDraw(rt::Draw& d) { drawTopBar(d); }

void Vegas::drawTopBar(rt::Draw& d) {
  const Controller& c = Co();
  const GoldDraw* gd = rt::world().first<GoldDraw>();
  // The notch offset is added to every y below, while b moves only the money box and g only the
  // shield box. Without a GoldDraw both count as 0.
  const double n = c.TheNotchY;
  const double b = gd ? gd->CoinBaseBonusY : 0;
  const double g = gd ? gd->GemBaseBonusY : 0;
  d.setHalign(rt::HAlign::center);

  d.setFont(topBarFont);
  d.sprite(MoneyBackSpr, 0, {395 + CoinExtraPosX, 52 + n + b}, {.scale = {CoinBlackUISize, 1}});
  // In the compact layout the box centre is 395 + 70 = 465 and the text's is 408 + 70 - 12 = 466,
  // so the amount stays centred in the narrower box.
  draw_outlineSoft(d, 408 + CoinExtraPosX + CoinAmountX, 38 + n + b, moneyText());
  d.sprite(CoinSpr, 0, {300 + CoinExtraPosX + ActualCoinX, 50 + n + b},
           {.scale = rt::uniform(CashSize * 0.885)});
  d.sprite(spr_moneyTitle, 0, {400 + CoinExtraPosX, 25 + n + b});

  if (c.ShowTopUI == 1 && c.ElectricityFeelShow == 1) {
    const double x2 = ElectricityExtraPosX2;
    d.sprite(spr_electricBox, 0, {155 + ElectricityExtraPosX, 52 + n},
             {.scale = {ElectricityBlackUISize, 1}});
    // A limit of 0 gives an empty bar instead of a division by zero.
    const double share = c.ElectricLimit > 0 ? c.ElectricPower / c.ElectricLimit : 0;
    // Only the width follows the share, so the left edge stays put: half power gives 86.5 at full
    // box size, and about 73.5 at the compact 0.85.
    d.spriteStretched(spr_electricBar, 0, {69 + x2, 33 + n, 173 * share * ElectricityBlackUISize, 39});
    draw_outlineSoft(d, 161 + ElectricAmountX + x2, 38 + n, realText(c.ElectricPower));
    d.sprite(spr_electricityIcon, 0, {73 + x2, 50 + n}, {.scale = rt::uniform(0.9)});
    d.sprite(spr_electricTitle, 0, {160 + ElectricTitleX + x2, 25 + n});
  }

  if (c.ShieldUIIsOn == 1) {
    // The font stays set on d until the next setFont, so this box is drawn after the texts that
    // need the larger one.
    d.setFont(smallFont);
    d.sprite(spr_shieldBox, 0, {110, 52 + n + g}, {.scale = {0.625, 1}});
    d.sprite(spr_shieldSmall, 0, {40, 50 + n + g});
    draw_outline(d, 117, 38.5 + n + g, gd ? gd->ShieldTimerTxt : "");
  }
}
