#pragma once
// Crown ranks: every 100 crowns make a rank, from "Bronze I" up to "Diamond VI".
#include "state/fields_attack.h"

constexpr int lastCrownRank = 29;

struct CrownRankRow {
  const char* name;
  int colour;  // blue in the top byte, red in the low byte
  int badge;   // sprite
};

// The row of rank 0..29; any other rank (the count goes on past "Diamond VI") reads an empty
// name in white with the first badge.
const CrownRankRow& crownRank(int rank);

// The rank step after crowns changed: the first result ranks the player, then as many
// promotions or demotions as the crowns make; crowns never fall below 0. Saves nothing.
void stepCrownRank(AttackFields& a);
void scr_getCrownRank();
// What battles and raids call: adds delta (negative to take) to both counters, the total
// held at 0 or more, then runs the rank step. Saves nothing.
void applyCrownChange(AttackFields& a, double delta);
void applyCrownChange(double delta);

// A battle's stake as a whole number of crowns held to 1..99; anything not finite is 1.
int crownsAtStake(double crowns);

// The lobby's crown bar: 3.9 px per crown gathered in the current rank, 0 to 390 px.
double crownBarWidth(double actualCrowns, double rank);
