/*
 * Sells a tenfold boost of a waiting offline report for gems. Price and badge are fixed when the
 * button is created. A tap goes through buyWithGems, grantGemPurchase adds the extra shares to the
 * report, and the tap then marks the report as boosted and collects it.
 */
#include "tower/offline/triple_idle_button.h"

#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/payment/gem_price.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/offline/idle_manager.h"

namespace {
constexpr double boostShare = 9;  // with the one already reported, ten times the earnings
constexpr double badgeAbove = 61;
}  // namespace

void TripleIdleButton::onCreate() {
  sprite_index = spr_tripleIdleButton;
  image_speed = 0;
  // Read once: a card that starts or ends later changes neither this button's price nor its badge.
  // With the card on, 100 gems become 50 and frame 1 is shown.
  Discounted = Co().GoldCreditCardOn == 1 ? 1 : 0;
  Price = goldCardGemPrice(fullPrice);
  image_index = Discounted;
}

void TripleIdleButton::onTap() {
  IdleManager* report = rt::world().first<IdleManager>();
  if (!report || report->State != Focus::Wait) return;
  bump.press();
  // A false result ends the tap here, with the report neither marked nor collected.
  if (!buyWithGems(Price, [this] { return "(" + realText(Price) + " Gems) 10x Idle Profits"; })) return;
  report->IncomeBoosted = 1;
  report->collectIdleMoney();
}

void TripleIdleButton::grantGemPurchase() {
  if (IdleManager* report = rt::world().first<IdleManager>()) report->addReportEarnings(boostShare);
}

GemShopHost TripleIdleButton::gemShopHost() {
  return {.place = InstantShopPlace::idle, .holdNow = rt::world().first<IdleManager>()};
}

// The button says what it does and what it costs: ten times the earnings, for a gem price.
void TripleIdleButton::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, int(image_index), {x, y}, {.scale = rt::uniform(bump.size)});
  if (Discounted == 1) d.sprite(spr_creditCardDiscountBlackUI, 0, {x, y - badgeAbove});
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font27);
  // The offset shrinks with the button, so the text stays in place on the picture during a press.
  draw_outline(d, x, y - 42 * bump.size, "10X");
  d.setFont(Font::font23);
  const std::string price = realText(Price);
  draw_outline(d, drawCountIcon(d, Counts::gems, x, y - 4 * bump.size, price), y - 4 * bump.size, price);
}
