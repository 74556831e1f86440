// The hotel program run headless, as CI and scripts run it.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "harness/saved_entries.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int code = -1;
  std::string out;  // stdout and stderr together
  std::string stdoutOnly;
};

// env: assignments put before the program, such as "TZ=UTC0".
Result runHotel(const std::string& args, const fs::path& dir, const std::string& env = "") {
  const fs::path err = dir / "stderr.txt";
  const std::string cmd = env + " " + std::string(HOTEL_BINARY) + " " + args + " 2>" + err.string();
  Result r;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.stdoutOnly.append(buf, n);
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::ifstream e(err);
  r.out = r.stdoutOnly + std::string(std::istreambuf_iterator<char>(e), {});
  return r;
}

class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("headless_run_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(HeadlessRun, PrintsOneSummaryLineAndWritesTheLastFrame) {
  const fs::path shot = dir / "shot.png";
  const Result r = runHotel("--headless --frames 200 --seed 5 --offline --data-dir " +
                                (dir / "data").string() + " --screenshot " + shot.string(),
                            dir);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(std::regex_match(r.stdoutOnly,
                               std::regex("frames=200 scene=Play instances=[0-9]+ ms_per_frame=[0-9.]+\n")))
      << r.stdoutOnly;
  SDL_Surface* png = IMG_Load(shot.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 720);
  EXPECT_EQ(png->h, 1280);
  SDL_FreeSurface(png);
  EXPECT_TRUE(fs::is_directory(dir / "data"));  // made when missing
}

TEST_F(HeadlessRun, NeverShowsTheTimeServiceKey) {
  // Online, against a closed port on this machine: the request fails at once.
  const Result r = runHotel(
      "--headless --frames 120 --time-service-address http://127.0.0.1:9 "
      "--time-service-key K3yN0tForLogs --data-dir " +
          (dir / "data").string(),
      dir);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out.find("K3yN0tForLogs"), std::string::npos);
  for (const auto& f : fs::recursive_directory_iterator(dir / "data")) {
    std::ifstream in(f.path());
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("K3yN0tForLogs"), std::string::npos) << f.path();
  }
}

