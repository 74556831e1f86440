// The desktop opens web pages through an opener started without a shell: only http and
// https addresses reach it, each as one argument exactly as given.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "host/desktop_device.h"

namespace fs = std::filesystem;

namespace {

// Tests two things apart: a table of addresses run through the address check alone, and a real
// device object given a small shell script as its opener. The script writes its argument count and
// its arguments to a file in a folder named after the process, so a test learns what the opener
// received by reading that file. Call openWebPage first and argsWritten after it, because
// argsWritten waits for openers to end before it reads.
struct AddressCase {
  const char* label;
  std::string url;
  bool opens;
};
// GoogleTest finds this overload by argument lookup and prints the label for a failing case
// instead of the struct's raw bytes.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.label; }

const AddressCase addresses[] = {
    {"Https", "https://play.example/store/apps/details?id=a.b", true},
    {"Http", "http://apps.example/app/id123", true},
    {"UpperCaseScheme", "HTTPS://play.example/x", true},
    {"ShellCharacters", "https://a.example/?q=$(id);touch%20x&b='c'", true},
    {"Empty", "", false},
    {"SchemeOnly", "https://", false},
    {"NoHost", "https:///etc/passwd", false},
    {"File", "file:///etc/passwd", false},
    {"Script", "javascript:alert(1)", false},
    {"Option", "--help", false},
    {"StoreScheme", "market://details?id=a.b", false},
    {"Blank", "https://a.example/x y", false},
    {"Newline", "https://a.example/\nhttps://b.example", false},
};

class WebPageAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebPageAddress, OnlyHttpAndHttpsReachTheOpener) {
  const AddressCase& a = GetParam();
  EXPECT_EQ(host::isWebPageAddress(a.url), a.opens);
}

// The labels become part of the test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Addresses, WebPageAddress, ::testing::ValuesIn(addresses),
                         [](const auto& info) { return std::string(info.param.label); });

// An opener that writes down the arguments it was given.
class DesktopDeviceOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("desktop_device_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    opener = dir / "opener";
    // printf repeats its format for each argument, so a single argument x gives the two lines "1"
    // and "x"; a split address would raise the count.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << (dir / "args").string()
                          << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string argsWritten(host::DesktopDevice& d) {
    // Waits at most 500 times 10 ms, about 5 seconds, then reads whatever is there; a file that
    // was never written reads as an empty string.
    for (int i = 0; i < 500 && !d.reapOpeners(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(dir / "args");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir, opener;
};

TEST_F(DesktopDeviceOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
  host::DesktopDevice d(opener.string());
  // ${IFS} gives a shell a blank without putting one in the address, which would be refused. A
  // shell would run touch and leave the file pwned behind.
  const std::string url = "https://a.example/?q=$(touch${IFS}pwned);touch${IFS}pwned&x=`id`|cat";
  d.openWebPage(url);
  EXPECT_EQ(argsWritten(d), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  EXPECT_EQ(d.pagesOpened, std::vector<std::string>{url});
}

TEST_F(DesktopDeviceOpener, RefusesAndLogsAnythingElse) {
  host::DesktopDevice d(opener.string());
  d.openWebPage("file:///etc/passwd");
  EXPECT_EQ(argsWritten(d), "") << "the opener never started";
  EXPECT_TRUE(d.pagesOpened.empty());
  ASSERT_EQ(d.log.size(), 1u);
  EXPECT_NE(d.log[0].find("file:///etc/passwd"), std::string::npos);
}

TEST_F(DesktopDeviceOpener, AMissingOpenerIsLoggedAndTheGameGoesOn) {
  host::DesktopDevice d((dir / "no-such-opener").string());
  d.openWebPage("https://a.example/");
  EXPECT_TRUE(d.reapOpeners());
  EXPECT_TRUE(d.pagesOpened.empty());
  EXPECT_EQ(d.log.size(), 1u);
}

}  // namespace
