// The shop window: opened from the shop button and the gem counter, its four tabs built as
// sets of cards, the daily-rewards shortcut, and the close that hands the play screen back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "growth/manager/manager_card.h"
#include "journey/daily_rewards/daily_rewards_draw.h"
#include "presentation/sprite_table.h"
#include "presentation/x_button2.h"
#include "runtime/services/audio.h"
#include "shop/chests/free_treasure_chest.h"
#include "shop/chests/shop_chest_cards.h"
#include "shop/offers/most_popular_sale.h"
#include "shop/packs/buy_pack.h"
#include "shop/window/daily_rewards_shop_icon.h"
#include "shop/window/orginal_gems_card_button.h"
#include "shop/window/shop_menu_button.h"
#include "shop/window/shop_tab.h"
#include "shop_window_game.h"

namespace {

// Counts from the start of the game, so a test takes the count beforehand and compares the
// difference. The cast relies on the harness running with the recording audio.
int timesPlayed(GameHarness& g, const std::string& sound) {
  const auto& p = static_cast<rt::RecordingAudio&>(*g.platform().audio).played;
  return int(std::count(p.begin(), p.end(), sound));
}

enum class Opener { shopButton, gemCounter };

// Drawing the "+" and opening the shop are separate expectations: under a panel the "+" is still
// drawn, but the tap is refused.
struct OpenCase {
  const char* name;
  Opener tapped;
  std::function<void(Controller&)> setup;
  bool screenBusy;  // a panel owns the play screen at the tap
  bool opens;
  bool plusShown;  // the gem counter's "+" is drawn: a tap on it opens the shop once free
};
void PrintTo(const OpenCase& k, std::ostream* os) { *os << k.name; }

class ShopOpening : public testing::TestWithParam<OpenCase> {};

TEST_P(ShopOpening, OpensOverThePlayScreenOnlyWhereItMay) {
  const OpenCase& k = GetParam();
  ShopWindowGame s(k.setup);
  // The state is set by hand, which holds the play screen without building a panel that could
  // cover the button or take the tap.
  if (k.screenBusy) s.t.screen().State = Focus::Busy;
  // The two buttons have different types, so one branch is cast to the common base to give the
  // conditional a single type.
  const rt::Instance* button = k.tapped == Opener::shopButton
                                   ? static_cast<rt::Instance*>(s.first<boostersButton>())
                                   : s.first<ShopButton>();
  ASSERT_NE(button, nullptr);
  // Draws a frame with the case's state in force before the sprites are searched.
  s.t.g.step();
  bool plus = false;
  for (const auto& d : s.t.g.canvas().sprites) plus |= d.spr == spr_gemPlus;
  EXPECT_EQ(plus, k.plusShown);
  s.t.g.tap(button->x, button->y);
  // A refused tap must also leave the play screen's state as it was, or the screen could stay held
  // with no window to free it.
  if (!k.opens) {
    EXPECT_EQ(s.shop(), nullptr);
    EXPECT_EQ(s.t.screen().State, k.screenBusy ? Focus::Busy : Focus::Wait);
    return;
  }
  ASSERT_EQ(s.count<shopTem>(), 1);
  // Opening moves the hold down one level: the shop takes input while the play screen beneath it
  // is busy.
  EXPECT_EQ(s.shop()->CurrentTab, ShopTab::sales);
  EXPECT_EQ(s.shop()->State, Focus::Wait);
  EXPECT_EQ(s.t.screen().State, Focus::Busy);
  s.t.g.tap(button->x, button->y);  // the held play screen opens no second shop
  EXPECT_EQ(s.count<shopTem>(), 1);
}

// A case's setup runs after the fixture has switched on the shop and the top bar, so a 0 set here
// wins. The gem counter needs both flags: clearing either one hides its "+" and blocks its tap.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopOpening,
    testing::Values(OpenCase{"FromTheShopButton", Opener::shopButton, {}, false, true, true},
                    OpenCase{"FromTheGemCounter", Opener::gemCounter, {}, false, true, true},
                    OpenCase{"NotFromAHiddenShopButton", Opener::shopButton,
                             [](Controller& c) { c.ShopUnlocked = 0; }, false, false, false},
                    OpenCase{"NotFromTheGemCounterWhileTheShopButtonIsHidden", Opener::gemCounter,
                             [](Controller& c) { c.ShopUnlocked = 0; }, false, false, false},
                    OpenCase{"NotFromTheGemCounterWithoutTheTopBarExtras", Opener::gemCounter,
                             [](Controller& c) { c.ShowTopUI = 0; }, false, false, false},
                    OpenCase{"NotFromTheShopButtonUnderAPanel", Opener::shopButton, {}, true, false, true},
                    OpenCase{"NotFromTheGemCounterUnderAPanel", Opener::gemCounter, {}, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShopWindow, BuildsTheSalesTabTwoFramesInAndFreesItsBuyButtons15FramesIn) {
  ShopWindowGame s;
  // Tapped directly because open() would step past the frames under test. Counted from here, the
  // cards appear at frame 2, and the buy buttons are still locked at 2 + 12 = 14 and free at 15.
  s.t.g.tap(boostersButton::homeX, boostersButton::homeY);
  shopTem* shop = s.shop();
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->CanClickButtons);
  EXPECT_EQ(s.count<shopMenuButton>(), 4);
  s.t.g.step();
  EXPECT_EQ(s.count<MostPopularSale>(), 0);
  s.t.g.step();
  EXPECT_EQ(s.count<MostPopularSale>(), 4) << "inferno, multiplier, time travel and giga";
  s.t.g.step(12);
  EXPECT_FALSE(shop->CanClickButtons);
  s.t.g.step();
  EXPECT_TRUE(shop->CanClickButtons);
}

// The cards of each tab, by kind: sales, gem packs, chest slots, free chest, manager.
using TabCards = std::array<int, 5>;
// The order of the counts must match the rows of TabCase. Comparing the whole array also catches
// cards left behind by the previous tab.
TabCards cardsShown(ShopWindowGame& s) {
  return {s.count<MostPopularSale>(), s.count<OrginalGemsCardButton>(), s.count<chestBuyButton>(),
          s.count<FreeTreasureChest>(), s.count<managerCard>()};
}

template <class... Kinds>
std::vector<rt::InstanceId> idsOf(ShopWindowGame& s) {
  // Ids tell a rebuilt card from one left alone even when both look the same and stand in the same
  // place. They are gathered kind by kind in the order of the template arguments, so two lists can
  // be compared directly.
  std::vector<rt::InstanceId> ids;
  (s.t.g.world().forEach<Kinds>([&](Kinds& i) { ids.push_back(i.id); }), ...);
  return ids;
}
// GoldCard_ChestAD is not among these kinds, so its coming or going is checked by its own count.
std::vector<rt::InstanceId> cardIds(ShopWindowGame& s) {
  return idsOf<MostPopularSale, OrginalGemsCardButton, chestBuyButton, FreeTreasureChest, managerCard>(s);
}

struct TabCase {
  const char* name;
  ShopTab tab;
  int title;
  TabCards cards;
};
void PrintTo(const TabCase& k, std::ostream* os) { *os << k.name; }

class ShopTabs : public testing::TestWithParam<TabCase> {};

TEST_P(ShopTabs, AnotherTabIsBuiltInPlaceOfTheShownOneAndTheShownOneIsLeftAlone) {
  const TabCase& k = GetParam();
  ShopWindowGame s([](Controller& c) { c.Aud = 1; });
  s.open();
  s.tapTab(ShopTab::gems);  // from a tab other than the one under test
  // The gems tab is already shown here, so it is left first; otherwise the tap under test would be
  // one on the shown tab.
  if (k.tab == ShopTab::gems) s.tapTab(ShopTab::sales);
  // Counted after the preparatory taps, so exactly one more click belongs to the change of tab.
  const int clicks = timesPlayed(s.t.g, "snd_bottomButtons");
  s.tapTab(k.tab);
  shopTem& shop = *s.shop();
  EXPECT_EQ(shop.CurrentTab, k.tab);
  EXPECT_EQ(shop.ShopTitleSpr, k.title);
  EXPECT_EQ(shop.State, Focus::Wait);
  EXPECT_EQ(cardsShown(s), k.cards);
  EXPECT_EQ(timesPlayed(s.t.g, "snd_bottomButtons"), clicks + 1);

  // The second tap must change neither the cards nor the click count, which shows that it is
  // ignored and not answered with an identical rebuild.
  const std::vector<rt::InstanceId> before = cardIds(s);
  s.tapTab(k.tab);
  EXPECT_EQ(cardIds(s), before) << "the shown tab's button builds nothing";
  EXPECT_EQ(timesPlayed(s.t.g, "snd_bottomButtons"), clicks + 1);
}

// The sales tab has four cards because neither the gold card nor the mega pack is on offer with
// these settings. The chests tab shows four slots and the free chest.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopTabs,
    testing::Values(TabCase{"Sales", ShopTab::sales, spr_shopTitleSales, {4, 0, 0, 0, 0}},
                    TabCase{"Gems", ShopTab::gems, spr_shopTitleGems, {0, 4, 0, 0, 0}},
                    TabCase{"Chests", ShopTab::chests, spr_shopTitleChests, {0, 0, 4, 1, 0}},
                    TabCase{"Managers", ShopTab::managers, spr_shopTitleManagers, {0, 0, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The four tab buttons name their tabs alike: one font, on the button each names, whether
// its tab is shown or not.
TEST(ShopWindow, TheTabButtonsNameTheirTabsInOneFont) {
  ShopWindowGame s;
  s.open();
  // The first button's font becomes the measure for the other three.
  const rt::FontFace* font = nullptr;
  for (const ShopTabRow& row : shopTabs) {
    // If a name is drawn more than once, the last match is kept. The pointer refers into the
    // canvas's list, which stays unchanged because no frame is stepped in this loop.
    const rt::RecordingCanvas::TextCall* caption = nullptr;
    for (const auto& t : s.t.g.canvas().texts)
      if (t.text == row.name) caption = &t;
    ASSERT_NE(caption, nullptr) << row.name;
    // The caption's middle may be 2 points off the button's centre, and its box must lie within 55
    // points above and below buttonY. This ties each name to its own button and not just to the
    // row.
    EXPECT_NEAR(caption->box.x + caption->box.w / 2, row.buttonX, 2) << row.name;
    EXPECT_GT(caption->box.y, ShopTabRow::buttonY - 55) << row.name;
    EXPECT_LT(caption->box.y + caption->box.h, ShopTabRow::buttonY + 55) << row.name;
    if (!font) font = &rt::fontFace(caption->font);
    // Faces are compared by name and size, so captions may use different font values as long as
    // these lead to the same face.
    EXPECT_STREQ(rt::fontFace(caption->font).name, font->name) << row.name;
    EXPECT_EQ(rt::fontFace(caption->font).size, font->size) << row.name;
  }
}

TEST(ShopWindow, TheCloseButtonTakesEverythingAwayAndFreesThePlayScreen15FramesLater) {
  ShopWindowGame s;
  s.open();
  s.tapTab(ShopTab::gems);
  s.t.g.tap(ShopWindowGame::closeX, ShopWindowGame::closeY);
  // The shop and its parts are gone right after the tap, but the play screen is still held at
  // frame 14 and is freed at 15.
  EXPECT_EQ(s.shop(), nullptr);
  EXPECT_EQ(s.count<shopMenuButton>(), 0);
  EXPECT_EQ(s.count<OrginalGemsCardButton>(), 0);
  EXPECT_EQ(s.count<X_Button2>(), 0);
  s.t.g.step(14);
  EXPECT_EQ(s.t.screen().State, Focus::Busy);
  s.t.g.step();
  EXPECT_EQ(s.t.screen().State, Focus::Wait);
  // Opening once more proves that the play screen really takes taps again and that nothing of the
  // first shop blocks it.
  s.open();  // and it opens again
  EXPECT_NE(s.shop(), nullptr);
}

TEST(ShopWindow, TheDailyRewardsShortcutOpensThePanelOverTheShopAndGetsTheShopBack) {
  // Without the unlock the shop opens with no shortcut, so the icon found below comes from the
  // flag.
  ShopWindowGame locked;
  locked.open();
  EXPECT_EQ(locked.count<DailyRewardsShopIcon>(), 0);

  ShopWindowGame s([](Controller& c) { c.DailyRewardsUnlocked = 1; });
  s.open();
  ASSERT_EQ(s.count<DailyRewardsShopIcon>(), 1);
  const DailyRewardsShopIcon& icon = *s.first<DailyRewardsShopIcon>();
  s.t.g.tap(icon.x, icon.y);
  ASSERT_EQ(s.count<DailyRewardsDraw>(), 1);
  EXPECT_EQ(s.shop()->State, Focus::Busy);
  // This also steps a few frames, enough for a wrongly accepted tab to have been built.
  s.tapTab(ShopTab::gems);  // the held shop's tabs do nothing
  EXPECT_EQ(s.shop()->CurrentTab, ShopTab::sales);

  s.t.g.tap(DailyRewardsDraw::closeX, DailyRewardsDraw::closeY);
  EXPECT_EQ(s.count<DailyRewardsDraw>(), 0);
  // The panel is gone at once, but the shop gets its input back 20 frames later: still busy after
  // 19, free after one more.
  s.t.g.step(19);
  EXPECT_EQ(s.shop()->State, Focus::Busy);
  s.t.g.step();
  EXPECT_EQ(s.shop()->State, Focus::Wait);
  EXPECT_EQ(s.t.screen().State, Focus::Busy) << "the play screen stays with the shop";
  // The shortcut belongs to the shop window, so closing the shop has to remove it too.
  s.t.g.tap(ShopWindowGame::closeX, ShopWindowGame::closeY);
  EXPECT_EQ(s.count<DailyRewardsShopIcon>(), 0);
}

// A pack granted while the daily-reward panel holds the shop (a store answer arrives when it
// will) rebuilds the tab under the panel; the shop stays held until the panel gives it back.
TEST(ShopWindow, ATabRebuiltUnderAWindowOverTheShopLeavesTheShopHeld) {
  ShopWindowGame s([](Controller& c) { c.DailyRewardsUnlocked = 1; });
  s.open();
  const std::vector<rt::InstanceId> before = cardIds(s);
  // The order matters: the purchase is asked for while the shop is free, and the answer comes once
  // the panel holds it.
  buyPack(PackId::InfernoOffer);  // asked of the store from the shop
  const DailyRewardsShopIcon& icon = *s.first<DailyRewardsShopIcon>();
  s.t.g.tap(icon.x, icon.y);
  s.t.g.answerPurchase(rt::PurchaseOutcome::purchased);
  EXPECT_EQ(s.shop()->State, Focus::Busy);
  s.t.g.step(ShopWindowGame::cardsPlaced);
  // The ids change although the shop is busy, so the hold does not delay the rebuild. The inferno
  // card is gone, leaving 3 of the 4 cards.
  EXPECT_NE(cardIds(s), before);
  EXPECT_EQ(s.count<MostPopularSale>(), 3);
  s.t.g.tap(DailyRewardsDraw::closeX, DailyRewardsDraw::closeY);
  s.t.g.step(DailyRewardsDraw::handBackFrames);
  EXPECT_EQ(s.shop()->State, Focus::Wait);
}

// The tab is the one shown when the purchase is answered, and rebuilt says whether its cards are
// replaced by new ones.
struct GrantCase {
  const char* name;
  PackId pack;
  ShopTab tab;
  bool rebuilt;
};
void PrintTo(const GrantCase& k, std::ostream* os) { *os << k.name; }

class ShopAfterAGrant : public testing::TestWithParam<GrantCase> {};

// The inferno offer rebuilds any tab, so its card goes; the gold card rebuilds the chests
// tab, so its banner goes; other packs leave the cards alone.
TEST_P(ShopAfterAGrant, RebuildsTheTabThatShowedTheOffer) {
  const GrantCase& k = GetParam();
  // Unlocked but not owned, the gold card is on offer in each case, so the chests tab has a banner
  // to lose.
  ShopWindowGame s([](Controller& c) { c.GoldCreditCardUnlocked = 1; });
  s.open();
  if (k.tab != ShopTab::sales) s.tapTab(k.tab);
  const std::vector<rt::InstanceId> before = cardIds(s);
  buyPack(k.pack);
  s.t.g.answerPurchase(rt::PurchaseOutcome::purchased);
  s.t.g.step(ShopWindowGame::cardsPlaced);
  // The cards' ids must differ exactly when a rebuild is expected, so a needless rebuild fails as
  // surely as a missing one.
  EXPECT_EQ(cardIds(s) != before, k.rebuilt);
  EXPECT_EQ(s.shop()->State, Focus::Wait);
  EXPECT_EQ(s.shop()->CurrentTab, k.tab);
  // On the other tabs there are no sales cards and the loop checks nothing; it matters for the
  // inferno offer bought on the sales tab.
  for (const MostPopularSale* card : s.all<MostPopularSale>())
    EXPECT_NE(card->idd, SalesCardId::infernoOffer);
  EXPECT_EQ(s.count<GoldCard_ChestAD>(), 0);
}

// The inferno offer is tried on the gems tab too, where no card of its own is shown, and still new
// cards are expected. The gold card on that same tab must leave them alone.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopAfterAGrant,
    testing::Values(GrantCase{"InfernoOfferOnTheSalesTab", PackId::InfernoOffer, ShopTab::sales, true},
                    GrantCase{"InfernoOfferOnTheGemsTab", PackId::InfernoOffer, ShopTab::gems, true},
                    GrantCase{"GoldCardOnTheChestsTab", PackId::GoldCreditCard, ShopTab::chests, true},
                    GrantCase{"GoldCardOnTheGemsTab", PackId::GoldCreditCard, ShopTab::gems, false},
                    GrantCase{"GemPackOnTheGemsTab", PackId::GemPack1, ShopTab::gems, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShopWindow, WithoutTheInfernoOfferTheSalesCardsMoveUpASlot) {
  ShopWindowGame s;
  s.open();
  buyPack(PackId::InfernoOffer);
  s.t.g.answerPurchase(rt::PurchaseOutcome::purchased);
  s.t.g.step(ShopWindowGame::cardsPlaced);
  // Pairs sort by y first, which puts the column in screen order with each card's id beside its
  // place.
  std::vector<std::pair<double, SalesCardId>> column;
  for (const MostPopularSale* card : s.all<MostPopularSale>()) column.push_back({card->y, card->idd});
  std::sort(column.begin(), column.end());
  using enum SalesCardId;
  // The inferno card held the slot at 522. Without it each remaining card rises by 345, so the
  // giga pack goes from 1557 to 1212 and no gap is left at the top.
  const std::vector<std::pair<double, SalesCardId>> expected = {
      {522, multiplierPack}, {867, timeTravelPack}, {1212, gigaPack}};
  EXPECT_EQ(column, expected);
}

}  // namespace
