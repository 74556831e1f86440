// The shop's scrolling cards: dragged and flicked together as one list, each held within its
// own limits; a flick runs out at 0.09 or stops at a held finger, and waits while a window
// over the shop holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "journey/daily_rewards/daily_rewards_draw.h"
#include "shop/chests/free_treasure_chest.h"
#include "shop/chests/shop_chest_cards.h"
#include "shop/offers/most_popular_sale.h"
#include "shop/window/daily_rewards_shop_icon.h"
#include "shop_window_game.h"

namespace {

// Every sales card built: the column scrolls 1275 points.
void allSalesCards(Controller& c) {
  // A spend of 20 is enough for the mega pack: the EveryCard case lists it with these settings,
  // while 19.5 leaves it out.
  c.GoldCreditCardUnlocked = 1;
  c.InfernoOfferOn = 1;
  c.TotalEURSpend = 20;
}

// Drags the finger from y0 to y1 in equal moves, one a frame; the first move only starts
// the drag. With hold, the finger rests a frame before it is lifted, so nothing flicks.
// The finger is lifted at the next frame.
void dragList(ShopWindowGame& s, double y0, double y1, int moves, bool hold = true) {
  // Each move is followed by one frame, so the list sees them one at a time. The first move is
  // spent on starting the drag, so the cards travel one move less than the finger: 900 to 600 in
  // 10 moves of 30 shifts them 9 * 30 = 270 points.
  s.t.g.press(360, y0);
  for (int i = 1; i <= moves; ++i) {
    s.t.g.world().fingerMove(360, y0 + (y1 - y0) * i / moves);
    s.t.g.step();
  }
  if (hold) s.t.g.step();
  s.t.g.world().fingerUp(360, y1);
}

// Positions come out in the order of the given cards, so a later comparison must use the same
// vector.
std::vector<double> ys(const std::vector<MostPopularSale*>& cards) {
  std::vector<double> out;
  for (const MostPopularSale* c : cards) out.push_back(c->y);
  return out;
}

// Every card moved by the same distance from where it was.
void expectMovedBy(const std::vector<MostPopularSale*>& cards, const std::vector<double>& from, double by) {
  // Matches by index, so from must hold a position for each card. The tolerance absorbs rounding
  // gathered over many small moves.
  for (size_t i = 0; i < cards.size(); ++i) EXPECT_NEAR(cards[i]->y - from[i], by, 1e-9) << "card " << i;
}

struct SlotCase {
  const char* name;
  std::function<void(Controller&)> setup;
  std::vector<SalesCardId> fromTheTop;
  double run;  // how far the column scrolls
};
// GoogleTest finds this overload by argument type and names the case in its messages instead of
// dumping its bytes.
void PrintTo(const SlotCase& k, std::ostream* os) { *os << k.name; }

class SalesColumn : public testing::TestWithParam<SlotCase> {};

TEST_P(SalesColumn, TakesTheSlotsWithoutGapsAndScrollsAsFarAsItIsLong) {
  const SlotCase& k = GetParam();
  ShopWindowGame s(k.setup);
  s.open();
  std::vector<MostPopularSale*> cards = s.all<MostPopularSale>();
  ASSERT_EQ(cards.size(), k.fromTheTop.size());
  // Screen order is what the case lists, whatever order the world hands the cards out in.
  std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->y < b->y; });
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cards[i]->idd, k.fromTheTop[i]);
    // With six cards the slots run 522, 867, 1212 and on to 522 + 345 * 5 = 2247; a missing card
    // must leave no empty slot.
    EXPECT_EQ(cards[i]->y, 522 + 345 * double(i));
    // A freshly placed card rests at its upper value of y, so the column can at first move only
    // upward, toward ylimitS. The distance between the two limits has to be equal on all the
    // cards, or some would stop before others.
    EXPECT_EQ(cards[i]->ylimit, cards[i]->y);
    EXPECT_EQ(cards[i]->ylimit - cards[i]->ylimitS, k.run);
  }
}

