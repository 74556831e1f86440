#pragma once
// What the tests of a game killed at a chosen moment share: a device game on a folder of its
// own, the pause after each frame of the killed child, a fresh folder for every case, and
// the check that the child ended by its own kill.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <string>

#include "harness/game_harness.h"

namespace killed_game {

// Each frame of the killed game is followed by a pause, as a game at 60 frames a second has
// time to spare, so that its writer thread gets the saves to the disk as they come.
inline constexpr useconds_t framePause = 1000;

inline GameHarness::Options onFolder(const std::string& dir) { return {rt::osAndroid, true, dir}; }

// The child ran to its SIGKILL rather than ending on its own.
inline testing::AssertionResult endedByItsKill(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child) return testing::AssertionFailure() << "no child to wait for";
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the child ended on its own: " << status;
}

// A fresh folder for each case, removed after it.
template <class Param>
class KilledGameTest : public testing::TestWithParam<Param> {
 protected:
  void SetUp() override {
    static int n = 0;
    dir = (std::filesystem::temp_directory_path() /
           ("killed_game_" + std::to_string(getpid()) + "_" + std::to_string(n++)))
              .string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string dir;
};

}  // namespace killed_game
