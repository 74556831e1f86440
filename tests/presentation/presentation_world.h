#pragma once
// A world with the game's sprites and scenes but no scene started: instances are created
// directly and frames stepped by hand. An instance created before the first step is born in
// frame 0 and takes its first step in frame 1.
#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "harness/state_names.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"

class PresentationWorld : public ::testing::Test {
 protected:
  PresentationWorld() { registerGameSprites(); }
  GameHarness g;
  rt::World& w() { return g.world(); }
  void step(int frames = 1) { g.step(frames); }
  long frame() { return g.world().frame(); }
};
