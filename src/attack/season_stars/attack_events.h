#pragma once
// What the attack mode tells the features above it, as events of the world's queue.

// A season star won in battle has flown home to the season button.
struct SeasonStarLanded {};
