// Chest openings as a player meets them: the loading screen taking the focus and pricing the
// chest, the bar, the cards dealt one tap each and what each grants, the place of each card
// kind, the bonus-card banner, and where the focus goes when the last card is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chest_game.h"
#include "growth/renovation/prestige_tem.h"
#include "harness/state_names.h"
#include "inventory/boost_booth_tem.h"
#include "inventory/chests/card_coin_fx.h"
#include "inventory/chests/chest_price.h"
#include "journey/achievements/achievements_tem.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "presentation/x_button2.h"
#include "runtime/draw/sprite_bank.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "shop/adverts/congratulations_tem.h"
#include "shop/chests/chest_result_manage.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/window/shop_tem.h"
#include "state/amount_text.h"
#include "state/state_test_support.h"

namespace {

using K = ChestCardKind;

// The screen a chest is opened over, and so the one that gets the focus back.
enum class Over { playScreen, booth, multiplier, achievements, shop, renovation };

// Opens the panel as its own opener would. The shop and the renovation panel are made Busy
// by whoever opens a chest over them; they and the booth hold the play screen Busy; over the
// others the play screen is left as it was, so that a change of it shows.
bool madeBusyByTheOpener(Over over) { return over == Over::shop || over == Over::renovation; }
bool holdsThePlayScreen(Over over) { return madeBusyByTheOpener(over) || over == Over::booth; }

FocusPanel* openPanel(ChestGame& g, Over over) {
  rt::World& w = g.t.g.world();
  FocusPanel* p = nullptr;
  switch (over) {
    case Over::playScreen: return nullptr;
    case Over::booth: p = w.create<boostBoothTem>(0, 0, -35); break;
    case Over::multiplier: p = w.create<threeTimesTem>(0, 0, -35); break;
    case Over::achievements: p = w.create<AchievementsTem>(0, 0, -35); break;
    case Over::shop: p = w.create<shopTem>(0, 0, -30); break;
    case Over::renovation: p = w.create<PrestigeTem>(0, 0, 0); break;
  }
  if (madeBusyByTheOpener(over)) {
    p->State = Focus::Busy;
    g.t.screen().State = Focus::Busy;
  }
  return p;
}

struct KindCase {
  const char* name;
  ChestKind kind;
  Over over;
  std::vector<K> deal;  // skins come in chests
  double m;             // the amount multiplier
};

class EveryKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(EveryKind, TakesTheFocusDealsOneTapACardGrantsWhatItShowsAndHandsBack) {
  const KindCase& k = GetParam();
  ChestGame g([](Controller& c) { c.CanGetSkinsInChests = 1; });
  const rt::InstanceId panelId = [&] {
    FocusPanel* p = openPanel(g, k.over);
    return p ? p->id : rt::noInstance;
  }();
  auto panel = [&] { return g.t.g.world().find<FocusPanel>(panelId); };
  const Vegas& screen = g.t.screen();

  SoloChestOpening* loading = openChestNow(k.kind);
  const rt::InstanceId loadingId = loading->id;
  if (k.over == Over::playScreen) {
    EXPECT_EQ(screen.State, Focus::Busy);
  } else {
    EXPECT_EQ(panel()->State, Focus::Busy);
    EXPECT_EQ(screen.State, holdsThePlayScreen(k.over) ? Focus::Busy : Focus::Wait);  // untouched
    g.t.screen().State = Focus::Busy;  // as every panel holds it, so that no tap reaches the tower
  }

  // Priced on frame 2: 12.5 minutes of income on a new game, whatever the kind.
  g.step(2);
  const playControll& flow = g.t.flow();
  EXPECT_DOUBLE_EQ(loading->myPrice, 12.5 * flow.GoldMin);
  EXPECT_EQ(loading->myPriceMonada, flow.GoldMinMonada);
  const double gold = loading->myPrice;

