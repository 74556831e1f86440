#pragma once
// Helpers for the attack rules that run on the web clock's answers: reading a number back
// from the save file.
#include <optional>
#include <string>

#include "journey/web_clock_game.h"
#include "state/state_test_support.h"

namespace {

std::optional<double> saved(const GameHarness& g, const std::string& key) {
  return savedNumber(g.saveFileText(), key);
}

}  // namespace
