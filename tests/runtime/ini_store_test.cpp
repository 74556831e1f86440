// The save-file store: exact numbers, texts that cannot break the file, safe replacement
// on the store's writer thread.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/services/date_time.h"
#include "runtime/services/file_writer.h"
#include "runtime/services/ini_store.h"

namespace fs = std::filesystem;
using namespace rt;

namespace {

struct IniStore : ::testing::Test {
  fs::path dir;
  std::unique_ptr<IniFileStore> ini;
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / ("hotel_ini_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    ini = makeIniFileStore(dir.string());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // The file once the store's writer wrote everything handed to it.
  std::string fileText(const std::string& name = "EX1.ini") const {
    if (ini) ini->flush();
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void putFile(const std::string& text, const std::string& name = "EX1.ini") const {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  // The store's temp files still in the folder.
  int tempFiles() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
      n += e.path().filename().string().rfind("EX1.ini.tmp-", 0) == 0;
    return n;
  }
  // Writes in one open/close, then reopens the file in a fresh store so that it is parsed.
  template <class Write>
  void roundTrip(Write write) {
    ini->open("EX1.ini");
    write();
    ASSERT_TRUE(ini->close());
    reopen();
  }
  void reopen() {
    ini = makeIniFileStore(dir.string());
    ini->open("EX1.ini");
  }
};

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST_F(IniStore, NumbersReadBackBitExactly) {
  const double values[] = {0.1,
                           1e300,
                           -0.0,
                           123456789.123,
                           0.002,
                           0.4875,
                           268.73856,
                           1.499999,
                           5e-324,
                           DBL_MAX,
                           -3.7,
                           1e-7,
                           2.5e15,
                           makeDateTime(2026, 12, 27, 12, 0, 0),
                           makeDateTime(9999, 12, 31, 23, 59, 59) + 0.5};
  roundTrip([&] {
    for (size_t i = 0; i < std::size(values); ++i)
      ini->writeNumber("EX1", "N" + std::to_string(i), values[i]);
  });
  for (size_t i = 0; i < std::size(values); ++i)
    EXPECT_TRUE(sameBits(ini->readNumber("EX1", "N" + std::to_string(i), 42), values[i])) << values[i];
  ini->close();
  EXPECT_NE(fileText().find("N0=0.1\n"), std::string::npos);  // shortest form, not 17 digits
  EXPECT_NE(fileText().find("N2=-0\n"), std::string::npos);
}

// Whole numbers take a shorter road to their text than other numbers: the text is the
// same either way, up to where the exponent form becomes the shorter one.
TEST_F(IniStore, NumbersAreWrittenInTheirShortestForm) {
  std::vector<double> values;
  for (int i = -120000; i <= 120000; ++i) values.push_back(i);
  for (double v : {-0.0, 0.5, -0.5, 99999.5, 1e5, 1e6, -1e5, 1e15, 2.5e15, 1e300, 5e-324, 0.1})
    values.push_back(v);
  ini->open("EX1.ini");
  for (double v : values) {
    char want[32];
    auto r = std::to_chars(want, want + sizeof want, v);
    ini->writeNumber("EX1", "N", v);
    ASSERT_EQ(ini->readText("EX1", "N", ""), std::string(want, r.ptr)) << v;
  }
  EXPECT_EQ(ini->readText("EX1", "N", ""), "0.1");
}

TEST_F(IniStore, TextsReadBackExactlyAndNeverTouchOtherKeys) {
  const std::string texts[] = {"line\nbreak",
                               "a=b",
                               "[EX1]",
                               "]",
                               ";not a comment",
                               "#neither",
                               "\"quoted\"",
                               "\"",
                               "end quote\"",
                               "  leading",
                               "trailing  ",
                               " ",
                               "back\\slash",
                               "\\n stays",
                               "\"\\x41\"",
                               "h\xc3\xa9llo \xf0\x9f\x98\x80",
                               "",
                               "a\r\nb",
                               "\ttab",
                               std::string("nul\0byte", 8),
                               "\x01\x7f",
                               "<<<END",
                               "x\nSentinel=666\n[Other]\nk=1"};
  roundTrip([&] {
    ini->writeNumber("EX1", "Sentinel", 1);
    for (size_t i = 0; i < std::size(texts); ++i) ini->writeText("EX1", "T" + std::to_string(i), texts[i]);
    ini->writeText("EX1", "Bad=Key", "x");  // a name that would split the line is refused
    ini->writeText("EX1]\n[Other", "k", "x");
  });
  for (size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(ini->readText("EX1", "T" + std::to_string(i), "fallback"), texts[i]) << i;
  EXPECT_EQ(ini->readNumber("EX1", "Sentinel", 0), 1);
  EXPECT_EQ(ini->readText("Other", "k", "none"), "none");
  EXPECT_EQ(ini->readText("EX1", "Bad", "none"), "none");
  ini->close();
  const std::string file = fileText();
  EXPECT_EQ(file.find("\n[Other]"), std::string::npos);
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 1 + 1 + std::ssize(texts));  // one line a key
}

TEST_F(IniStore, PlainTextsStayPlainInTheFile) {
  roundTrip([&] {
    ini->writeText("EX1", "myName", "Bob the Builder");
    ini->writeText("EX1", "Path", "C:\\games");
    ini->writeNumber("EX1", "Price", 268.73856);
  });
  ini->close();
  EXPECT_EQ(fileText(), "[EX1]\nmyName=Bob the Builder\nPath=C:\\games\nPrice=268.73856\n");
}

TEST_F(IniStore, ATextHoldingANumberReadsAsThatNumber) {
  roundTrip([&] {
    ini->writeText("EX1", "Sort", "0");
    ini->writeText("EX1", "Half", "12.5");
    ini->writeText("EX1", "Padded", " 7 ");
  });
  EXPECT_EQ(ini->readNumber("EX1", "Sort", 42), 0);
  EXPECT_EQ(ini->readNumber("EX1", "Half", 42), 12.5);
  EXPECT_EQ(ini->readNumber("EX1", "Padded", 42), 7);
}

TEST_F(IniStore, NonNumbersReadAsTheFallback) {
  const char* bad[] = {"inf", "-inf", "nan", "infinity", "abc", "", "1e999", "12abc", "0x10", "1,5", "--1"};
  roundTrip([&] {
    for (size_t i = 0; i < std::size(bad); ++i) ini->writeText("EX1", "B" + std::to_string(i), bad[i]);
  });
  for (size_t i = 0; i < std::size(bad); ++i)
    EXPECT_EQ(ini->readNumber("EX1", "B" + std::to_string(i), 42), 42) << bad[i];
  EXPECT_EQ(ini->readNumber("EX1", "Missing", 42), 42);
  EXPECT_EQ(ini->readNumber("Nowhere", "B0", 42), 42);
}

TEST_F(IniStore, NonFiniteWritesLeaveTheKeyAsItWas) {
  roundTrip([&] { ini->writeNumber("EX1", "Money", 5); });
  ini->writeNumber("EX1", "Money", INFINITY);
  ini->writeNumber("EX1", "Money", NAN);
  ini->writeNumber("EX1", "Fresh", -INFINITY);
  ASSERT_TRUE(ini->close());
  reopen();
  EXPECT_EQ(ini->readNumber("EX1", "Money", 0), 5);
  EXPECT_EQ(ini->readText("EX1", "Fresh", "absent"), "absent");
}

TEST_F(IniStore, MissingFileGivesFallbacksAndCloseCreatesIt) {
  ini->open("EX1.ini");
  EXPECT_TRUE(ini->isOpen());
  EXPECT_EQ(ini->readNumber("EX1", "Money", 17), 17);
  EXPECT_EQ(ini->readText("EX1", "myName", "Player"), "Player");
  ini->writeNumber("EX1", "Money", 3);
  EXPECT_TRUE(ini->close());
  EXPECT_FALSE(ini->isOpen());
  EXPECT_EQ(fileText(), "[EX1]\nMoney=3\n");
}

TEST_F(IniStore, ClosedStoreReadsFallbacksAndIgnoresWrites) {
  EXPECT_EQ(ini->readNumber("EX1", "Money", 17), 17);
  ini->writeNumber("EX1", "Money", 3);
  EXPECT_FALSE(ini->close());
  EXPECT_FALSE(fs::exists(dir / "EX1.ini"));
}

TEST_F(IniStore, KeysAreCaseSensitiveAndKeepTheirOrder) {
  putFile("[EX1]\nb=1\na=2\n");
  roundTrip([&] {
    ini->writeNumber("EX1", "myName", 1);
    ini->writeNumber("EX1", "MyName", 2);
    ini->writeNumber("EX1", "a", 3);
  });
  EXPECT_EQ(ini->readNumber("EX1", "myName", 0), 1);
  EXPECT_EQ(ini->readNumber("EX1", "MyName", 0), 2);
  ini->close();
  EXPECT_EQ(fileText(), "[EX1]\nb=1\na=3\nmyName=1\nMyName=2\n");
}

TEST_F(IniStore, HandWrittenFilesReadAsExpected) {
  putFile("; a comment\n\n[EX1]\r\nMoney = 12.5\r\n  Name = \"  padded  \"\nEmpty=\n[Other]\nx=1\n");
  ini->open("EX1.ini");
  EXPECT_EQ(ini->readNumber("EX1", "Money", 0), 12.5);
  EXPECT_EQ(ini->readText("EX1", "Name", ""), "  padded  ");
  EXPECT_EQ(ini->readText("EX1", "Empty", "fallback"), "");
  EXPECT_EQ(ini->readNumber("Other", "x", 0), 1);
}

TEST_F(IniStore, DamagedFileOpensEmptyAndItsBytesAreKeptAside) {
  const std::string garbage("\x00\xff[EX1\nMoney=9\n\x00==\n]]", 20);
  putFile(garbage);
  ini->open("EX1.ini");
  EXPECT_EQ(ini->readNumber("EX1", "Money", 42), 42);
  ini->writeNumber("EX1", "Money", 1);
  EXPECT_TRUE(ini->close());
  EXPECT_EQ(fileText(), "[EX1]\nMoney=1\n");
  EXPECT_EQ(fileText("EX1.ini.damaged"), garbage);
}

TEST_F(IniStore, StaleTempFileFromACrashChangesNothingAndIsClearedLater) {
  roundTrip([&] { ini->writeNumber("EX1", "Money", 5); });
  ini->close();
  putFile("[EX1]\nMoney=99", "EX1.ini.tmp-a1B2c3");  // half a file, never renamed
  putFile("[EX1]\nMoney=98", "EX1.ini.tmp");         // the name of an older game
  reopen();
  EXPECT_EQ(ini->readNumber("EX1", "Money", 0), 5);
  ini->writeNumber("EX1", "Money", 6);
  EXPECT_TRUE(ini->close());
  EXPECT_EQ(fileText(), "[EX1]\nMoney=6\n");
  EXPECT_EQ(tempFiles(), 1);

  putFile("x", "notes.tmp-");
  EXPECT_EQ(removeLeftoverTempFiles(dir.string()), 1);
  EXPECT_EQ(tempFiles(), 0);
  EXPECT_TRUE(fs::exists(dir / "EX1.ini.tmp"));
  EXPECT_TRUE(fs::exists(dir / "notes.tmp-"));
  EXPECT_EQ(fileText(), "[EX1]\nMoney=6\n");
}

// Another game writing its temp file in the same folder: with one shared temp name this
// store truncated that file, renamed it into place, and the other game's last bytes landed
// in the save file.
TEST_F(IniStore, AnotherWritersTempFileNeverBecomesTheSaveFile) {
  roundTrip([&] { ini->writeNumber("EX1", "Money", 5); });
  ini->close();
  std::ofstream other(dir / "EX1.ini.tmp", std::ios::binary);
  other << "[EX1]\nMoney=1";
  other.flush();
  ini->open("EX1.ini");
  ini->writeNumber("EX1", "Money", 6);
  ini->writeText("EX1", "myName", "someone with a longer name");
  EXPECT_TRUE(ini->close());
  other << "234567\n[torn\n";
  other.close();
  EXPECT_EQ(fileText(), "[EX1]\nMoney=6\nmyName=someone with a longer name\n");
  EXPECT_EQ(tempFiles(), 0);
}

// No descriptor is left to make the temp file with.
TEST_F(IniStore, TempFileThatCannotBeMadeLeavesTheOldFile) {
  roundTrip([&] { ini->writeNumber("EX1", "Money", 5); });
  ini->close();
  const std::string before = fileText();
  ini->open("EX1.ini");
  ini->writeNumber("EX1", "Money", 6);

  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
  const int lowestFree = ::dup(0);
  ASSERT_GE(lowestFree, 0);
  ::close(lowestFree);
  rlimit none = old;
  none.rlim_cur = static_cast<rlim_t>(lowestFree);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
  ini->close();
  ini->flush();
  setrlimit(RLIMIT_NOFILE, &old);

  EXPECT_TRUE(ini->takeFailure());
  EXPECT_EQ(fileText(), before);
  EXPECT_EQ(tempFiles(), 0);
}

// The process file-size limit makes the write fail half way, as a full disk would.
TEST_F(IniStore, WriteFailingHalfWayLeavesTheOldFileAndNoTemp) {
  roundTrip([&] { ini->writeNumber("EX1", "Money", 5); });
  ini->close();
  const std::string before = fileText();
  ini->open("EX1.ini");
  for (int i = 0; i < 2000; ++i) ini->writeNumber("EX1", "K" + std::to_string(i), i * 0.1);

  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 4096;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ini->close();
  ini->flush();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_TRUE(ini->takeFailure());
  EXPECT_EQ(fileText(), before);
  EXPECT_EQ(tempFiles(), 0);
}

TEST_F(IniStore, RenameFailureRemovesTheTemp) {
  fs::create_directories(dir / "EX1.ini" / "inside");  // a non-empty folder cannot be renamed over
  ini->open("EX1.ini");
  ini->writeNumber("EX1", "Money", 6);
  EXPECT_TRUE(ini->close());  // handed over; the rename fails on the writer thread
  ini->flush();
  EXPECT_TRUE(ini->takeFailure());
  EXPECT_TRUE(fs::is_directory(dir / "EX1.ini" / "inside"));
  EXPECT_EQ(tempFiles(), 0);
}

// The store keeps what it wrote for the next open, but never over a file changed since.
TEST_F(IniStore, ReopeningSeesAFileChangedBehindTheStore) {
  ini->open("EX1.ini");
  ini->writeNumber("EX1", "Money", 5);
  ASSERT_TRUE(ini->close());
  ini->open("EX1.ini");
  EXPECT_EQ(ini->readNumber("EX1", "Money", 0), 5);
  ini->close();
  ini->flush();

  putFile("[EX1]\nMoney=6\n", "other.ini");
  fs::rename(dir / "other.ini", dir / "EX1.ini");  // same size, new file
  ini->open("EX1.ini");
  EXPECT_EQ(ini->readNumber("EX1", "Money", 0), 6);
  ini->close();

  putFile("[EX1]\nMoney=777\n");  // edited in place
  ini->open("EX1.ini");
  EXPECT_EQ(ini->readNumber("EX1", "Money", 0), 777);
  ini->close();
}

TEST_F(IniStore, OpeningAgainClosesTheFirstFileWithItsWrites) {
  ini->open("A.ini");
  ini->writeNumber("S", "k", 1);
  ini->open("B.ini");
  EXPECT_EQ(ini->readNumber("S", "k", 0), 0);
  ini->close();
  EXPECT_EQ(fileText("A.ini"), "[S]\nk=1\n");
}

// A load, or a save of the values already there, must not rewrite the file: each rewrite
// costs a flush to disk and is one more chance to be cut short.
TEST_F(IniStore, CloseWithNothingNewLeavesTheFileUntouched) {
  putFile("[EX1]\nMoney=3\n");
  const auto before = fs::last_write_time(dir / "EX1.ini");
  fs::last_write_time(dir / "EX1.ini", before - std::chrono::hours(1));
  const auto aged = fs::last_write_time(dir / "EX1.ini");
  ini->open("EX1.ini");
  EXPECT_EQ(ini->readNumber("EX1", "Money", 0), 3);
  EXPECT_TRUE(ini->close());
  ini->open("EX1.ini");
  ini->writeNumber("EX1", "Money", 3);
  EXPECT_TRUE(ini->close());
  EXPECT_EQ(fs::last_write_time(dir / "EX1.ini"), aged);
  ini->open("EX1.ini");
  ini->writeNumber("EX1", "Money", 4);
  EXPECT_TRUE(ini->close());
  EXPECT_EQ(fileText(), "[EX1]\nMoney=4\n");
}

// Texts are handed to the writer faster than it writes them: a newer one replaces the one
// still waiting, and the file ends as the last one handed over, whatever was dropped.
TEST_F(IniStore, TheLastTextHandedOverIsTheFile) {
  for (int i = 1; i <= 200; ++i) {
    ini->open("EX1.ini");
    EXPECT_EQ(ini->readNumber("EX1", "Money", 0), i - 1);  // reads never wait for the disk
    ini->writeNumber("EX1", "Money", i);
    if (i % 50 == 0) ini->writeNumber("EX1", "Key" + std::to_string(i), i);
    ASSERT_TRUE(ini->close());
  }
  EXPECT_EQ(fileText(), "[EX1]\nMoney=200\nKey50=50\nKey100=100\nKey150=150\nKey200=200\n");
  EXPECT_EQ(tempFiles(), 0);
  EXPECT_FALSE(ini->takeFailure());
}

TEST_F(IniStore, TheStoreWaitsForItsLastWriteWhenItGoes) {
  ini->open("EX1.ini");
  ini->writeText("EX1", "myName", "last words");
  ASSERT_TRUE(ini->close());
  ini.reset();
  EXPECT_EQ(fileText(), "[EX1]\nmyName=last words\n");
}

// A failure comes in from the writer thread after close returned: it is heard of once,
// reads keep what was written, and the next close writes the whole file even when nothing
// changed, so no value waits for a change to reach the disk.
TEST_F(IniStore, AFailedWriteIsHeardOfOnceAndTheNextCloseWritesItAgain) {
  roundTrip([&] { ini->writeNumber("EX1", "Money", 5); });
  ini->close();
  fs::remove(dir / "EX1.ini");
  fs::create_directories(dir / "EX1.ini" / "inside");
  ini->open("EX1.ini");
  ini->writeNumber("EX1", "Money", 6);
  ini->writeNumber("EX1", "Gems", 7);
  ini->close();
  ini->flush();
  EXPECT_TRUE(ini->takeFailure());
  EXPECT_FALSE(ini->takeFailure());

  fs::remove_all(dir / "EX1.ini");
  ini->open("EX1.ini");
  EXPECT_EQ(ini->readNumber("EX1", "Money", 0), 6);
  ini->writeNumber("EX1", "Money", 6);
  ini->close();
  EXPECT_EQ(fileText(), "[EX1]\nMoney=6\nGems=7\n");
  EXPECT_FALSE(ini->takeFailure());
}

// The store keeps the entries of one file; another file opened while its text still waits
// for the writer is read once that text is on the disk.
TEST_F(IniStore, AFileOpenedAgainWhileItsTextWaitsReadsThatText) {
  for (int i = 1; i <= 5; ++i) {
    ini->open("A.ini");
    EXPECT_EQ(ini->readNumber("S", "k", 0), i - 1);
    ini->writeNumber("S", "k", i);
    ini->open("B.ini");
    EXPECT_EQ(ini->readNumber("S", "k", 0), i - 1);
    ini->writeNumber("S", "k", i);
  }
  ini->close();
  EXPECT_EQ(fileText("A.ini"), "[S]\nk=5\n");
  EXPECT_EQ(fileText("B.ini"), "[S]\nk=5\n");
}

// The writer thread alone: texts for two files in flight at once, in the order given.
TEST(FileWriter, WritesEveryFileItsLastTextAndTellsOfFailures) {
  const fs::path dir = fs::temp_directory_path() / ("hotel_writer_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "blocked" / "inside");
  {
    FileWriter w(dir.string());
    EXPECT_FALSE(w.status((dir / "a").string()).writing);
    for (int i = 0; i < 100; ++i) {
      w.write((dir / "a").string(), "a" + std::to_string(i));
      w.write((dir / "b").string(), "b" + std::to_string(i));
    }
    w.write((dir / "blocked").string(), "never");
    w.flush();
    EXPECT_FALSE(w.status((dir / "a").string()).writing);
    EXPECT_TRUE(w.status((dir / "a").string()).written == stampOf((dir / "a").string()));
    EXPECT_TRUE(w.status((dir / "blocked").string()).failed);
    EXPECT_FALSE(w.status((dir / "b").string()).failed);
    EXPECT_TRUE(w.takeFailure());
    EXPECT_FALSE(w.takeFailure());
    w.write((dir / "a").string(), "a last");
  }
  std::ifstream a(dir / "a"), b(dir / "b");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), "a last");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(b), {}), "b99");
  fs::remove_all(dir);
}
