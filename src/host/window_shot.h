#pragma once
// A frame drawn into the game's window, as the window host draws it, and read back from
// the renderer before it is shown: the gallery's pass through the real window path.
#include <string>

namespace rt {
class World;
}

namespace host {

class GameWindow;

// Steps one frame drawn into the window, then puts the world's canvas back and writes
// the picture at the renderer's output size; false (and a message) when that failed.
bool stepIntoWindowShot(rt::World& world, GameWindow& window, const std::string& path);

}  // namespace host
