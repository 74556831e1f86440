// One process at a time in a folder: the lock is refused while held, by this process or
// another, and comes free when its holder drops it or dies.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "runtime/services/folder_lock.h"

namespace fs = std::filesystem;
using rt::FolderLock;

namespace {

// Holding the lock means keeping the pointer that take returns: null is a refusal, and the why
// text tells a held lock (empty) from a folder that cannot be locked. Each test works in a temp
// folder named by process id and wiped on both ends, so parallel runs do not meet.
struct FolderLockTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("hotel_lock_" + std::to_string(getpid()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::unique_ptr<FolderLock> take(std::string* whyOut = nullptr) {
    // Starting from "unset" proves that a refusal really clears the text.
    std::string why = "unset";
    auto lock = FolderLock::take(dir.string(), why);
    if (whyOut) *whyOut = why;
    return lock;
  }
};

TEST_F(FolderLockTest, IsRefusedWhileHeldAndFreeOnceDropped) {
  auto first = take();
  ASSERT_NE(first, nullptr);
  std::string why;
  EXPECT_EQ(take(&why), nullptr);
  EXPECT_EQ(why, "");  // held, not broken
  first.reset();
  EXPECT_NE(take(), nullptr);
}

TEST_F(FolderLockTest, AKilledHolderLeavesTheFolderFree) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string why;
    auto lock = FolderLock::take(dir.string(), why);
    const char ok = lock ? 'y' : 'n';
    // The byte goes out only after take returned, so the parent's read waits until the lock's fate
    // is known.
    if (write(ready[1], &ok, 1) != 1) _exit(2);
    for (;;) pause();
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  EXPECT_EQ(take(), nullptr);
  // SIGKILL runs no destructors, so the lock cannot rely on its object's cleanup.
  kill(child, SIGKILL);
  // Reaping the child first ensures it is gone before the folder is tried again.
  waitpid(child, nullptr, 0);
  EXPECT_NE(take(), nullptr);
  close(ready[0]);
  close(ready[1]);
}

TEST_F(FolderLockTest, AFolderThatCannotHoldTheLockSaysWhy) {
  std::string why;
  EXPECT_EQ(FolderLock::take((dir / "missing").string(), why), nullptr);
  EXPECT_NE(why.find("folder.lock"), std::string::npos) << why;
}

}  // namespace
