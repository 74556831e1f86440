// Headless desktop prompts answer with their default text on the frame after they were asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "host/desktop_dialogs.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"

namespace {

// An object asks for a text in its first step and collects the replies, while the test runs frames
// by hand: the world steps, then the dialogs deliver. The returned id doubles as the mark that the
// question was asked, so a nonzero id keeps later steps from asking again. After one frame there
// must be no reply, after two exactly one, carrying that id.
struct Asker : rt::Instance {
  std::vector<rt::DialogReply> replies;
  int asked = 0;
  void onStep() override {
    if (asked == 0) asked = rt::world().platform().dialogs->textPrompt("How Manu Customers?", "30");
  }
  void onDialogReply(const rt::DialogReply& r) override { replies.push_back(r); }
};

TEST(DesktopDialogs, PromptIsAnsweredWithItsDefaultNextFrame) {
  rt::Platform platform =
      rt::makeFakePlatform((std::filesystem::temp_directory_path() / "desktop_dialogs_test").string(), 0);
  auto dialogs = std::make_unique<host::DesktopDialogs>();
  // Taken before the move: the platform owns the dialogs afterwards, but the test must still call
  // deliver on them.
  host::DesktopDialogs& d = *dialogs;
  platform.dialogs = std::move(dialogs);
  rt::NullCanvas canvas;
  rt::World world(platform, canvas);
  world.defineScene({"s", {}});
  world.start("s");
  Asker* a = world.create<Asker>(0, 0, 0);
  auto frame = [&] {
    world.step();
    d.deliver(world);
  };
  frame();
  ASSERT_NE(a->asked, 0);  // asked in this frame's step
  EXPECT_TRUE(a->replies.empty());
  frame();
  ASSERT_EQ(a->replies.size(), 1u);
  EXPECT_EQ(a->replies[0].id, a->asked);
  EXPECT_TRUE(a->replies[0].status);
  EXPECT_EQ(a->replies[0].result, "30");
}

}  // namespace