  g.step(34);  // frame 36
  ASSERT_NE(g.t.g.world().find<SoloChestOpening>(loadingId), nullptr);
  EXPECT_LT(loading->LoadingBar, SoloChestOpening::fullBar);
  EXPECT_EQ(g.count<ChestOpening>(), 0);
  g.step();  // frame 37: the bar is full and the dealing begins
  EXPECT_EQ(g.t.g.world().find<SoloChestOpening>(loadingId), nullptr);
  ASSERT_EQ(g.count<ChestOpening>(), 1);

  const std::vector<ChestGame::Dealt> dealt = g.dealAll();
  ASSERT_EQ(dealt.size(), k.deal.size());
  for (size_t i = 0; i < dealt.size(); ++i) {
    const ChestGame::Dealt& d = dealt[i];
    SCOPED_TRACE(d.place);
    EXPECT_EQ(d.place, int(i) + 1);
    EXPECT_EQ(d.kind, k.deal[i]);
    switch (d.kind) {
      case K::GoldCard:
        EXPECT_DOUBLE_EQ(d.money, gold);
        EXPECT_EQ(d.shown, tieredText(gold, 0));
        break;
      case K::BoosterFragmentCard:
        EXPECT_EQ(d.money, 0);
        EXPECT_EQ(std::to_string(int(d.fragments)), d.shown);
        EXPECT_GE(d.fragments, 10 * k.m);
        EXPECT_LE(d.fragments, 22 * k.m);
        EXPECT_TRUE(d.fragmentKind >= 1 && d.fragmentKind <= 9) << d.fragmentKind;
        break;
      case K::HotelSkinCard:
        EXPECT_EQ(std::to_string(int(d.skinFragments)), d.shown);
        EXPECT_GE(d.skinFragments, 13 * k.m);
        EXPECT_LE(d.skinFragments, 27 * k.m);
        break;
    }
  }
  EXPECT_EQ(g.count<chestCard>(), 0);
  g.step(21);
  EXPECT_EQ(g.count<ChestOpening>(), 0);
  if (k.over == Over::playScreen) {
    EXPECT_EQ(screen.State, Focus::Wait);
  } else {
    EXPECT_EQ(panel()->State, Focus::Wait);
    EXPECT_EQ(screen.State, Focus::Busy);  // the panel's to give back
    EXPECT_FALSE(screen.armed(Vegas::resumeMainScreen));
  }
}

const std::vector<K> four = {K::GoldCard, K::BoosterFragmentCard, K::BoosterFragmentCard, K::HotelSkinCard};
const std::vector<K> gift = {K::GoldCard, K::BoosterFragmentCard, K::BoosterFragmentCard};

INSTANTIATE_TEST_SUITE_P(
    Chests, EveryKind,
    ::testing::Values(
        KindCase{"GiftOverThePlayScreen", ChestKind::Gift, Over::playScreen, gift, 1},
        KindCase{"GiftOverTheBooth", ChestKind::Gift, Over::booth, gift, 1},
        KindCase{"TreasureOverThePlayScreen", ChestKind::Treasure, Over::playScreen, four, 1},
        KindCase{"TreasureOverTheMultiplierPanel", ChestKind::Treasure, Over::multiplier, four, 1},
        KindCase{"SilverOverThePlayScreen", ChestKind::Silver, Over::playScreen, four, 5},
        KindCase{"SilverOverTheAchievements", ChestKind::Silver, Over::achievements, four, 5},
        KindCase{"GoldOverThePlayScreen", ChestKind::Gold, Over::playScreen, four, 10},
        KindCase{"GoldOverTheShop", ChestKind::Gold, Over::shop, four, 10},
        KindCase{"DiamondOverThePlayScreen", ChestKind::Diamond, Over::playScreen, four, 25},
        KindCase{"DiamondOverTheRenovationPanel", ChestKind::Diamond, Over::renovation, four, 25}),
    [](const auto& info) { return std::string(info.param.name); });

// The place of each card kind, with and without the gold credit card and skin cards.
TEST(ChestDeals, FollowThePlaceRule) {
  struct Case {
    const char* name;
    ChestKind kind;
    bool goldCard, skins;
    std::vector<K> deal;
  };
  const K G = K::GoldCard, F = K::BoosterFragmentCard, S = K::HotelSkinCard;
  const Case cases[] = {
      {"treasure", ChestKind::Treasure, false, true, {G, F, F, S}},
      {"treasure without skins", ChestKind::Treasure, false, false, {G, F, F, F}},
      {"treasure with the gold card", ChestKind::Treasure, true, true, {G, F, F, F, F, S}},
      {"diamond with the gold card, no skins", ChestKind::Diamond, true, false, {G, F, F, F, F, F}},
      {"gift", ChestKind::Gift, false, true, {G, F, F}},
      {"gift with the gold card", ChestKind::Gift, true, true, {G, F, F, F, F}},
  };
  ChestGame g;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g.restart([&](Controller& c) {
      c.GoldCreditCardUnlocked = k.goldCard ? 1 : 0;
      c.GoldCreditCardOn = k.goldCard ? 1 : 0;
      c.CanGetSkinsInChests = k.skins ? 1 : 0;
    });
    openChestNow(k.kind);
    std::vector<K> got;
    for (const ChestGame::Dealt& d : g.dealAll()) got.push_back(d.kind);
    EXPECT_EQ(got, k.deal);
  }
}

