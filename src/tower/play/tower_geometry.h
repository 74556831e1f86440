#pragma once
// The tower's vertical layout. The scroll offset massY is one game-wide value, written by
// the scroller of the scene each frame; every tower-attached object recomputes its y from
// it each frame and adds its own offset.

// -197 at the start of the play screen: the tower's bottom sits on the screen's bottom.
inline double massY = -197;

namespace tower {

constexpr double floorH = 290;
constexpr double BotHeight = 545;
constexpr double totalHeight = 1477;
constexpr int trueMaxFloors = 7;  // floor slots 0..7
constexpr int liveHotel = 1;      // curHotel never changes

// The base line of floor f on the screen.
inline double floorBaseLine(double f) { return massY + totalHeight - BotHeight - floorH * f; }

// The roof line of a tower of that many floors above the ground: two slots above the last
// floor, or just over floor 8 when all are built. The roof is drawn 192 below it.
inline double roofLine(double floors) {
  return floors == trueMaxFloors ? floorBaseLine(8) + 10 : floorBaseLine(floors + 2);
}

}  // namespace tower
