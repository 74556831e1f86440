// Long runs of a full tower: half an hour of busy floors with nothing piling up, and thirty
// ascensions of every floor with the income still finite and growing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <regex>
#include <string>

#include "climber.h"
#include "state/amount_text.h"
#include "tower/guests/coin.h"
#include "tower/guests/money_message.h"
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

namespace {

bool readsFinite(const std::string& text) {
  return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}

bool everyTextFinite(const GameHarness& g) {
  for (const std::string& s : g.drawnTexts())
    if (!readsFinite(s)) return false;
  return true;
}

}  // namespace

// Each climb to the cap multiplies a floor's star factor by about 3 x 10^31; thirty of them
// on every floor take amounts far past the range of a double and past the last suffix.
TEST(TowerSoak, ThirtyAscensionsOfEveryFloorPayShowAndSaveFiniteGrowingAmounts) {
  constexpr int h = climb::h, top = 7, ascensions = 30;
  PanelGame p([](Controller& c) {
    TowerGame::openFloors(c, top);
    climb::deepPockets(c);
  });
  Controller& c = p.c();
  playControll& flow = p.t.flow();
  auto goldPerMinute = [&] {
    flow.refreshGoldPerMinute();
    return TieredAmount{flow.GoldMin, flow.GoldMinMonada};
  };
  double lastGold = climb::magnitude(goldPerMinute());
  for (int f = 0; f <= top; ++f) {
    p.open(f);
    // The first ascension trades a high floor's default fee for 1100; from then on each
    // one pays more than the last.
    double lastPay = -std::numeric_limits<double>::infinity();
    for (int i = 1; i <= ascensions; ++i) {
      climb::toTheCap(p, f);
      climb::ascend(p, f);
      const TieredAmount pay = floorPayment(f);
      ASSERT_TRUE(std::isfinite(pay.value) && std::isfinite(c.FeeMultiplier[f]))
          << "floor " << f << " ascension " << i;
      ASSERT_GT(climb::magnitude(pay), lastPay) << "floor " << f << " ascension " << i;
      lastPay = climb::magnitude(pay);
    }
    EXPECT_EQ(c.FloorAscesionLevel[h][f], ascensions + 1);
    // The panel shows the floor's revenue.
    const TieredAmount pay = floorPayment(f);
    EXPECT_TRUE(p.drew(tieredText(pay.value, pay.tier))) << "floor " << f;
    EXPECT_TRUE(everyTextFinite(p.t.g)) << "floor " << f;
    // Every floor's ascensions raise the gold per minute, whichever floor earns the most.
    const TieredAmount gold = goldPerMinute();
    ASSERT_TRUE(std::isfinite(gold.value)) << "floor " << f;
    EXPECT_GT(climb::magnitude(gold), lastGold) << "floor " << f;
    lastGold = climb::magnitude(gold);
    climb::closePanel(p);
  }

  // Guests keep paying: the cash grows, and every "+" over a guest and the cash text read as
  // numbers.
  const double cashBefore = climb::magnitude(p.money());
  const double servedBefore = c.TotalCustomersServed;
  bool sawPayment = false, allFinite = true;
  for (int i = 0; i < 3600; ++i) {
    p.t.g.step();
    for (const std::string& s : p.t.g.drawnTexts()) {
      sawPayment |= s.size() > 1 && s[0] == '+';
      allFinite &= readsFinite(s);
    }
  }
  EXPECT_GT(c.TotalCustomersServed, servedBefore);
  EXPECT_GT(climb::magnitude(p.money()), cashBefore);
  EXPECT_GT(c.MoneyMonada, 211) << "past the last suffix";
  EXPECT_TRUE(sawPayment);
  EXPECT_TRUE(allFinite);
  EXPECT_EQ(p.t.screen().rewardText, tieredText(c.Money, c.MoneyMonada));

  // The save keeps every factor in normal form beside its tier, and the cash.
  ASSERT_TRUE(c.Saving());
  const std::string save = p.t.g.saveFileText();
  EXPECT_TRUE(readsFinite(save));
  auto saved = [&](const std::string& key) {
    std::smatch m;
    return std::regex_search(save, m, std::regex("\n" + key + "=([^\n]*)")) ? std::stod(m[1].str())
                                                                            : std::nan("");
  };
  for (int f = 0; f <= top; ++f) {
    const std::string n = std::to_string(f);
    EXPECT_EQ(saved("FeeMultiplier" + n), c.FeeMultiplier[f]) << f;
    EXPECT_LT(saved("FeeMultiplier" + n), 1000) << f;
    EXPECT_EQ(saved("FeeMultiplierMonada" + n), c.FeeMultiplierMonada[f]) << f;
    EXPECT_GT(saved("FeeMultiplierMonada" + n), 300) << f;
  }
  EXPECT_EQ(saved("Money"), c.Money);
  EXPECT_EQ(saved("MoneyMonada"), c.MoneyMonada);
}
