// The desktop's simulated adverts: frame-counted loading and playing, one completion per video.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "runtime/core/world.h"
#include "runtime/draw/canvas.h"
#include "runtime/services/adverts_simulated.h"
#include "runtime/services/platform.h"

using namespace rt;

namespace {

std::vector<AdReplyKind>* adReplies = nullptr;

class AdButtonProbe : public Instance {
 public:
  void onAdReply(const AdReply& r) override { adReplies->push_back(r.kind); }
};

// Counts the finger as the game would see it.
class FingerProbe : public Instance {
 public:
  int taps = 0, releases = 0, drags = 0;
  void onGlobalTap() override { ++taps; }
  void onGlobalRelease() override { ++releases; }
  void onDragStart(const Gesture&) override { ++drags; }
};

struct SimulatedVideo : ::testing::Test {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hotel_simulated_video_" + std::to_string(getpid()));
  Platform platform = makeFakePlatform(dir.string(), 0);
  NullCanvas canvas;
  World world{platform, canvas};
  std::vector<AdReplyKind> got;
  SimulatedRewardedVideo video{3, 5};
  void SetUp() override {
    adReplies = &got;
    world.create<AdButtonProbe>(0, 0, 0);
    world.create<AdButtonProbe>(0, 0, 0);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      video.tick(world);
      world.step();
    }
  }
};

}  // namespace

TEST_F(SimulatedVideo, ReadyAfterItsLoadFrames) {
  EXPECT_EQ(video.status(), "None");
  video.load("unit");
  EXPECT_EQ(video.status(), "Loading");
  frames(2);
  video.load("unit");  // asking again while loading does not restart the count
  EXPECT_EQ(video.status(), "Loading");
  frames(1);
  EXPECT_EQ(video.status(), "Ready");
}

TEST_F(SimulatedVideo, ShownVideoCompletesOnceToEveryListenerAndNeedsANewLoad) {
  video.show();  // nothing loaded: ignored
  EXPECT_FALSE(video.playing());
  video.load("unit");
  frames(3);
  video.show();
  EXPECT_EQ(video.status(), "Playing");
  EXPECT_EQ(video.playFramesLeft(), 5);
  frames(4);
  EXPECT_TRUE(got.empty());
  frames(1);
  EXPECT_EQ(got, (std::vector<AdReplyKind>{AdReplyKind::videoWatched, AdReplyKind::videoWatched}));
  EXPECT_EQ(video.status(), "None");
  frames(10);
  EXPECT_EQ(got.size(), 2u);
}

// A real advert covers the game; the simulated one holds the finger while it plays: the
// finger that showed it is lifted, touches meanwhile reach nothing, and after the video
// they reach the game again.
TEST_F(SimulatedVideo, APlayingVideoTakesTheFingerUntilItEnds) {
  auto* probe = world.create<FingerProbe>(0, 0, 0);
  video.load("unit");
  frames(3);
  world.fingerDown(100, 100);
  frames(1);
  video.show();  // as the tapped button would
  frames(1);
  EXPECT_TRUE(world.fingersHeld());
  EXPECT_FALSE(world.fingerIsDown());
  EXPECT_EQ(probe->releases, 1);
  world.fingerUp(100, 100);
  world.fingerDown(200, 200);
  world.fingerMove(400, 400);
  world.fingerUp(400, 400);
  frames(2);
  EXPECT_EQ(probe->taps, 1);
  EXPECT_EQ(probe->releases, 1);
  EXPECT_EQ(probe->drags, 0);
  frames(2);
  EXPECT_FALSE(world.fingersHeld());
  world.fingerDown(200, 200);
  frames(1);
  EXPECT_EQ(probe->taps, 2);
}

TEST(AdReplyKind, OnlyTheNetworksWatchedTypeCountsAsAWatchedVideo) {
  struct Case {
    const char* type;
    AdReplyKind kind;
  };
  for (const Case& c : {Case{"rewardedvideo_watched", AdReplyKind::videoWatched},
                        Case{"rewardedvideo_closed", AdReplyKind::other}, Case{"", AdReplyKind::other},
                        Case{"rewardedvideo_watched ", AdReplyKind::other},
                        Case{"REWARDEDVIDEO_WATCHED", AdReplyKind::other}}) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(adReplyKind(c.type), c.kind);
  }
}
