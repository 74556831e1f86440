// The gem-pack cards of the shop's gems tab: each shows its pack's gems and price, a tap asks
// the store for its pack, and only a paid answer grants the gems; the shop stays open.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "presentation/sprite_table.h"
#include "runtime/draw/sprite_bank.h"
#include "shop/packs/pack_id.h"
#include "shop/window/daily_rewards_shop_icon.h"
#include "shop/window/orginal_gems_card_button.h"
#include "shop_window_game.h"
#include "state/amount_text.h"

namespace {

OrginalGemsCardButton* card(ShopWindowGame& s, int idd) {
  for (OrginalGemsCardButton* c : s.all<OrginalGemsCardButton>())
    if (c->idd == idd) return c;
  return nullptr;
}

struct GemCardCase {
  const char* name;
  int card;
  double gems;
};
void PrintTo(const GemCardCase& k, std::ostream* os) { *os << k.name; }

class GemCards : public testing::TestWithParam<GemCardCase> {};

TEST_P(GemCards, ATapAsksTheStoreForThePackAndOnlyAPaidAnswerGrantsIt) {
  const GemCardCase& k = GetParam();
  ShopWindowGame s;
  s.open();
  s.tapTab(ShopTab::gems);
  const OrginalGemsCardButton* c = card(s, k.card);
  ASSERT_NE(c, nullptr);
  const PackId pack = static_cast<PackId>(k.card);
  EXPECT_TRUE(s.t.g.drewText(groupedWholeText(k.gems)));
  EXPECT_TRUE(s.t.g.drewText(packPriceText(pack)));

  const double before = Co().Diamonds;
  s.t.g.tap(c->x, c->y);
  ASSERT_EQ(s.t.g.purchases().requests.size(), 1u);
  EXPECT_EQ(s.t.g.purchases().requests[0], packRow(pack)->productId);
  s.t.g.answerPurchase(rt::PurchaseOutcome::cancelled);
  EXPECT_EQ(Co().Diamonds, before);

  s.t.g.tap(c->x, c->y);
  ASSERT_EQ(s.t.g.purchases().requests.size(), 2u);
  s.t.g.answerPurchase(rt::PurchaseOutcome::purchased);
  EXPECT_EQ(Co().Diamonds, before + k.gems);
  ASSERT_NE(s.shop(), nullptr);
  EXPECT_EQ(s.shop()->CurrentTab, ShopTab::gems);
}

INSTANTIATE_TEST_SUITE_P(Shop, GemCards,
                         testing::Values(GemCardCase{"Pack1", 1, 300}, GemCardCase{"Pack2", 2, 850},
                                         GemCardCase{"Pack3", 3, 2200}, GemCardCase{"Pack4", 4, 4500}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the sales buy buttons, the gem cards take taps within the shop's first 15 frames,
// but not while a window over the shop holds it.
TEST(GemCards, AnswerAtOnceButNotUnderAWindowOverTheShop) {
  ShopWindowGame s([](Controller& c) { c.DailyRewardsUnlocked = 1; });
  s.open();
  s.tapTab(ShopTab::gems);
  ASSERT_FALSE(s.shop()->CanClickButtons);
  const OrginalGemsCardButton& first = *card(s, 1);
  s.t.g.tap(first.x, first.y);
  EXPECT_EQ(s.t.g.purchases().requests.size(), 1u);

  const DailyRewardsShopIcon& icon = *s.first<DailyRewardsShopIcon>();
  s.t.g.tap(icon.x, icon.y);
  s.t.g.tap(first.x, first.y);
  EXPECT_EQ(s.t.g.purchases().requests.size(), 1u);
}

}  // namespace

// Each pack's buy button lies whole on its card, with the gem and its count above it.
TEST(GemCardLayout, TheBuyButtonLiesOnItsCard) {
  ShopWindowGame s;
  s.open();
  s.tapTab(ShopTab::gems);
  s.t.g.step(10);
  const rt::SpriteInfo& button = rt::sprites().info(spr_gemPackCard);
  for (int idd = 1; idd <= 4; ++idd) {
    SCOPED_TRACE(idd);
    const OrginalGemsCardButton* c = card(s, idd);
    ASSERT_NE(c, nullptr);
    const int back = spr_gemCardBack1 + idd - 1;
    const rt::SpriteInfo& b = rt::sprites().info(back);
    int backs = 0;
    for (const auto& d : s.t.g.canvas().sprites) {
      if (d.spr != back || std::abs(d.x - c->x) > 1) continue;
      ++backs;
      EXPECT_GE(c->y - button.yorig, d.y - b.yorig * d.ys);
      EXPECT_LE(c->y + button.height - button.yorig, d.y + (b.height - b.yorig) * d.ys)
          << "the button hangs over the card's lower edge";
    }
    EXPECT_GT(backs, 0);
  }
}
