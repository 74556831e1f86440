#pragma once
// Wires the game into a world: its sprites, its fonts, and its scenes with what each places,
// in order.
namespace rt { class World; }

namespace game {

constexpr const char* firstScene = "loaderScene";

// Registers the game's sprites (once per process), picks its default font and defines its
// scenes on the world; then world.start(firstScene) begins a run.
void installGame(rt::World& w);

// The desktop window is closing: keep what the last full save has not reached yet.
void onHostQuit(rt::World& w);

}  // namespace game