// "N Cards Left" counts the cards still to come while one is on screen, with no singular.
TEST(ChestDeals, CountTheCardsLeftBelowTheCard) {
  ChestGame g;
  openChestNow(ChestKind::Treasure);
  for (const char* left : {"3 Cards Left", "2 Cards Left", "1 Cards Left", ""}) {
    SCOPED_TRACE(left);
    ASSERT_NE(g.openCard(), nullptr);
    for (const char* any : {"3 Cards Left", "2 Cards Left", "1 Cards Left"})
      EXPECT_EQ(g.t.g.drewText(any), std::string(any) == left) << any;
    g.tapAway();
  }
}

// A card opens on its 18th frame, a tap before then doing nothing; a gold card then sends
// 9 to 12 coin bubbles to the money counter, each gone once it has landed.
TEST(ChestCards, OpenOnTheirEighteenthFrameAndTakeNoTapBefore) {
  ChestGame g;
  openChestNow(ChestKind::Treasure);
  ASSERT_TRUE(g.stepUntil([&] { return g.first<chestCard>() != nullptr; }, 60));
  chestCard* card = g.first<chestCard>();
  const rt::InstanceId id = card->id;
  g.step(4);
  g.tapAway();  // frames 5 and 6
  ASSERT_NE(g.t.g.world().find<chestCard>(id), nullptr);
  g.step(11);  // frame 17
  EXPECT_EQ(card->CardFullyOpened, 0);
  EXPECT_EQ(card->CanOpenNextCard, 0);
  g.step();  // frame 18
  EXPECT_EQ(card->CardFullyOpened, 1);
  EXPECT_EQ(card->CardSize, 1);
  EXPECT_EQ(card->CanOpenNextCard, 1);

  const int bubbles = card->TotalBubbles;
  EXPECT_GE(bubbles, 9);
  EXPECT_LE(bubbles, 12);
  std::set<rt::InstanceId> seen;
  for (int i = 0; i < 60; ++i, g.step())
    g.t.g.world().forEach<CardCoinFX>([&](CardCoinFX& b) { seen.insert(b.id); });
  EXPECT_EQ(int(seen.size()), bubbles);
  EXPECT_TRUE(g.stepUntil([&] { return g.count<CardCoinFX>() == 0; }, 600));
}

