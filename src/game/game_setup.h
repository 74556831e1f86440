#pragma once
// Wires the game into a world: its sprites, its fonts, and its scenes with what each places,
// in order.
namespace rt {
class World;
}

namespace game {

constexpr const char* firstScene = "loaderScene";

// Registers the game's sprites (once per process), picks its default font and defines its
// scenes on the world; then world.start(firstScene) begins a run.
void installGame(rt::World& w);

// The game is quitting: keep what the last full save has not reached yet, and wait until
// it is on the disk.
void onHostQuit(rt::World& w);

}  // namespace game
