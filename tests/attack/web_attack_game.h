#pragma once
// Helpers for the attack rules that run on the web clock's answers: reading a number back
// from the save file.
#include <string>

#include "journey/web_clock_game.h"
#include "state/state_test_support.h"

namespace {

double saved(const GameHarness& g, const std::string& key) {
  return std::stod(fileEntries(g.saveFileText())[key]);
}

}  // namespace
