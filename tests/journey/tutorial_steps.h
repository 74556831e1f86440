#pragma once
// A player following the tutorials: each box is read and tapped where it stands.
#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "journey/tutorials/tutorial_parent.h"

namespace tutorial {

// Steps until a box of kind Box shows, lets it type each page out (or wait out its tap
// delay), taps it once per page where it stands and steps until it has gone.
template <class Box>
::testing::AssertionResult readAndDismiss(GameHarness& g, int maxFrames = 1200) {
  rt::World& w = g.world();
  int frames = 0;
  auto stepOne = [&] {
    g.step();
    return ++frames < maxFrames;
  };
  while (!w.first<Box>())
    if (!stepOne()) return ::testing::AssertionFailure() << "no box came";
  const rt::InstanceId id = w.first<Box>()->id;
  while (w.exists(id)) {
    Box& box = *w.find<Box>(id);
    const bool ready = box.Fading == 0 && (box.isTextBox() ? box.TextEnded == 1 : box.canExit == 1);
    if (ready) {
      g.tap(360, box.boxY);
      frames += 2;
    } else if (!stepOne()) {
      return ::testing::AssertionFailure() << "the box stayed";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tutorial
