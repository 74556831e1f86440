// The hotel program run headless, as CI and scripts run it.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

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
  const Result r = runHotel("--headless --frames 200 --seed 5 --offline --data-dir " + (dir / "data").string() +
                                " --screenshot " + shot.string(),
                            dir);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(std::regex_match(r.stdoutOnly, std::regex("frames=200 scene=Play instances=[0-9]+ ms_per_frame=[0-9.]+\n")))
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
  const Result r = runHotel("--headless --frames 120 --time-service-address http://127.0.0.1:9 "
                            "--time-service-key K3yN0tForLogs --data-dir " + (dir / "data").string(),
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
    EXPECT_NE(save.find("\nIdleMoney=0\n"), std::string::npos);
    EXPECT_NE(save.find("\nIdleManagerHold=0\n"), std::string::npos);
  }
}

// The key travels in the query, so the time service is reached over https; plain http
// only to this machine, where the tests' own servers listen.
TEST_F(HeadlessRun, APlainHttpTimeServiceIsRefusedAtStart) {
  const std::string data = " --headless --frames 3 --offline --time-service-key K3yN0tForLogs --data-dir " +
                           (dir / "data").string();
  for (const char* address : {"http://time.example", "HTTP://time.example:80/", "http://127.0.0.1@time.example",
                              "ftp://time.example", "time.example"}) {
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

}  // namespace
