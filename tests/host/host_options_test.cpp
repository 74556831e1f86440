// The desktop host's command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "host/data_folder.h"
#include "host/host_options.h"
#include "runtime/services/settings.h"

namespace {

// Feeds flag lists to the option parser, then checks its return value and the options it filled
// in. A return of -1 means the options were accepted and the run may go on, 0 ends it
// successfully, as for help, and a positive value is a failing exit code. The helper puts the
// program name in front, so the cases list only flags. Default folders depend on the environment,
// so tests that check them first pin the variables with a guard that puts the old values back at
// the end of its scope.
int parse(std::vector<const char*> args, host::HostOptions& o) {
  args.insert(args.begin(), "hotel");
  return host::parseHostOptions(int(args.size()), args.data(), o);
}

// Sets an environment variable for one test.
class EnvVar {
 public:
  // A null value removes the variable for the test. The old value is copied into a string, because
  // the pointer from getenv may not survive the setenv or unsetenv that follows.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // A variable that was unset before is removed again rather than left as an empty string. Guards
  // on one name may nest, since locals are destroyed in reverse order and each restores what it
  // found.
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(HostOptions, DefaultsAreAnAndroidWindowWithTheSaveInTheUsersDataFolder) {
  EnvVar xdg("XDG_DATA_HOME", "/tmp/xdg-test");
  host::HostOptions o;
  EXPECT_EQ(parse({}, o), -1);
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.osKind, 4);
  EXPECT_FALSE(o.seedGiven);
  EXPECT_FALSE(o.startTimeGiven);
  EXPECT_EQ(o.dataDir, "/tmp/xdg-test/idle-hotel-tower");
  // This second guard on the same name hides the first value, so the default folder has to come
  // from HOME. At the end it puts back /tmp/xdg-test, and then the first guard restores the
  // original value.
  EnvVar noXdg("XDG_DATA_HOME", nullptr);
  EnvVar home("HOME", "/home/player");
  EXPECT_EQ(host::defaultDataDir(rt::osAndroid), "/home/player/.local/share/idle-hotel-tower");
}

// The developer builds start from the defaults and write them: never into a player's folder.
TEST(HostOptions, DeveloperBuildsKeepTheirSaveInAFolderOfTheirOwn) {
  EnvVar xdg("XDG_DATA_HOME", "/tmp/xdg-test");
  const std::pair<const char*, const char*> kinds[] = {
      {"windows", "/tmp/xdg-test/idle-hotel-tower-developer"},
      {"macos", "/tmp/xdg-test/idle-hotel-tower-developer"},
      {"ios", "/tmp/xdg-test/idle-hotel-tower"},
      {"android", "/tmp/xdg-test/idle-hotel-tower"}};
  for (auto [os, folder] : kinds) {
    // A fresh object each round keeps a folder filled in by the previous round from passing as
    // this round's result.
    host::HostOptions o;
    ASSERT_EQ(parse({"--os", os}, o), -1);
    EXPECT_EQ(o.dataDir, folder) << os;
  }
  // A folder named on the command line wins over the developer default, and is kept as given,
  // relative path included.
  host::HostOptions given;
  ASSERT_EQ(parse({"--os", "windows", "--data-dir", "mine"}, given), -1);
  EXPECT_EQ(given.dataDir, "mine");
}

TEST(HostOptions, ReadsEveryFlag) {
  host::HostOptions o;
  ASSERT_EQ(parse({"--headless",
                   "--frames",
                   "200",
                   "--screenshot",
                   "s.png",
                   "--data-dir",
                   "d",
                   "--os",
                   "windows",
                   "--seed",
                   "7",
                   "--start-time",
                   "1800000000",
                   "--offline",
                   "--time-service-address",
                   "https://t",
                   "--time-service-key",
                   "abcdefghijkl",
                   "--scale",
                   "0.5"},
                  o),
            -1);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 200);
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.osKind, 0);
  EXPECT_TRUE(o.seedGiven);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_TRUE(o.startTimeGiven);
  EXPECT_EQ(o.startTime, 1800000000);
  EXPECT_TRUE(o.offline);
  EXPECT_EQ(o.timeServiceAddress, "https://t");
  EXPECT_EQ(o.timeServiceKey, "abcdefghijkl");
  EXPECT_DOUBLE_EQ(o.scale, 0.5);
}

// The key travels in the query: plain http is allowed only to this machine, as libcurl,
// which connects, reads the host. An address that could name another host is refused.
TEST(HostOptions, ATimeServiceAddressIsJudgedByTheHostItConnectsTo) {
  struct Case {
    const char* address;
    bool allowed;
  };
  const Case cases[] = {
      {"https://time.example", true},
      {"https://time.example:8443/base/", true},
      {"http://127.0.0.1:9", true},
      {"http://localhost:9/", true},
      {"http://[::1]:9", true},
      {"http://127.1:9", true},                   // libcurl connects to 127.0.0.1
      {"http://localhost\\@127.0.0.2:9", false},  // libcurl sends this to 127.0.0.2
      {"http://127.0.0.1\\@time.example", false},
      {"http://localhost%5C@127.0.0.2:9", false},
      {"http://127.0.0.1:9@127.0.0.2:9", false},
      {"http://localhost#@127.0.0.2:9", false},
      {"http://localhost?@127.0.0.2:9", false},
      {"http://localhost:9\\time.example", false},
      {"http://local host:9", false},
      {"http://127.0.0.2:9", false},
      {"http://time.example", false},
      {"ftp://localhost", false},
      {"localhost:9", false},
  };
  for (const Case& k : cases) {
    host::HostOptions o;
    const int code = parse({"--time-service-address", k.address}, o);
    // Only -1 counts as accepted; any other code, whatever its value, is a refusal.
    EXPECT_EQ(code == -1, k.allowed) << k.address;
  }
}

TEST(HostOptions, SystemKindsAreTheGamesNumbers) {
  const std::pair<const char*, int> kinds[] = {{"android", 4}, {"ios", 3}, {"windows", 0}, {"macos", 1}};
  for (auto [name, kind] : kinds) {
    host::HostOptions o;
    ASSERT_EQ(parse({"--os", name}, o), -1) << name;
    EXPECT_EQ(o.osKind, kind) << name;
  }
}

TEST(HostOptions, BadFlagsFailWithAnExitCode) {
  // The cases cover an unknown system name, an unknown flag, words where a number belongs, and
  // numbers out of range, such as -3 frames or a scale of 0.
  const std::vector<std::vector<const char*>> bad = {
      {"--os", "beos"}, {"--frames", "-3"}, {"--frames", "many"},   {"--bogus"},
      {"--scale", "0"}, {"--seed", "x"},    {"--start-time", "-1"}, {"--start-time", "soon"}};
  for (const auto& args : bad) {
    host::HostOptions o;
    EXPECT_GT(parse(args, o), 0) << args[0];
  }
  host::HostOptions o;
  // Help also stops the run but is no error, so it must give exactly 0.
  EXPECT_EQ(parse({"--help"}, o), 0);
}

}  // namespace
