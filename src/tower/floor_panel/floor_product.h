#pragma once
// What a floor sells: ten products per floor, chosen by its tier and stars, and the name
// of each floor's business.
#include <string>

// The product index 0..9: the stars at tier 1, 6 + min(stars, 3) at tier 2, 9 beyond.
int floorProductIndex(double tier, double stars);

struct FloorProduct {
  const char* line1;
  const char* line2;  // "" for a one-line name
};
// Product k of floor f (both held to their ranges).
const FloorProduct& floorProduct(int floor, int k);

// "Coffee", "Food", ... "Casino".
const char* floorBusinessName(int floor);
