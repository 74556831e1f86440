#pragma once
// A device game in Play for the achievements: its own save folder so that it can be closed
// and opened again from the save, the guests held back so that only the test moves the
// counters, and the claim the achievements panel makes.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "harness/game_harness.h"
#include "harness/timer_test_access.h"
#include "journey/achievements/achievement_icon.h"
#include "state/controller.h"
#include "state/state_test_support.h"
#include "tower/guests/play_controll.h"

class AchievementGame {
 public:
  AchievementGame() {
    static int n = 0;
    dir_ = (std::filesystem::temp_directory_path() /
            ("achievements_" + std::to_string(getpid()) + "_" + std::to_string(n++)))
               .string();
    std::filesystem::create_directories(dir_);
    open();
  }
  ~AchievementGame() {
    game_.reset();
    std::filesystem::remove_all(dir_);
  }

  // Closes the game, if one runs, and opens it again from its save.
  GameHarness& open() {
    game_.reset();
    GameHarness::Options o;
    o.dataDir = dir_;
    game_ = std::make_unique<GameHarness>(o);
    game_->bootToPlay();
    holdGuests();
    return *game_;
  }
  // Shapes the state holder, saves it and restarts Play, so that the play screen is built
  // from it.
  void start(const std::function<void(Controller&)>& setup) {
    setup(Co());
    Co().Saving();
    restartPlay();
  }
  void restartPlay() {
    game_->world().restartScene();
    game_->step();
    holdGuests();
  }

  AchievementIcon& icon() { return *game_->world().first<AchievementIcon>(); }
  // What the achievements panel does when a complete plate is tapped.
  void claim(int k) {
    Controller& c = Co();
    c.CurrentAchievementProgress[k] = 0;
    c.CurrentAchievementProgressMax[k] += c.AchievementIncRate[k];
    c.AchievementLv[k] += 1;
    c.ShowAchievement[k] = 0;
    icon().recomputeAchievements();
    c.Saving();
  }
  std::optional<double> saved(const std::string& key) { return savedNumber(game_->saveFileText(), key); }

  GameHarness& g() { return *game_; }

 private:
  void holdGuests() {
    if (playControll* flow = game_->world().first<playControll>())
      rt::TimerTestAccess::disarm(*flow, playControll::arrivals);
  }
  std::string dir_;
  std::unique_ptr<GameHarness> game_;
};
