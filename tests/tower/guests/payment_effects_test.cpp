// What the player sees of a payment: the "+" amount rising over the guest and the coins
// flying to the money box.
#include <gtest/gtest.h>

#include <cmath>

#include "tower/guests/coin.h"
#include "tower/guests/money_message.h"
#include "tower/hud/gold_draw.h"
#include "tower/tower_game.h"

namespace {

Customer* waitForSeatedGuest(TowerGame& t) {
  Customer* seated = nullptr;
  t.stepUntil(
      [&] {
        for (Customer* c : t.guests())
          if (c->GetingServed == 1 && c->LoadTimer < Co().FloorLoadingBarMax[0]) seated = c;
        return seated != nullptr;
      },
      2000);
  return seated;
}

// Ends the service of a seated guest at its next tick.
bool payNow(TowerGame& t, Customer& seated) {
  seated.LoadTimer = Co().FloorLoadingBarMax[0];
  const double served = Co().TotalCustomersServed;
  return t.stepUntil([&] { return Co().TotalCustomersServed > served; }, 3);
}

Customer* payNext(TowerGame& t) {
  Customer* seated = waitForSeatedGuest(t);
  return seated && payNow(t, *seated) ? seated : nullptr;
}

int drawnCount(const GameHarness& g, const std::string& text) {
  int n = 0;
  for (const std::string& s : g.drawnTexts()) n += s == text;
  return n;
}

}  // namespace

TEST(PaymentEffects, TheAmountRisesOverTheGuestForHalfASecond) {
  TowerGame t;
  t.start();
  ASSERT_NE(payNext(t), nullptr);
  const moneyMessage* msg = t.g.world().first<moneyMessage>();
  ASSERT_NE(msg, nullptr);
  const rt::InstanceId id = msg->id;
  const double startY = msg->y;
  double lastY = startY;
  int shown = 0, alive = 0;
  for (int i = 0; i < 40; ++i) {
    t.g.step();
    shown += drawnCount(t.g, "+5") > 0;  // the outline draws it several times
    if (const auto* m = t.g.world().find<moneyMessage>(id)) {
      lastY = m->y;
      ++alive;
    }
  }
  EXPECT_EQ(shown, 30);
  EXPECT_EQ(alive, 31);  // gone 32 frames after its creation
  EXPECT_NEAR(startY - lastY, 34, 1);
}

TEST(PaymentEffects, ThreeCoinsFlyHomePerPaymentWhileFewerThanSevenAreInFlight) {
  TowerGame t;
  t.start([](Controller& c) { c.Aud = 1; });
  Vegas& v = t.screen();
  Customer* first = waitForSeatedGuest(t);
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 3; ++i) t.g.world().create<Coin>(360, 900, -27);  // any origin counts
  ASSERT_TRUE(payNow(t, *first));
  EXPECT_EQ(t.g.world().count<Coin>(), 6);

  Customer* second = waitForSeatedGuest(t);
  ASSERT_NE(second, nullptr);
  while (t.g.world().count<Coin>() < 7) t.g.world().create<Coin>(360, 900, -27);
  ASSERT_TRUE(payNow(t, *second));
  EXPECT_EQ(t.g.world().count<Coin>(), 7);  // paid all the same, but no more coins
  EXPECT_EQ(t.g.world().count<moneyMessage>(), 1);

  double biggest = 1;
  ASSERT_TRUE(t.stepUntil(
      [&] {
        biggest = std::max(biggest, v.CashSize);
        return t.g.world().count<Coin>() == 0;
      },
      600));
  EXPECT_GT(biggest, 1);
  EXPECT_GE(t.g.world().first<GoldDraw>()->candyCoinPitch, 2);  // a step up per coin of a stream
  t.g.step(100);
  EXPECT_EQ(v.CashSize, 1);
  EXPECT_EQ(t.g.world().first<GoldDraw>()->candyCoinPitch, 1);
}