// The gold card's coin bubbles pass under the card and its captions, and keep clear of the
// count of cards left below the panel and of the floor badges down the left edge.
TEST(ChestCards, CoinBubblesPassUnderTheCardsCaptionsAndClearOfTheOthers) {
  ChestGame g([](Controller& c) { c.curFloors[1] = c.totalFloors[1] = 2; });
  openChestNow(ChestKind::Treasure);
  chestCard* card = g.openCard();
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(card->Kind, ChestCardKind::GoldCard);
  const auto overlaps = [](const rt::Box& a, const rt::Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  int bubblesSeen = 0;
  for (int i = 0; i < 90; ++i, g.step()) {
    const rt::RecordingCanvas& frame = g.t.g.canvas();
    int lastCardCaption = -1;
    std::vector<rt::Box> others;
    for (const auto& t : frame.texts) {
      if (t.text == card->Text1) lastCardCaption = std::max(lastCardCaption, t.seq);
      if (t.text == "3 Cards Left" || t.box.x + t.box.w <= 70) others.push_back(t.box);
    }
    ASSERT_GE(lastCardCaption, 0);
    for (const auto& s : frame.sprites) {
      if (s.spr != spr_coinBubble && !(s.spr == spr_mainCashDraw && s.seq > lastCardCaption)) continue;
      if (s.y < CardCoinFX::targetY + 100) continue;  // the burst of a landing, over the counter
      ++bubblesSeen;
      EXPECT_LT(s.seq, lastCardCaption) << "frame " << i;
      const rt::SpriteInfo& info = rt::sprites().info(s.spr);
      const rt::Box box{s.x - info.xorig * std::fabs(s.xs), s.y - info.yorig * std::fabs(s.ys),
                        info.width * std::fabs(s.xs), info.height * std::fabs(s.ys)};
      for (const rt::Box& o : others)
        EXPECT_FALSE(overlaps(box, o)) << "frame " << i << " at " << s.x << ", " << s.y;
    }
  }
  EXPECT_GT(bubblesSeen, 0);
}

// Skin cards on owned skins: the fragments are kept there as dealt, and the unlock toast
// shows only for the grant that unlocks a skin; the eighth skin ends skin cards.
TEST(ChestCards, ShowTheUnlockOnlyWhenTheSkinIsNewlyUnlocked) {
  struct Case {
    const char* name;
    bool allOwned;
    int toasts;
  };
  for (const Case& k :
       {Case{"every skin owned", true, 0}, Case{"none owned, each a fragment short", false, 1}}) {
    SCOPED_TRACE(k.name);
    ChestGame g([&](Controller& c) {
      c.CanGetSkinsInChests = 1;
      for (int e = 1; e <= 8; ++e) {
        c.HotelSkinUnlocked[size_t(e + 6)] = k.allOwned ? 1 : 0;
        c.HotelSkinFragments[size_t(e)] = k.allOwned ? 5000 : 4999;
      }
    });
    openChestNow(ChestKind::Treasure);
    for (int i = 0; i < 3; ++i) {
      ASSERT_NE(g.openCard(), nullptr);
      g.tapAway();
    }
    chestCard* skin = g.openCard();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->Kind, K::HotelSkinCard);
    const size_t e = size_t(skin->HotelSkinID);
    EXPECT_EQ(Co().HotelSkinFragments[e], (k.allOwned ? 5000 : 4999) + skin->actualHotelSkinsAmount);
    EXPECT_EQ(Co().HotelSkinUnlocked[e + 6], 1);
    EXPECT_EQ(g.count<hotelUnlockedUI>(), k.toasts);
    EXPECT_EQ(Co().CanGetSkinsInChests, k.allOwned ? 0 : 1);
  }
}

