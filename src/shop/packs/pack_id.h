#pragma once
// The packs the game sells for real money: their numbers, the store's product for each,
// the name and price a buy button shows, and how a delivery is booked.
#include <span>
#include <string>
#include <string_view>

enum class PackId : int {
  none = 0,
  GemPack1 = 1,
  GemPack2,
  GemPack3,
  GemPack4,
  StarterPack = 11,
  InfernoOffer = 12,
  PiggyNormalKey = 20,
  PiggyGoldKey = 21,
  MultiplierPack = 33,
  TimeTravelPack = 34,
  GoldCreditCard = 35,
  GigaPack = 36,
  MegaPack = 37,
  FireSale = 38
};

struct PackRow {
  PackId id;
  const char* productId;    // the store's product
  const char* displayName;  // what the store's confirmation calls it
  double euroPrice;         // the price a buy button shows
  // The booking of a delivery (scr_totalEUROSpend): the euros counted and the slot of
  // TotalIAPsBought, under the pack's SpendPackName.
  const char* SpendPackName;
  double euros;
  int number;
  const char* appEvent;  // the app event of a delivery
  const char* path;      // the "GOTYA" path numeral
};

std::span<const PackRow> packRows();
const PackRow* packRow(PackId id);  // nullptr for a number outside the table
const PackRow* packForProduct(std::string_view productId);
const PackRow* packBySpendName(std::string_view spendName);

// The price on a buy button, e.g. "€2.99"; "" outside the table.
std::string packPriceText(PackId id);
