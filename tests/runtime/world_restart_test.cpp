// A new run: every instance goes, persistent ones too, and the first scene starts again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/world.h"
#include "runtime/draw/canvas.h"
#include "runtime/services/platform.h"

using namespace rt;

namespace {

std::vector<std::string>* journal = nullptr;

class Keeper : public Instance {  // placed persistent by the first scene, like a state holder
 public:
  void onCreate() override {
    persistent = true;
    journal->push_back("keeper:create");
  }
  void onDestroy() override { journal->push_back("keeper:destroy"); }
  void onSceneStart() override { journal->push_back("keeper:scenestart"); }
};

class Mark : public Instance {
 public:
  void onCreate() override { journal->push_back("mark:create"); }
  void onDestroy() override { journal->push_back("mark:destroy"); }
};

struct WorldRestart : ::testing::Test {
  std::vector<std::string> log;
  std::string dir = (std::filesystem::temp_directory_path() / "hotel_world_restart_test").string();
  Platform platform = makeFakePlatform(dir, 1.7e9);
  NullCanvas canvas;
  World w{platform, canvas};
  void SetUp() override {
    journal = &log;
    w.defineScene({"first",
                   {[](World& wd) { wd.create<Keeper>(0, 0, 0); },
                    [](World& wd) { wd.particles().createSystem(-3); }}});
    w.defineScene({"second", {[](World& wd) { wd.create<Mark>(0, 0, 0); }}});
    w.start("first");
    w.step();
    w.changeScene("second");
    w.step();
  }
};

TEST_F(WorldRestart, EverythingGoesAndTheFirstSceneStartsAgain) {
  const InstanceId oldKeeper = w.first<Keeper>()->id;
  const int type = w.particles().createType();
  w.particles().emit(0, 10, 10, type, 5);
  w.draw().setAlpha(0.3);
  w.view().shakeX = 7;
  log.clear();
  w.restartGame();
  EXPECT_EQ(w.sceneName(), "second");  // at the end of the frame, not at once
  w.step();
  // No destroy handlers, as at a scene change; the new keeper starts the new run.
  EXPECT_EQ(log, (std::vector<std::string>{"keeper:create", "keeper:scenestart"}));
  EXPECT_EQ(w.sceneName(), "first");
  EXPECT_EQ(w.instanceCount(), 1);
  EXPECT_FALSE(w.exists(oldKeeper));
  EXPECT_NE(w.first<Keeper>()->id, oldKeeper);
  // The catalogue the first scene builds is built once, not on top of the old one.
  EXPECT_EQ(w.particles().systemCount(), 1);
  EXPECT_EQ(w.particles().typeCount(), 0);
  EXPECT_EQ(w.particles().liveCount(), 0);
  EXPECT_EQ(w.draw().alpha(), 1);
  EXPECT_EQ(w.view().shakeX, 0);
}

TEST_F(WorldRestart, WinsOverASceneChangeOfTheSameFrame) {
  w.restartGame();
  w.changeScene("second");
  w.step();
  EXPECT_EQ(w.sceneName(), "first");
  w.step();
  EXPECT_EQ(w.sceneName(), "first");  // the dropped change does not come later
  EXPECT_EQ(w.count<Mark>(), 0);
}

}  // namespace
