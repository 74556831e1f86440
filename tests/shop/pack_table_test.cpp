// The pack table: every pack asks the store for a product of its own, shows its price, and
// a number outside the table asks for nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "harness/game_harness.h"
#include "shop/packs/buy_pack.h"

namespace {

TEST(PackTable, EveryPackAsksTheStoreForItsOwnProduct) {
  GameHarness g;
  g.bootToPlay();
  std::set<std::string> products, spendNames;
  for (const PackRow& r : packRows()) {
    SCOPED_TRACE(r.displayName);
    buyPack(r.id);
    ASSERT_FALSE(g.purchases().requests.empty());
    EXPECT_EQ(g.purchases().requests.back(), r.productId);
    EXPECT_EQ(packForProduct(r.productId), &r);
    EXPECT_EQ(packBySpendName(r.SpendPackName), &r);
    products.insert(r.productId);
    spendNames.insert(r.SpendPackName);
  }
  EXPECT_EQ(products.size(), packRows().size());
  EXPECT_EQ(spendNames.size(), packRows().size());
}

TEST(PackTable, ANumberOutsideTheTableAsksForNothing) {
  GameHarness g;
  g.bootToPlay();
  for (int n : {0, 5, 7, 13, 39}) buyPack(static_cast<PackId>(n));
  EXPECT_TRUE(g.purchases().requests.empty());
  EXPECT_EQ(packPriceText(static_cast<PackId>(7)), "");
}

TEST(PackTable, PriceTextsShowEurosAndCents) {
  EXPECT_EQ(packPriceText(PackId::GemPack1), "\u20ac2.99");
  EXPECT_EQ(packPriceText(PackId::MegaPack), "\u20ac99.99");
  EXPECT_EQ(packPriceText(PackId::FireSale), "\u20ac0.99");
}

}  // namespace
