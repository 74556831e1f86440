#pragma once
// A phone game on a folder of its own, closed and opened again with the device clock moved
// on (or back) in between, so that what a start reads is what the last run saved.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "harness/game_harness.h"
#include "tower/offline/idle_manager.h"

class ReopenedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = (std::filesystem::temp_directory_path() / ("reopened_game_" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(dir);
  }
  // beforeBoot sets up the platform (settings, network) of the run about to start.
  GameHarness& open(double secondsAway, const std::function<void(GameHarness&)>& beforeBoot = {}) {
    game.reset();
    GameHarness::Options o;
    o.dataDir = dir;
    game = std::make_unique<GameHarness>(o);
    game->advanceClock(secondsAway);
    if (beforeBoot) beforeBoot(*game);
    game->bootToPlay();
    return *game;
  }
  // Steps past the offline report's hand-out of the time away; false when no report opened.
  bool stepPastTimeAwayHandOut() {
    if (!game->stepUntil([&] { return game->world().first<IdleManager>() != nullptr; }, 200)) return false;
    game->step(25);  // the report hands the time out 20 frames after it opens
    return true;
  }
  std::string dir;
  std::unique_ptr<GameHarness> game;
};
