// The desktop advert stand-in: frame-counted loading and playing, one completion per video.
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
