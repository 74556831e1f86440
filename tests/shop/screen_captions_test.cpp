// Every number and badge of the offers and results says what it is: each screen is reached as
// a player reaches it and the captions beside its numbers are drawn, and the season button
// counts its stars from the first frame of the play screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "attack/battle/ending_screen_result.h"
#include "attack/battle_game.h"
#include "attack/opponent/fake_upgrade_button.h"
#include "growth/manager/manager_card.h"
#include "inventory/booth/booster_activate_tem.h"
#include "inventory/booth/booster_card_inv.h"
#include "inventory/booth_panel_game.h"
#include "inventory/chest_game.h"
#include "inventory/chests/chest_card.h"
#include "inventory/chests/solo_chest_opening.h"
#include "journey/left_row/left_side_icons.h"
#include "journey/season_pass/season_rewards_button.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/offers/most_popular_sale.h"
#include "shop/offers/starter_pack.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "shop/piggy_bank/piggy_bank_tem.h"
#include "shop/shop_window_game.h"
#include "state/manager_ladder.h"
#include "tower/tower_game.h"

namespace {

// What a screen drew on the frame it was looked at, and the captions it must have drawn.
struct Seen {
  std::vector<std::string> texts;
  std::vector<std::string> wanted;
};

struct CaptionCase {
  const char* name;
  std::function<Seen()> reach;
};
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

// The sales tab as the shop opens on it, with the gold card offered.
Seen salesTab() {
  ShopWindowGame g([](Controller& c) { c.GoldCreditCardUnlocked = 1; });
  g.open();
  return {g.t.g.drawnTexts(), {"+10 min booster", "+10 min"}};
}

// The gold card offer opened by the sales card's button, before the buy.
Seen goldCardOffer() {
  ShopWindowGame g([](Controller& c) { c.GoldCreditCardUnlocked = 1; });
  g.open();
  g.t.g.step(15);  // the sales buttons take taps from then on
  const MostPopularSale* card = nullptr;
  for (MostPopularSale* s : g.all<MostPopularSale>())
    if (s->idd == SalesCardId::goldCreditCard) card = s;
  EXPECT_NE(card, nullptr);
  if (!card) return {};
  g.t.g.tap(card->x + MostPopularSaleButton::fromCardX, card->y + MostPopularSaleButton::fromCardY);
  g.t.g.step(5);
  EXPECT_NE(g.first<CreditCardPopUpButton>(), nullptr);
  return {g.t.g.drawnTexts(),
          {"Half price on every gem price", "for 30 days", "+500 gems", "+10 min x50 booster", "\u20ac4.99"}};
}

Seen managersTab() {
  ShopWindowGame g;
  g.open();
  g.tapTab(ShopTab::managers);
  EXPECT_NE(g.first<managerCard>(), nullptr);
  return {g.t.g.drawnTexts(), {"Hire for " + std::to_string(int(managerPrice(0))) + " gems"}};
}

// Opened from its icon at the left, as it waits to be offered.
Seen starterPack() {
  TowerGame t;
  t.start([](Controller& c) {
    TowerGame::openFloors(c, 2);
    c.CompletedFirstTutorial = 1;
    c.StarterPackOn = 1;
  });
  t.stepUntil(
      [&] { return t.g.world().first<StarterPackIcon>() && t.g.world().first<StarterPackIcon>()->visible; },
      60);
  t.g.tap(LeftSideIconsParent::rowX, LeftSideIconsParent::rowY);
  t.stepUntil([&] { return t.g.world().first<StarterPackBuyButton>() != nullptr; }, 120);
  t.g.step(20);
  return {t.g.drawnTexts(), {"x27", "Income forever", "+10 min"}};
}

// Level 2 with 950 gems saved: 1,140 gems for the normal key, twice that for the gold one.
Seen piggyBank() {
  TowerGame t;
  t.start([](Controller& c) {
    c.CompletedFirstTutorial = 1;
    c.PiggyBankUnlocked = 2;
    c.PiggyBankDiamonds = 950;
    c.PiggyBankLv = 2;
  });
  t.g.step(50);
  t.g.tap(piggyBank::restX + 40, 470);
  t.g.step(45);
  EXPECT_NE(t.g.world().first<DiamondPiggyBankTem>(), nullptr);
  return {t.g.drawnTexts(), {"You get 1,140 gems", "You get 2,280 gems", "OPEN x2"}};
}

Seen boosterConfirm() {
  BoothPanelGame g([](Controller& c) { c.BoostHave10Min[6] = 1; });
  g.open();
  g.tapUnder(*g.row<boostCardInv>().at(0));
  g.t.stepUntil([&] { return g.t.g.world().first<ActivateBoosterButton>() != nullptr; }, 120);
  g.t.g.step(3);
  return {g.t.g.drawnTexts(), {"Duration: 10 min"}};
}

// A Gift chest's cards tapped away until a booster-fragment card shows.
Seen fragmentCard() {
  ChestGame g;
  openChestNow(ChestKind::Gift);
  for (int i = 0; i < 3; ++i) {
    chestCard* card = g.openCard();
    if (!card) break;
    if (card->Kind == ChestCardKind::BoosterFragmentCard)
      return {g.t.g.drawnTexts(), {"+" + card->rewardText + " fragments"}};
    g.tapAway();
  }
  ADD_FAILURE() << "no fragment card was dealt";
  return {};
}

// Every floor of the opponent shows its level on its button, as the player's floors do: one
// with no star at level 1, one of the second tier with three stars at the level of its ninth.
Seen opponentFloors() {
  BattleGame g;
  EnemyTowerControll& hotel = g.enterWith(12, 100, [](Controller& c) { c.curFloors[1] = 1; });
  hotel.FloorRank[0] = 1;
  hotel.FloorStars[0] = 0;
  hotel.FloorRank[1] = 2;
  hotel.FloorStars[1] = 3;
  g.t.g.step(5);
  EXPECT_EQ(g.t.g.world().count<fakeUpgradeButton>(), hotel.totalFloors + 1);
  return {g.t.g.drawnTexts(), {"Level 1", "Level 450"}};
}

// A battle lost on its one strike of 25 electricity out of 25.
Seen battleResult() {
  BattleGame g;
  g.enterWith(12, 25);
  EXPECT_TRUE(g.waitForHammer());
  g.setHitPoints({100, 100});
  g.strike(0);
  g.t.stepUntil([&] { return g.t.g.world().count<EndingScreenResult>() == 1; }, 200);
  g.t.g.step(60);
  return {g.t.g.drawnTexts(), {"Electricity used", "25/25"}};
}

// The first season opens with tier 1 waiting: the green button shows its 20 stars at once.
Seen seasonButtonFirstFrame() {
  TowerGame t;
  t.start([](Controller& c) {
    c.CompletedFirstTutorial = 1;
    c.SeasonPassOn = 1;
  });
  t.g.step();  // the frame the new scene first draws
  return {t.g.drawnTexts(), {"20/20"}};
}

class ScreenCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(ScreenCaptions, SayWhatTheirNumbersAre) {
  const Seen seen = GetParam().reach();
  for (const std::string& w : seen.wanted)
    EXPECT_NE(std::ranges::find(seen.texts, w), seen.texts.end()) << "no \"" << w << "\" drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenCaptions,
    ::testing::Values(CaptionCase{"SalesTab", salesTab}, CaptionCase{"GoldCardOffer", goldCardOffer},
                      CaptionCase{"ManagersTab", managersTab}, CaptionCase{"StarterPack", starterPack},
                      CaptionCase{"PiggyBank", piggyBank}, CaptionCase{"BoosterConfirm", boosterConfirm},
                      CaptionCase{"FragmentCard", fragmentCard},
                      CaptionCase{"OpponentFloors", opponentFloors},
                      CaptionCase{"BattleResult", battleResult},
                      CaptionCase{"SeasonButtonFirstFrame", seasonButtonFirstFrame}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
