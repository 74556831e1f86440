// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "tower/common/held_index.h"
#include "tower/floor_panel/floor_product.h"

#include <algorithm>

namespace {
// One row per floor and one column per product step, as floorProductIndex counts them. A name is
// split over two lines, the second empty when one is enough. Some rows repeat their last name, so
// steps 8 and 9 read the same there.
constexpr FloorProduct products[8][10] = {
    {{"Frappe", "Coffee"}, {"Cappuccino", ""}, {"Iced", "Coffee"}, {"Latte", ""}, {"Latte", "Macchiato"},
     {"Doppio", ""}, {"Caffe", "Americano"}, {"Espresso", "Romano"}, {"Turkish", "Coffee"}, {"Vienna", ""}},
    {{"Sandwich", ""}, {"Spaghetti", ""}, {"Chicken", ""}, {"Burger", ""}, {"Pizza", ""}, {"Taco", ""},
     {"Fish", ""}, {"Crab", ""}, {"Lobster", ""}, {"Lobster", ""}},
    {{"Short Socks", ""}, {"Basic", "Footwear"}, {"T-Shirt", ""}, {"Swimwear", ""}, {"Jeans", ""},
     {"Jacket", ""}, {"Sports", "Jacket"}, {"Leather", "Jacket"}, {"Running", "Shoes"}, {"Flying", "Shoes"}},
    {{"Small", "Dumbbells"}, {"Yoga Mat", ""}, {"Rowing", "Machine"}, {"Elliptical", "Trainer"},
     {"Treadmill", ""}, {"Bench Press", ""}, {"Abs", ""}, {"Boxing", ""}, {"1-Ton", "Dumbbell"},
     {"1-Ton", "Dumbbell"}},
    {{"Microwave", ""}, {"Advanced", "Microwave"}, {"Vacuum", "Cleaner"}, {"Washing", "Machine"},
     {"Old TV", ""}, {"Full HD TV", ""}, {"Simple", "Fridge"}, {"Advanced", "Fridge"}, {"High-Tech", "Oven"},
     {"High-Tech", "Oven"}},
    {{"Rock", ""}, {"Blue", "Pendant"}, {"Gold Rings", ""}, {"Platinum", "Ring"}, {"Gold Watch", ""},
     {"Diamond", "Earrings"}, {"Diamond", "Ring"}, {"Gold", "Pendant"}, {"Diamond", "Bracelet"},
     {"Elemental", "Ring"}},
    {{"Beer", ""}, {"Red Wine", ""}, {"White Wine", ""}, {"Champagne", ""}, {"Cognac", ""}, {"Tequila", ""},
     {"Vodka", ""}, {"Whiskey", ""}, {"Rum", ""}, {"Rum", ""}},
    {{"Chips", ""}, {"Dice", ""}, {"Cigar", ""}, {"Pool Table", ""}, {"Red Carpet", ""}, {"Slot", "Machine"},
     {"Blackjack", ""}, {"Roulette", ""}, {"Poker", ""}, {"Poker", ""}},
};
// In the same floor order as the rows of products; the two must be changed together.
constexpr const char* businesses[8] = {"Coffee", "Food", "Clothing", "Gym", "Electronics", "Jewelry", "Club",
                                       "Casino"};
// Floor -1 reads row 0 and floor 12 reads row 7, so a wrong number cannot leave the tables.
int heldFloor(int f) { return std::clamp(f, 0, 7); }
}  // namespace

// Turns tier and stars into a column 0..9: the first tier uses 0..5, the second 6..9, and later
// ones stay at 9.
int floorProductIndex(double tier, double stars) {
  // A damaged star count becomes 0..5 here, and one that is not a number becomes 0.
  const int s = heldIndex(stars, 0, 5);
  if (tier <= 1) return s;
  // Tier 2 with 2 stars gives 8; from 3 stars on it stays at 9.
  if (tier < 3) return 6 + std::min(s, 3);
  // A tier that is not a number fails both comparisons and also ends here, still inside the table.
  return 9;
}

// The column is clamped as well, so the returned reference is to a real entry for any k.
const FloorProduct& floorProduct(int floor, int k) { return products[heldFloor(floor)][std::clamp(k, 0, 9)]; }

const char* floorBusinessName(int floor) { return businesses[heldFloor(floor)]; }
