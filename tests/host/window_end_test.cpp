// The game's window on an X server of the test's own, ended from outside while a change
// waits for the next save: closed through the window manager's request, or its display
// lost under it. The change is saved either way, and the program ends with a status and
// a message, never a crash.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness/saved_entries.h"
#include "other_x_client.h"
#include "virtual_display.h"
#include "window_child_env.h"

namespace {

namespace fs = std::filesystem;

std::string textOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// How many times the developer build said it took the key that adds to the opponents' power.
int keysTaken(const std::string& log) {
  int n = 0;
  for (size_t at = log.find("developer key H"); at != std::string::npos;
       at = log.find("developer key H", at + 1))
    ++n;
  return n;
}

// The developer build on its own folder, its output kept; killed if the test leaves it
// running.
class Game {
 public:
  Game(const std::string& display, const fs::path& data, const fs::path& log) {
    pid_ = fork();
    if (pid_ == 0) {
      freopen(log.c_str(), "w", stdout);
      freopen(log.c_str(), "a", stderr);
      setWindowChildEnv(display);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      execl(HOTEL_BINARY, "hotel", "--os", "windows", "--offline", "--seed", "3", "--data-dir", data.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Game() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The exit status once the game ended; 128 + the signal when one ended it, -1 when it
  // still ran after twenty seconds.
  int end() {
    for (int i = 0; i < 2000; ++i, usleep(10000)) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
};

enum class Ending { closeRequest, windowDestroyed, lostDisplay };

struct EndCase {
  const char* name;
  Ending ending;
  int status;
  const char* message;  // in the program's output; empty for none
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class WindowEnd : public ::testing::TestWithParam<EndCase> {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("window_end_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_P(WindowEnd, SavesTheLastChangeAndExitsWithItsStatus) {
  const EndCase& c = GetParam();
  VirtualDisplay display;
  ASSERT_TRUE(display.ok()) << display.error();
  const fs::path data = dir / "data", log = dir / "log.txt";
  Game game(display.name(), data, log);
  {
    OtherXClient other(display.name());
    ASSERT_TRUE(other.ok());
    ASSERT_TRUE(other.findWindow("Idle Hotel Tower")) << textOf(log);
    // The save at the start and the one a moment into play are written; what the
    // developer key adds to the opponents' power then waits for the next save, ten seconds
    // of frames away.
    const fs::path save = data / "EX1.ini";
    for (int i = 0; i < 1000 && !fs::exists(save); ++i) usleep(10000);
    ASSERT_TRUE(fs::exists(save));
    const auto first = fs::last_write_time(save);
    for (int i = 0; i < 1500 && fs::last_write_time(save) == first; ++i) usleep(10000);
    ASSERT_EQ(savedText(textOf(save), "EnemyPowerMultiplier"), "0");
    // A key sent to a window can be lost on a loaded server: sent again until one is taken;
    // each taken key adds its 100.
    for (int tries = 0; tries < 4 && keysTaken(textOf(log)) == 0; ++tries) {
      other.pressKey("h");
      for (int i = 0; i < 500 && keysTaken(textOf(log)) == 0; ++i) usleep(10000);
    }
    ASSERT_GT(keysTaken(textOf(log)), 0) << textOf(log);
    if (c.ending == Ending::closeRequest) other.askToClose();
    if (c.ending == Ending::windowDestroyed) other.destroyWindow();
  }
  if (c.ending == Ending::lostDisplay) display.kill();

  EXPECT_EQ(game.end(), c.status) << textOf(log);
  EXPECT_EQ(savedText(textOf(data / "EX1.ini"), "EnemyPowerMultiplier"),
            std::to_string(100 * keysTaken(textOf(log))))
      << textOf(log);
  const std::string out = textOf(log);
  if (*c.message) {
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
  }
  EXPECT_EQ(out.find("X connection"), std::string::npos) << out;
  EXPECT_EQ(out.find("X Error"), std::string::npos) << out;
}

const EndCase endCases[] = {
    {"ClosedThroughTheWindowManager", Ending::closeRequest, 0, ""},
    {"WindowDestroyedFromOutside", Ending::windowDestroyed, 1,
     "hotel: the display failed a request of the window"},
    {"DisplayLost", Ending::lostDisplay, 1, "hotel: lost the connection to the display"},
};

INSTANTIATE_TEST_SUITE_P(Endings, WindowEnd, ::testing::ValuesIn(endCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
