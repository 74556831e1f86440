// Half an hour of a full, busy tower: guests come and go and nothing piles up.
#include <gtest/gtest.h>

#include "tower/coin.h"
#include "tower/money_message.h"
#include "tower_game.h"

TEST(TowerSoak, ThirtyMinutesOfEightBusyFloorsKeepTheInstancesBounded) {
  TowerGame t;
  t.start([](Controller& c) {
    TowerGame::openFloors(c, 7);
    for (int f = 0; f <= 7; ++f) c.TotalSpot[1][f] = 2;
    c.CustomerFrequency[1] = 0.1;  // a guest every 100 frames
  });
  const int atStart = t.g.world().instanceCount();
  int most = 0, mostGuests = 0, mostCoins = 0;
  for (int i = 0; i < 108000; ++i) {
    t.g.step();
    most = std::max(most, t.g.world().instanceCount());
    if (i % 60 == 0) {
      mostGuests = std::max(mostGuests, t.g.world().count<Customer>());
      mostCoins = std::max(mostCoins, t.g.world().count<Coin>());
    }
  }
  EXPECT_GT(Co().TotalCustomersServed, 1000);
  EXPECT_LE(mostCoins, 9);
  EXPECT_LE(mostGuests, 120);
  EXPECT_LE(most, atStart + 150);
}