// Chest after chest, the eighth event skin's completion ends skin cards: the next chest
// deals a fragment card in the skin card's place.
TEST(ChestCards, TheEighthSkinTurnsTheLastPlaceIntoAFragmentCard) {
  ChestGame g([](Controller& c) {
    c.CanGetSkinsInChests = 1;
    for (int e = 1; e <= 7; ++e) c.HotelSkinUnlocked[size_t(e + 6)] = 1;
    c.HotelSkinFragments[8] = 4990;
  });
  for (int chest = 0; chest < 8 && Co().CanGetSkinsInChests == 1; ++chest) {
    openChestNow(ChestKind::Treasure);
    const std::vector<ChestGame::Dealt> dealt = g.dealAll();
    ASSERT_EQ(dealt.back().kind, K::HotelSkinCard);
    g.step(30);
  }
  ASSERT_EQ(Co().CanGetSkinsInChests, 0);
  EXPECT_EQ(Co().HotelSkinUnlocked[14], 1);
  openChestNow(ChestKind::Treasure);
  const std::vector<ChestGame::Dealt> dealt = g.dealAll();
  ASSERT_EQ(dealt.size(), 4u);
  EXPECT_EQ(dealt.back().kind, K::BoosterFragmentCard);
}

// Many draws with the game's fixed seed: booster kind 10 never comes from a chest, kind 1
// comes 19 times in 99, every other kind 10; a Treasure card's 10 and 22 fragments come
// half as often as 11.
TEST(ChestCards, RollFragmentKindsAndAmountsAsTheTablesSay) {
  ChestGame g;
  chestCard* card = g.t.g.world().create<chestCard>(0, 0, 0);
  constexpr int draws = 40000;
  std::map<int, int> kinds, amounts;
  for (int i = 0; i < draws; ++i) {
    card->rollCardAmounts();
    card->rollBoosterFragment();
    kinds[card->FragmentID] += 1;
    amounts[card->actualBoosterAmount] += 1;
  }
  EXPECT_EQ(kinds.count(10), 0u);
  EXPECT_EQ(kinds.count(0), 0u);
  EXPECT_NEAR(kinds[1] / double(draws), 19.0 / 99, 0.01);
  for (int k = 2; k <= 9; ++k) EXPECT_NEAR(kinds[k] / double(draws), 10.0 / 99, 0.01) << k;
  EXPECT_EQ(amounts.begin()->first, 10);
  EXPECT_EQ(amounts.rbegin()->first, 22);
  EXPECT_NEAR(amounts[10] / double(amounts[11]), 0.5, 0.1);
  EXPECT_NEAR(amounts[22] / double(amounts[21]), 0.5, 0.1);
}

