// Money earned between purchases reaches the file: the holder saves what changed every
// 10 seconds and when the host quits, and writes nothing when nothing changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "bare_world.h"
#include "game/game_setup.h"
#include "harness/saved_entries.h"
#include "state/controller.h"
#include "state_test_support.h"

namespace {

struct AutoSave : ::testing::Test {
  BareWorld bare{"hotel_auto_save"};
  Controller* holder = nullptr;
  void SetUp() override {
    holder = bare.world.create<Controller>(0, 0, -500);
    step(3);  // the start-up's saves are done
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) bare.world.step();
  }
  std::optional<std::string> saved(const std::string& key) { return savedText(bare.saveFileText(), key); }
};

TEST_F(AutoSave, ChangedMoneyIsInTheFileWithinTenSeconds) {
  holder->Money = 4321;
  step(Controller::autoSaveFrames);
  EXPECT_EQ(saved("Money"), "4321");
}

// The host quits right after the change: the process may end as soon as this returns.
TEST_F(AutoSave, QuittingWaitsUntilTheChangeIsOnTheDisk) {
  holder->Money = 4321;
  game::onHostQuit(bare.world);
  std::ifstream in(bare.savePath());  // not through the store, which would wait itself
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(fileEntries(ss.str())["Money"], "4321");
}

TEST_F(AutoSave, NothingChangedWritesNothing) {
  step(Controller::autoSaveFrames);  // anything the start-up left is written now
  bare.platform.ini->flush();
  std::filesystem::remove(bare.savePath());
  step(Controller::autoSaveFrames);
  EXPECT_FALSE(std::filesystem::exists(bare.savePath()));
  holder->Diamonds += 1;
  EXPECT_TRUE(holder->saveIfChanged());
  EXPECT_EQ(saved("Diamonds"), "501");
}

TEST_F(AutoSave, BoosterTimesChangedOutsideTheirOwnSaveAreKept) {
  holder->BoostMins[4] = 17;
  EXPECT_TRUE(holder->saveIfChanged());
  EXPECT_EQ(saved("BoostMins4"), "17");
}

TEST_F(AutoSave, AFullSaveNeverChangesTheBoosterKeys) {
  holder->BoostHave1Day[2] = 3;
  ASSERT_TRUE(holder->Saving());
  EXPECT_EQ(saved("BoostHave1Day2"), "0");
}

}  // namespace
