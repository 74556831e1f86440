#pragma once
// The game's name, as the window, the analytics report and the data folder show it.
inline constexpr const char* gameTitle = "Idle Hotel Tower";
inline constexpr const char* gameFolder = "idle-hotel-tower";  // under $XDG_DATA_HOME