// The end of a chest: over a panel only the panel's focus comes back; on the main screen
// an advert chest counts toward the combo, saved at once, which at 3 opens the combo
// bonus; else two videos watched bring the compound result, and otherwise play comes back
// 21 frames after the last tap.
TEST(ChestRouting, LeadsWhereTheScreenBelowAndTheAdvertsSay) {
  struct Case {
    const char* name;
    bool overBooth, fromAd;
    double combo, videos;
    double comboAfter;
    int congratulations, results;
    bool playBack21;
  };
  const Case cases[] = {
      {"over a panel", true, true, 2, 5, 2, 0, 0, false},
      {"an advert chest reaching 3", false, true, 2, 5, 0, 1, 0, false},
      {"a count of 3 without an advert", false, false, 3, 0, 0, 1, 0, false},
      {"two videos watched", false, false, 0, 2, 0, 0, 1, false},
      {"an advert chest counting 1", false, true, 0, 1, 1, 0, 0, true},
      {"nothing more", false, false, 0, 0, 0, 0, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ChestGame g([&](Controller& c) {
      c.AdCombo = k.combo;
      c.TotalAdsIHaveWatched = k.videos;
    });
    boostBoothTem* booth = k.overBooth ? g.t.g.world().create<boostBoothTem>(0, 0, -35) : nullptr;
    openChestNow(ChestKind::Treasure, k.fromAd);
    for (int i = 0; i < 3; ++i) {
      ASSERT_NE(g.openCard(), nullptr);
      g.tapAway();
    }
    ASSERT_NE(g.openCard(), nullptr);
    g.t.g.press(360, 500);  // the last tap
    g.step();               // the routing, on the frame after
    EXPECT_EQ(g.count<ChestOpening>(), 0);
    EXPECT_EQ(Co().AdCombo, k.comboAfter);
    EXPECT_EQ(fileEntries(g.t.g.saveFileText())["AdCombo"], realText(k.comboAfter));  // saved at once
    EXPECT_EQ(g.count<congratulationsTem>(), k.congratulations);
    EXPECT_EQ(g.count<chestResultManage>(), k.results);
    if (booth) {
      EXPECT_EQ(booth->State, Focus::Wait);
    }
    const Vegas& screen = g.t.screen();
    g.step(19);
    if (k.playBack21) {
      EXPECT_EQ(screen.State, Focus::Busy);
      g.step();
      EXPECT_EQ(screen.State, Focus::Wait);
    }
    if (k.congratulations == 1) {
      // The combo bonus is a Treasure chest of its own, not an advert's, opened by the
      // popup's one button.
      ASSERT_TRUE(g.stepUntil([&] { return g.first<bonusAdButton>() != nullptr; }, 30));
      g.t.g.tap(bonusAdButton::placeX, bonusAdButton::placeY);
      g.step(3);
      const SoloChestOpening* bonus = g.first<SoloChestOpening>();
      ASSERT_NE(bonus, nullptr);
      EXPECT_EQ(bonus->ChestType, ChestKind::Treasure);
      EXPECT_EQ(bonus->SendFromAd, 0);
    }
    if (k.results == 1) {
      // Its close comes 47 frames in and hands play back 60 frames after the tap.
      ASSERT_TRUE(g.stepUntil([&] { return g.first<X_Button2>() != nullptr; }, 50));
      g.t.g.tap(g.first<X_Button2>()->x, g.first<X_Button2>()->y);
      EXPECT_EQ(g.count<chestResultManage>(), 0);
      EXPECT_TRUE(g.stepUntil([&] { return screen.State == Focus::Wait; }, 70));
    }
  }
}

// While the gold credit card is offered, a tap on its banner opens the offer and keeps the
// card; the offer's close gives the chest its taps back 25 frames later; once the card is
// owned the same tap deals the next card.
TEST(ChestCards, TheBannerTapOpensTheGoldCardOfferUntilTheCardIsOwned) {
  ChestGame g([](Controller& c) { c.GoldCreditCardUnlocked = 1; });
  openChestNow(ChestKind::Treasure);
  chestCard* card = g.openCard();
  ASSERT_NE(card, nullptr);
  ChestOpening* opening = g.first<ChestOpening>();
  EXPECT_EQ(opening->GoldCreditCardBonusCardsAd, 1);
  const rt::InstanceId id = card->id;

  g.t.g.tap(360, 1000);
  ASSERT_NE(g.t.g.world().find<chestCard>(id), nullptr);
  EXPECT_EQ(opening->State, Focus::Busy);
  CreditCardPopUp* offer = g.first<CreditCardPopUp>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->placeID, GoldCardPlace::ChestOpen);
  g.tapAway();  // the offer is up: the card takes no tap
  EXPECT_NE(g.t.g.world().find<chestCard>(id), nullptr);

  g.step(2);
  g.t.g.tap(650, 170);  // the offer's close button
  EXPECT_EQ(g.count<CreditCardPopUp>(), 0);
  g.step(24);
  EXPECT_EQ(opening->State, Focus::Busy);
  g.step();
  EXPECT_EQ(opening->State, Focus::Wait);
  EXPECT_FALSE(g.t.screen().armed(Vegas::resumeMainScreen));

  Co().GoldCreditCardOn = 1;  // bought
  g.t.g.tap(360, 1000);
  EXPECT_EQ(g.t.g.world().find<chestCard>(id), nullptr);
  EXPECT_EQ(g.count<CreditCardPopUp>(), 0);
  ASSERT_NE(g.openCard(), nullptr);
  EXPECT_EQ(g.first<chestCard>()->idd, 2);
}

}  // namespace
