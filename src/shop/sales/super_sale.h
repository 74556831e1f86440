#pragma once
// The super sale: three random sale items at 80 to 85 percent off for gems, one sale at a
// time while it is unlocked, each lasting 30 minutes of play or until it is bought.
#include <array>
#include <string>

// Draws a new sale when none is set (or the saved one is damaged), then restarts the sale
// clock of the play screen or of the battle, whichever runs.
void scr_superSaleSet();
// One second of the sale's clock, on the play screen or in a battle: the sale that runs out
// draws the next.
void countSuperSaleSecond();
// The sale's gem price: the items' base prices less the discount, to the nearest whole gem,
// then charm-rounded.
double superSalePrice(double base, double percentOff);
// The items of the sale as drawn, in slot order.
std::array<std::string, 3> superSaleItems();