// The device moved from zone to zone between runs a moment apart: no time passed, so no
// offline report opens and nothing is earned.
TEST_F(HeadlessRun, ChangingTheTimeZoneBetweenRunsPaysNoOfflineEarnings) {
  const std::string args = "--headless --frames 200 --seed 5 --offline --data-dir " + (dir / "data").string();
  for (const char* tz : {"UTC0", "<+02>-2", "<-05>5", "<+02>-2", "<+14>-14"}) {
    SCOPED_TRACE(tz);
    ASSERT_EQ(runHotel(args, dir, std::string("TZ='") + tz + "'").code, 0);
    std::ifstream in(dir / "data" / "EX1.ini");
    const std::string save((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(savedText(save, "IdleMoney"), "0");
    EXPECT_EQ(savedText(save, "IdleManagerHold"), "0");
  }
}

// The key travels in the query, so the time service is reached over https; plain http
// only to this machine, where the tests' own servers listen.
TEST_F(HeadlessRun, APlainHttpTimeServiceIsRefusedAtStart) {
  const std::string data = " --headless --frames 3 --offline --time-service-key K3yN0tForLogs --data-dir " +
                           (dir / "data").string();
  for (const char* address :
       {"http://time.example", "HTTP://time.example:80/", "http://127.0.0.1@time.example",
        "'http://localhost\\@127.0.0.2:9'", "ftp://time.example", "time.example"}) {
    const Result r = runHotel(std::string("--time-service-address ") + address + data, dir);
    EXPECT_NE(r.code, 0) << address;
    EXPECT_NE(r.out.find("https"), std::string::npos) << address << ": " << r.out;
    EXPECT_TRUE(r.stdoutOnly.empty()) << address;
    EXPECT_EQ(r.out.find("K3yN0tForLogs"), std::string::npos) << address;
  }
  for (const char* address : {"https://time.example", "http://127.0.0.1:9", "http://localhost:9"}) {
    const Result r = runHotel(std::string("--time-service-address ") + address + data, dir);
    EXPECT_EQ(r.code, 0) << address << ": " << r.out;
  }
}

TEST_F(HeadlessRun, BadArgumentsFailWithAMessage) {
  std::ofstream(dir / "file") << "x";
  const std::string cases[] = {"--headless --os beos", "--headless --frames 0", "--headless --nonsense",
                               "--headless --frames 3 --data-dir " + (dir / "file").string()};
  for (const std::string& args : cases) {
    const Result r = runHotel(args, dir);
    EXPECT_NE(r.code, 0) << args;
    EXPECT_TRUE(r.stdoutOnly.empty()) << args;
    EXPECT_FALSE(r.out.empty()) << args;
  }
  EXPECT_EQ(runHotel("--help", dir).code, 0);
}

// A game that runs until it is killed, its output thrown away.
pid_t startLongGame(const fs::path& data) {
  const pid_t child = fork();
  if (child == 0) {
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execl(HOTEL_BINARY, "hotel", "--headless", "--frames", "1000000000", "--offline", "--data-dir",
          data.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

bool waitForFile(const fs::path& p) {
  for (int i = 0; i < 1000 && !fs::exists(p); ++i) usleep(10000);
  return fs::exists(p);
}

// Two games on one folder would write one save file over each other.
TEST_F(HeadlessRun, ASecondGameOnTheSameFolderRefusesToStart) {
  const fs::path data = dir / "data";
  const pid_t first = startLongGame(data);
  ASSERT_GT(first, 0);
  ASSERT_TRUE(waitForFile(data / "EX1.ini"));  // written after the folder was claimed

  const Result second = runHotel("--headless --frames 30 --offline --data-dir " + data.string(), dir);
  EXPECT_EQ(second.code, 1);
  EXPECT_TRUE(second.stdoutOnly.empty());
  EXPECT_NE(second.out.find("another game is running on the data folder " + data.string()), std::string::npos)
      << second.out;

  kill(first, SIGKILL);
  int status = 0;
  waitpid(first, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));  // it ran all along
  const Result after = runHotel("--headless --frames 30 --offline --data-dir " + data.string(), dir);
  EXPECT_EQ(after.code, 0) << after.out;
  for (const auto& f : fs::directory_iterator(data))
    EXPECT_EQ(f.path().filename().string().find(".tmp-"), std::string::npos) << f.path();
}

std::string textOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A developer run starts from the defaults and saves them: into its own folder, never over
// the player's save in the default one.
TEST_F(HeadlessRun, DeveloperRunsNeverWriteOverThePlayersSave) {
  const std::string env = "XDG_DATA_HOME=" + (dir / "xdg").string();
  const fs::path player = dir / "xdg" / "idle-hotel-tower" / "EX1.ini";
  ASSERT_EQ(runHotel("--headless --frames 30 --offline --seed 3", dir, env).code, 0);
  ASSERT_TRUE(fs::exists(player));
  const std::string saved = textOf(player);
  ASSERT_NE(saved.find("TotalLoginTimes=1\n"), std::string::npos);

  for (const char* os : {"windows", "macos"}) {
    const Result r = runHotel("--headless --frames 30 --offline --os " + std::string(os), dir, env);
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(textOf(player), saved) << os;
  }
  const std::string developer = textOf(dir / "xdg" / "idle-hotel-tower-developer" / "EX1.ini");
  EXPECT_NE(developer.find("AnalTesting=1\n"), std::string::npos);
  EXPECT_NE(developer.find("Aud=0\n"), std::string::npos);
}

// A save for the runs below, made by a short run of its own.
fs::path madeSave(const fs::path& dir) {
  const fs::path base = dir / "base";
  const Result r = runHotel(
      "--headless --frames 100 --seed 5 --offline --start-time 1800000000 --data-dir " + base.string(), dir);
  EXPECT_EQ(r.code, 0) << r.out;
  return base;
}

fs::path copyOf(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive);
  return to;
}

// The same save, seed and start time give the same run, however far apart in real time
// the runs are: the device clock starts at the given second and runs with the frames.
TEST_F(HeadlessRun, ARunFromASaveWithItsSeedAndStartTimeRepeatsByteForByte) {
  const fs::path base = madeSave(dir);
  const std::string args = "--headless --frames 700 --seed 9 --offline --start-time 1800003600 --data-dir ";
  const fs::path first = copyOf(base, dir / "first"), second = copyOf(base, dir / "second");
  ASSERT_EQ(runHotel(args + first.string(), dir).code, 0);
  sleep(1);  // the wall clock moves on between the runs
  ASSERT_EQ(runHotel(args + second.string(), dir).code, 0);
  for (const char* file : {"EX1.ini", "telemetry.log"}) {
    SCOPED_TRACE(file);
    const std::string text = textOf(first / file);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text, textOf(second / file));
  }
  // The visit is stamped on the run's own clock: within the 11 seconds of its 700 frames.
  std::smatch m;
  const std::string save = textOf(first / "EX1.ini");
  ASSERT_TRUE(std::regex_search(save, m, std::regex("\nLastTimeVisited1=([0-9]+)\n")));
  EXPECT_GE(std::stoll(m[1].str()), 1800003600);
  EXPECT_LE(std::stoll(m[1].str()), 1800003611);
}

// A game that runs until a signal stops it, its summary line kept in a file.
pid_t startGameUntilStopped(const fs::path& data, const fs::path& summary) {
  const pid_t child = fork();
  if (child == 0) {
    freopen(summary.c_str(), "w", stdout);
    freopen("/dev/null", "w", stderr);
    execl(HOTEL_BINARY, "hotel", "--headless", "--frames", "1000000000", "--seed", "9", "--offline",
          "--start-time", "1800003600", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

// Ended by SIGTERM or SIGINT, a headless run saves the frame it reached and waits for its
// writer, as the window does when it is closed: the save is the one a run of exactly that
// many frames leaves.
TEST_F(HeadlessRun, AStopSignalSavesTheLastChangesAndEndsCleanly) {
  const fs::path base = madeSave(dir);
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    const std::string name = std::to_string(signal);
    const fs::path stopped = copyOf(base, dir / ("stopped" + name)), summary = dir / ("summary" + name);
    const std::string before = textOf(base / "EX1.ini");
    const pid_t game = startGameUntilStopped(stopped, summary);
    ASSERT_GT(game, 0);
    // Running once its start-up has saved over the copied file, then a little longer.
    for (int i = 0; i < 1000 && textOf(stopped / "EX1.ini") == before; ++i) usleep(10000);
    usleep(300000);
    kill(game, signal);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal";
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::smatch m;
    const std::string line = textOf(summary);
    ASSERT_TRUE(std::regex_search(line, m, std::regex("^frames=([0-9]+) "))) << line;
    const fs::path replay = copyOf(base, dir / ("replay" + name));
    ASSERT_EQ(runHotel("--headless --frames " + m[1].str() +
                           " --seed 9 --offline --start-time 1800003600 --data-dir " + replay.string(),
                       dir)
                  .code,
              0);
    EXPECT_EQ(textOf(stopped / "EX1.ini"), textOf(replay / "EX1.ini"));
    for (const auto& f : fs::directory_iterator(stopped))
      EXPECT_EQ(f.path().filename().string().find(".tmp-"), std::string::npos) << f.path();
  }
}

}  // namespace
