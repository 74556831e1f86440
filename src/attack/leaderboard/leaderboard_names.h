#pragma once
// The generated players of the leaderboard: their names and starting crowns, made once, and
// the badge a row shows.

// Rows 1..10 take a handle from lists 1..10, rows 11..19 from lists 1..9 again, each drawn
// anew while it equals the handle ten rows before it. Saves nothing.
void scr_setPvPLeaderboardNames();
// Names the generated players and gives each 30..95 starting crowns, once (PvPNamesSet).
void makeLeaderboardPlayers();
// The crown rank a generated player's badge shows: 1 plus its whole hundreds, at most 29;
// below 1 crown the stored rank stays.
double opponentBadgeRank(double crowns, double storedRank);
