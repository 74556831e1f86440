// The holder's moments that the game fills through its director: where in the start-up
// the features' two steps come, that every scene start reaches it once the frame rate is
// set, and that the keys, prompt answers and right press the holder receives go on to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bare_world.h"
#include "runtime/services/telemetry.h"
#include "state/controller.h"
#include "state/holder_director.h"

namespace {

struct Moment {
  std::string what;
  size_t callsBefore;  // telemetry calls made before it
  bool operator==(const Moment&) const = default;
};

class NotingDirector : public HolderDirector {
 public:
  NotingDirector(std::vector<Moment>& seen, const rt::RecordingTelemetry& t) : seen_(seen), telemetry_(t) {}
  void placeRunObjects(Controller&) override { note("run objects"); }
  void runStartUpChecks(Controller&) override { note("start-up checks"); }
  void startScene(Controller&) override {
    note("scene start at " + std::to_string(int(rt::world().frameRate())));
  }
  void onKeyPress(Controller&, int key) override { note(std::string("key ") + char(key)); }
  void onDialogReply(Controller&, const rt::DialogReply& r) override { note("answer " + r.result); }
  void onGlobalRightTap(Controller&) override { note("right press"); }

 private:
  void note(const std::string& what) { seen_.push_back({what, telemetry_.calls.size()}); }
  std::vector<Moment>& seen_;
  const rt::RecordingTelemetry& telemetry_;
};

struct HolderDirectorTest : ::testing::Test {
  BareWorld bare{"hotel_holder_director"};
  rt::RecordingTelemetry& telemetry = static_cast<rt::RecordingTelemetry&>(*bare.platform.telemetry);
  std::vector<Moment> seen;

  void placeHolder() {
    bare.world.create<Controller>(0, 0, -500, std::make_unique<NotingDirector>(seen, telemetry))->persistent =
        true;
  }
  std::vector<std::string> moments() const {
    std::vector<std::string> out;
    for (const Moment& m : seen) out.push_back(m.what);
    return out;
  }
  // The telemetry call just before a moment, and the one just after it.
  std::string callBefore(size_t i) const { return callName(telemetry.calls.at(seen.at(i).callsBefore - 1)); }
  std::string callAfter(size_t i) const { return callName(telemetry.calls.at(seen.at(i).callsBefore)); }
  static std::string callName(const std::string& call) {
    if (call.rfind("cloud|", 0) == 0) return "cloud " + call.substr(call.rfind('|', call.rfind('|') - 1) + 1);
    return call.substr(0, call.find('|'));
  }
};

TEST_F(HolderDirectorTest, TheFeaturesStepsComeAtTheirPlacesInTheStartUp) {
  placeHolder();
  ASSERT_EQ(moments(), (std::vector<std::string>{"run objects", "start-up checks"}));
  EXPECT_EQ(callBefore(0), "cloud APK Version|12.1");
  EXPECT_EQ(callAfter(0), "analyticsStart") << "the music and the analytics come after the run objects";
  EXPECT_EQ(callBefore(1), "analyticsStart");
  EXPECT_EQ(callAfter(1), "appEventsStart");
}

TEST_F(HolderDirectorTest, EverySceneStartKeysAnswersAndTheRightPressReachIt) {
  bare.platform.osKind = rt::osWindows;  // its frame rate takes the developer offset
  bare.world.defineScene({"First", {[this](rt::World&) { placeHolder(); }}});
  bare.world.defineScene({"Next", {}});
  bare.world.start("First");
  Co().TestVar11 = -30;
  bare.world.changeScene("Next");
  bare.world.step();
  bare.world.keyPress('Z');
  bare.world.rightPress();
  bare.world.step();
  bare.world.broadcastDialogReply({4, true, "12"});
  EXPECT_EQ(moments(), (std::vector<std::string>{"run objects", "start-up checks", "scene start at 60",
                                                 "scene start at 30", "key Z", "right press", "answer 12"}));
}

}  // namespace
