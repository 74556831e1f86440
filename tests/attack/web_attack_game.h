#pragma once
// Helpers for the attack rules that run on the web clock's answers: stepping until a state
// is reached, and reading a number back from the save file.
#include <functional>
#include <string>

#include "journey/web_clock_game.h"
#include "state/state_test_support.h"

namespace {

// Steps one frame at a time until done() holds; false when maxFrames ran out first.
bool stepUntil(GameHarness& g, const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    g.step();
  }
  return done();
}

double saved(const GameHarness& g, const std::string& key) {
  return std::stod(fileEntries(g.saveFileText())[key]);
}

}  // namespace
