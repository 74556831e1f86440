#pragma once
// The ranking pass of the generated leaderboard.
#include "runtime/services/clock.h"

struct AttackFields;

// Stamps ScalePvPLeaderboardLastDate with the web time and gives every row 0..19 its place:
// 1 plus the rows with more crowns plus the rows before it with as many, so places 1..20
// are each used once and the player (row 0, counting myActualCrowns) wins ties. Saves nothing.
void rankPvPLeaderboard(AttackFields& a, rt::DateTimeValue webTime);
