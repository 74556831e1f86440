// Hand-laid tables: kept as they are laid out.
// clang-format off
#include <algorithm>
#include <cstdio>

#include "shop/packs/pack_id.h"

namespace {

using enum PackId;

// The price is only for show, while euros is the whole amount booked: GemPack1 shows 2.99 and
// counts 3. The number is the slot in TotalIAPsBought, not the PackId: StarterPack is 11 as an id
// but books in slot 5. Slots must stay distinct, or two packs would share one count. Product and
// spend names are lookup keys matched character for character, so they are kept exactly as
// spelled.
constexpr PackRow rows[] = {
//   pack            product              name                 price   spend name        euros  no  app event                   path
    {GemPack1,       "gems_pack_1",       "Gem Pack I",         2.99, "Gems1",            3,   1, "Bought Gem Pack I",        "I"},
    {GemPack2,       "gems_pack_2",       "Gem Pack II",        6.99, "Gems2",            7,   2, "Bought Gem Pack II",       "II"},
    {GemPack3,       "gems_pack_3",       "Gem Pack III",      14.99, "Gems3",           15,   3, "Bought Gem Pack III",      "III"},
    {GemPack4,       "gems_pack_4",       "Gem Pack IV",       24.99, "Gems4",           25,   4, "Bought Gem Pack IV",       "IV"},
    {StarterPack,    "starter_pack",      "Starter Pack",       5.99, "StartePack",       6,   5, "Bought Starter Pack",      "V"},
    {InfernoOffer,   "inferno_offer",     "Inferno Offer",      2.99, "InfernoOffer",     3,   6, "Bought Inferno Offer",     "VI"},
    {PiggyNormalKey, "piggy_key",         "Piggy Bank Key",     3.99, "PiggyBank1",       4,   8, "Bought Piggy Normal",      "VII"},
    {PiggyGoldKey,   "piggy_gold_key",    "Gold Piggy Key",     6.99, "PiggyBank2",       7,   9, "Bought Piggy Gold",        "VIII"},
    {GoldCreditCard, "gold_credit_card",  "Gold Credit Card",   4.99, "GoldCard",         5,  10, "Gold Credit Card Bought",  "X"},
    {MultiplierPack, "multiplier_pack",   "Multiplier Pack",    7.99, "Multiplierx27",    8,  11, "Bought Multiplier Pack",   "XI"},
    {TimeTravelPack, "time_travel_pack",  "Time Travel Pack",  14.99, "Multiplierx99",   15,  12, "Bought TimeTravel Pack",   "XII"},
    {GigaPack,       "giga_pack",         "Giga Pack",         49.99, "Multiplierx501",  50,  13, "Bought Giga Pack",         "XIII"},
    {MegaPack,       "mega_pack",         "Mega Pack",         99.99, "Multiplierx999", 100,  14, "Bought Mega Pack",         "XIV"},
    {FireSale,       "fire_sale",         "Fire Sale",          0.99, "FireSale1",        1,  15, "Bought FireSale1",         "XV"},
};

// Returns the first match, so ids, products and spend names must each be unique; a repeated one
// would hide the later row.
template <class Match>
const PackRow* findRow(Match match) {
  const auto it = std::ranges::find_if(rows, match);
  return it == std::end(rows) ? nullptr : &*it;
}

}  // namespace

std::span<const PackRow> packRows() { return rows; }

// buyPack and grantPack both start here, one for the product to ask for, the other for the
// booking.
const PackRow* packRow(PackId id) {
  return findRow([id](const PackRow& r) { return r.id == id; });
}

// Leads from the store's answer back to the pack. The string_view makes this compare text, not
// pointers; without a match grantPaid leaves the purchase open.
const PackRow* packForProduct(std::string_view productId) {
  return findRow([productId](const PackRow& r) { return productId == r.productId; });
}

const PackRow* packBySpendName(std::string_view spendName) {
  return findRow([spendName](const PackRow& r) { return spendName == r.SpendPackName; });
}

std::string packPriceText(PackId id) {
  const PackRow* r = packRow(id);
  if (!r) return "";
  char buf[32];
  // Two decimals are always written, so 5.99 gives "€5.99". The longest price in the table, 99.99,
  // fits the buffer with ample room, and snprintf would cut a longer text short instead of
  // overrunning it.
  std::snprintf(buf, sizeof buf, "\u20ac%.2f", r->euroPrice);
  return buf;
}