using enum SalesCardId;
// The run depends on which cards are built and not just on how many: the last two cases both have
// four cards, yet one scrolls 655 and the other 620.
INSTANTIATE_TEST_SUITE_P(Shop, SalesColumn,
                         testing::Values(SlotCase{"EveryCard",
                                                  allSalesCards,
                                                  {goldCreditCard, infernoOffer, multiplierPack,
                                                   timeTravelPack, gigaPack, megaPack},
                                                  1275},
                                         SlotCase{"NoGoldCardNoInfernoWithTheMegaPack",
                                                  [](Controller& c) {
                                                    c.InfernoOfferOn = 0;
                                                    c.TotalEURSpend = 21;
                                                  },
                                                  {multiplierPack, timeTravelPack, gigaPack, megaPack},
                                                  655},
                                         SlotCase{"TheMegaPackWaitsFor20Euros",
                                                  [](Controller& c) { c.TotalEURSpend = 19.5; },
                                                  {infernoOffer, multiplierPack, timeTravelPack, gigaPack},
                                                  620}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShopScroll, ADragMovesEveryCardAsOneAndNoneLeavesItsLimits) {
  ShopWindowGame s(allSalesCards);
  s.open();
  const std::vector<MostPopularSale*> cards = s.all<MostPopularSale>();
  const std::vector<double> top = ys(cards);
  dragList(s, 900, 600, 10);  // the first move of 30 starts the drag
  // The lift takes effect in this frame. The finger had rested before it, so no speed is left
  // over.
  s.t.g.step();
  expectMovedBy(cards, top, -270);
  for (const MostPopularSale* c : cards) EXPECT_EQ(c->flickVelY, 0);

  // One drag of 1000 in 10 moves shifts the cards by 900, short of the 1005 that remain after the
  // first 270. Two are needed to press the column against its limit, and two more to bring it back
  // over the full 1275.
  dragList(s, 1100, 100, 10);
  dragList(s, 1100, 100, 10);
  for (const MostPopularSale* c : cards) EXPECT_EQ(c->y, c->ylimitS);
  dragList(s, 100, 1100, 10);
  dragList(s, 100, 1100, 10);
  expectMovedBy(cards, top, 0);
}

struct FlickCase {
  const char* name;
  double velocity;
  double distance;  // sum of (v - 0.09 k) / 5 while the speed is above 0.09
};
void PrintTo(const FlickCase& k, std::ostream* os) { *os << k.name; }

class ShopFlick : public testing::TestWithParam<FlickCase> {};

TEST_P(ShopFlick, RunsOutAtTheFirstFrameItsSpeedIsAt0_09OrBelow) {
  const double v = GetParam().velocity;
  ShopWindowGame s(allSalesCards);
  s.open();
  const std::vector<MostPopularSale*> cards = s.all<MostPopularSale>();
  // The run is 1275, so this leaves 700 points below and 575 above. The longest case needs 9 * 20
  // = 180 for the drag and about 446 for the flick, so no limit cuts a distance short.
  for (MostPopularSale* c : cards) c->y = c->ylimit - 700;  // room both ways
  // Ten moves of v points, lifted without a rest, give a flick whose starting speed is v.
  dragList(s, 640, 640 + 10 * v, 10, false);
  // Read before the frame that handles the lift, so the measured distance includes the flick's
  // first step of v / 5.
  const std::vector<double> released = ys(cards);
  s.t.g.step();
  // The speed loses 0.09 toward zero, whichever way the list is moving.
  EXPECT_DOUBLE_EQ(cards[0]->flickVelY, v - 0.09 * (v > 0 ? 1 : -1));
  int frames = 0;
  // The frame cap ends the loop if the flick fails to stop; the speed of 20 needs about 222
  // frames. The check after the loop then reports it.
  while (cards[0]->flickVelY != 0 && frames < 2000) {
    const double before = std::fabs(cards[0]->flickVelY);
    s.t.g.step();
    ++frames;
    if (cards[0]->flickVelY == 0) {
      EXPECT_LE(before, 0.09 + 1e-9) << "stopped early";
    }
  }
  EXPECT_EQ(cards[0]->flickVelY, 0);
  expectMovedBy(cards, released, cards[0]->y - released[0]);
  // For 9 the repeated subtraction arrives at about 0.09 itself, so rounding decides whether one
  // more step of 0.09 / 5 = 0.018 is made. The tolerance of 0.02 accepts both.
  EXPECT_NEAR(cards[0]->y - released[0], GetParam().distance, 0.02);
  for (const MostPopularSale* c : cards) EXPECT_EQ(c->flickVelY, 0);
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopFlick,
                         testing::Values(FlickCase{"nine", 9, 90.9}, FlickCase{"twenty", 20, 446.442},
                                         FlickCase{"minusFifteen", -15, -251.49}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShopFlick, StopsAtOnceUnderAHeldFingerAndRunsOutAgainstALimit) {
  ShopWindowGame s(allSalesCards);
  s.open();
  const std::vector<MostPopularSale*> cards = s.all<MostPopularSale>();
  dragList(s, 700, 400, 5, false);  // 60 a frame upward: a flick of about 4000 points
  // The drag has moved the cards 240 points and these 11 frames add about 131, so the column is
  // still far from its limit and it is the finger that stops it.
  s.t.g.step(11);
  ASSERT_NE(cards[0]->flickVelY, 0);
  s.t.g.press(100, 900);
  const std::vector<double> held = ys(cards);
  for (const MostPopularSale* c : cards) EXPECT_EQ(c->flickVelY, 0);
  s.t.g.step(5);
  expectMovedBy(cards, held, 0);
  s.t.g.release(100, 900);

  // The flick would carry much farther than the room left, so it must end at the limit. The 60
  // extra frames show that the cards neither pass it nor spring back.
  dragList(s, 700, 400, 5, false);
  ASSERT_TRUE(s.t.stepUntil([&] { return cards[0]->y == cards[0]->ylimitS; }, 300));
  s.t.g.step(60);
  for (const MostPopularSale* c : cards) EXPECT_EQ(c->y, c->ylimitS);
}

TEST(ShopFlick, WaitsWhileAWindowOverTheShopHoldsIt) {
  ShopWindowGame s([](Controller& c) {
    allSalesCards(c);
    c.DailyRewardsUnlocked = 1;
  });
  s.open();
  const std::vector<MostPopularSale*> cards = s.all<MostPopularSale>();
  dragList(s, 700, 650, 5, false);  // 10 a frame
  s.t.g.step();
  const DailyRewardsShopIcon& icon = *s.first<DailyRewardsShopIcon>();
  s.t.g.tap(icon.x, icon.y);  // the daily-reward panel holds the shop
  ASSERT_EQ(s.shop()->State, Focus::Busy);
  // Taken after the tap, so whatever the list moved up to the moment it was held is not counted.
  const std::vector<double> held = ys(cards);
  const double v = cards[0]->flickVelY;
  ASSERT_NE(v, 0);
  s.t.g.step(20);
  dragList(s, 900, 400, 10);
  s.t.g.step();
  expectMovedBy(cards, held, 0);
  // The speed is compared exactly: a held flick does not slow down, and a press that would stop it
  // in an open shop leaves it alone.
  EXPECT_EQ(cards[0]->flickVelY, v) << "neither a hold nor a drag reaches the held shop";

  s.t.g.tap(DailyRewardsDraw::closeX, DailyRewardsDraw::closeY);
  s.t.g.step(19);
  expectMovedBy(cards, held, 0);
  s.t.g.step();  // the shop is given back and the flick goes on
  ASSERT_EQ(s.shop()->State, Focus::Wait);
  // The flick was upward, hence the minus sign. One step of a fifth of the kept speed shows that
  // it resumes in the very frame that frees the shop.
  expectMovedBy(cards, held, -std::fabs(v) / 5);
}

struct ChestTabCase {
  const char* name;
  double unlocked, owned;
  bool banner;
  double freeChestY, run;
};
void PrintTo(const ChestTabCase& k, std::ostream* os) { *os << k.name; }

class ChestTabLayout : public testing::TestWithParam<ChestTabCase> {};

TEST_P(ChestTabLayout, TheGoldCardBannerTakesTheTopWhileOnOffer) {
  const ChestTabCase& k = GetParam();
  ShopWindowGame s([&](Controller& c) {
    c.GoldCreditCardUnlocked = k.unlocked;
    c.GoldCreditCardOn = k.owned;
  });
  s.open();
  s.tapTab(ShopTab::chests);
  ASSERT_EQ(s.count<GoldCard_ChestAD>(), k.banner ? 1 : 0);
  if (k.banner) {
    // The banner's own run is 390 - 45 = 345, equal to that of the cards below it, so they scroll
    // together.
    const GoldCard_ChestAD& b = *s.first<GoldCard_ChestAD>();
    EXPECT_EQ(b.y, 390);
    EXPECT_EQ(b.ylimitS, 45);
  }
  const FreeTreasureChest& free = *s.first<FreeTreasureChest>();
  EXPECT_EQ(free.y, k.freeChestY);
  EXPECT_EQ(free.ylimit - free.ylimitS, k.run);
  for (const chestBuyButton* slot : s.all<chestBuyButton>()) {
    // Slots up to idd 2 form the upper row. Both rows shift with the free chest: with the banner
    // it sits at 589, 100 lower, so the rows go to 1024 and 1397.
    EXPECT_EQ(slot->y, (slot->idd <= 2 ? 924 : 1297) + k.freeChestY - 489);
    EXPECT_EQ(slot->ylimit - slot->ylimitS, k.run);
  }
}

// The banner needs the card unlocked and not yet owned. The run follows the unlocking alone: once
// the card is owned the chests are back at 489, but the run stays 345.
INSTANTIATE_TEST_SUITE_P(Shop, ChestTabLayout,
                         testing::Values(ChestTabCase{"GoldCardLocked", 0, 0, false, 489, 245},
                                         ChestTabCase{"GoldCardOnOffer", 1, 0, true, 589, 345},
                                         ChestTabCase{"GoldCardOwned", 1, 1, false, 489, 345}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
