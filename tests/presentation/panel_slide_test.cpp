#include <gtest/gtest.h>

#include <deque>

#include "harness/timer_test_access.h"
#include "presentation/tem_parent.h"
#include "presentation/x_button2.h"
#include "presentation_world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"
#include "tower/play/vegas.h"

namespace {

// A panel that popups open over.
class OpenerPanel : public FocusPanel {};

// What a popup did, kept by the test: the popup is freed at the end of the frame it goes.
struct PopupRecord {
  long landedFrame = -1, goneFrame = -1;
  int closes = 0;
};

// A popup whose opener is marked Busy while it is shown and Wait once it has gone.
class SamplePopup : public temParent {
 public:
  double buttonX = 600;
  rt::InstanceId opener = rt::noInstance;
  PopupRecord* rec = nullptr;
  void onPanelLanded() override {
    rec->landedFrame = rt::world().frame();
    makeCloseButton(buttonX, y - 300);
  }
  void closePanel() override {
    ++rec->closes;
    temParent::closePanel();
  }
  void onPanelGone() override {
    rec->goneFrame = rt::world().frame();
    if (auto* o = rt::world().find<FocusPanel>(opener)) o->State = Focus::Wait;
    destroy();
  }
};

class PanelSlide : public PresentationWorld {
 protected:
  std::deque<PopupRecord> records;
  SamplePopup* make(double rest, rt::InstanceId opener) {
    auto* p = w().create<SamplePopup>(0, 0, 0);
    p->rec = &records.emplace_back();
    p->TargetY = rest;
    p->opener = opener;
    if (auto* o = w().find<FocusPanel>(opener)) o->State = Focus::Busy;
    return p;
  }
  X_Button2* closeButtonOf(SamplePopup* p) { return w().find<X_Button2>(p->myXButton); }
  void releaseOver(rt::Instance* b) {
    g.press(b->x, b->y);
    g.release(b->x, b->y);
  }
};

TEST_F(PanelSlide, DropsOvershootsBouncesAndLandsOnFrame21) {
  SamplePopup* p = make(550, rt::noInstance);
  EXPECT_EQ(p->x, 360);
  EXPECT_EQ(p->y, -500);
  EXPECT_EQ(p->depth, -35);
  step(15);
  EXPECT_NEAR(p->y, 571, 1e-9);
  step();
  EXPECT_NEAR(p->y, 581.75, 1e-9);  // turned at 600 this frame
  step(4);
  EXPECT_NEAR(p->y, 541.2667, 1e-3);  // turned at 516.67 this frame
  EXPECT_EQ(p->myXButton, rt::noInstance);
  step();
  EXPECT_EQ(p->y, 550);
  EXPECT_EQ(p->rec->landedFrame, 21);
  EXPECT_EQ(p->Phase, temParent::atRest);
  EXPECT_EQ(p->Size, 1);
  ASSERT_NE(closeButtonOf(p), nullptr);
  EXPECT_EQ(closeButtonOf(p)->specialID, p->id);
  EXPECT_EQ(closeButtonOf(p)->depth, -51);
  EXPECT_EQ(closeButtonOf(p)->image_xscale, 0.85);
  step(30);
  EXPECT_EQ(p->y, 550);
}

TEST_F(PanelSlide, LandingFrameDependsOnRestPosition) {
  const std::pair<double, long> cases[] = {{455, 20}, {510, 20}, {550, 21}, {600, 22}};
  for (auto [rest, landed] : cases) {
    SamplePopup* p = make(rest, rt::noInstance);
    const long born = frame();
    step(25);
    EXPECT_EQ(p->rec->landedFrame - born, landed) << rest;
    p->destroy();
    step();
  }
}

TEST_F(PanelSlide, VeilFadesInOverTenFramesAndPopupFadesInOver23) {
  SamplePopup* p = make(550, rt::noInstance);
  step();
  EXPECT_NEAR(p->DarkAlpha, 0.1, 1e-12);
  step(9);
  EXPECT_NEAR(p->DarkAlpha, 1, 1e-9);
  step(12);
  EXPECT_LT(p->Alpha, 1);
  step();
  EXPECT_GE(p->Alpha, 1);
}

TEST_F(PanelSlide, CloseButtonFallsOutIn19FramesAndHandsFocusBack) {
  auto* opener = w().create<OpenerPanel>(0, 0, -40);
  SamplePopup* p = make(550, opener->id);
  EXPECT_EQ(opener->State, Focus::Busy);
  step(21);
  X_Button2* b = closeButtonOf(p);
  ASSERT_NE(b, nullptr);
  const rt::InstanceId button = b->id;
  const PopupRecord& r = *p->rec;
  g.press(b->x, b->y);
  EXPECT_EQ(r.closes, 0);  // pressing alone does nothing
  const long released = frame() + 1;
  g.release(b->x, b->y);
  EXPECT_EQ(r.closes, 1);
  EXPECT_EQ(p->myXButton, rt::noInstance);
  EXPECT_FALSE(w().exists(button));
  step(18);
  EXPECT_EQ(r.goneFrame, -1);
  EXPECT_EQ(opener->State, Focus::Busy);
  step();
  EXPECT_EQ(r.goneFrame - released, 19);
  EXPECT_EQ(opener->State, Focus::Wait);
  step();
  EXPECT_EQ(w().count<SamplePopup>(), 0);
}

TEST_F(PanelSlide, CloseButtonIgnoresReleaseWhilePanelIsBusy) {
  SamplePopup* panel = make(550, rt::noInstance);
  step(21);
  X_Button2* b = closeButtonOf(panel);
  ASSERT_NE(b, nullptr);
  // A purchase popup over the panel makes it Busy.
  SamplePopup* purchase = make(600, panel->id);
  purchase->buttonX = 150;
  EXPECT_EQ(panel->State, Focus::Busy);
  releaseOver(b);
  EXPECT_EQ(panel->rec->closes, 0);
  // Once that popup has gone and the panel is Wait again, the same release closes it.
  step(22);
  ASSERT_TRUE(w().exists(purchase->myXButton));
  releaseOver(w().find(purchase->myXButton));
  step(20);
  EXPECT_EQ(panel->State, Focus::Wait);
  releaseOver(b);
  EXPECT_EQ(panel->rec->closes, 1);
}

TEST_F(PanelSlide, CloseButtonWithoutPanelDoesNothing) {
  auto* b = w().create<X_Button2>(300, 300, 0);
  step();
  releaseOver(b);
  EXPECT_TRUE(w().exists(b->id));
}

TEST_F(PanelSlide, ClosingAgainWhileLeavingLiftsFromWhereItIs) {
  SamplePopup* p = make(550, rt::noInstance);
  const PopupRecord& r = *p->rec;
  step(21);
  p->closePanel();
  step(10);
  EXPECT_EQ(p->Phase, temParent::fallOut);
  const double falling = p->y;
  p->closePanel();
  step();
  EXPECT_EQ(p->Phase, temParent::lift);
  EXPECT_EQ(p->sped, p->startSped);
  EXPECT_LT(p->y, falling);
  step(40);
  EXPECT_NE(r.goneFrame, -1);
  EXPECT_EQ(r.closes, 2);
}

}  // namespace

namespace {

TEST(PanelSound, ComingInAndOutPlayOnlyWhileSoundIsOn) {
  for (int aud : {1, 0}) {
    GameHarness g;
    g.boot();  // the state holder exists from the loader scene
    Co().Aud = aud;
    auto& audio = static_cast<rt::RecordingAudio&>(*g.platform().audio);
    audio.played.clear();
    PopupRecord record;
    auto* p = g.world().create<SamplePopup>(0, 0, 0);
    p->rec = &record;
    p->closePanel();
    const std::vector<std::string> expected =
        aud == 1 ? std::vector<std::string>{"snd_comeIn", "snd_comeOut"} : std::vector<std::string>{};
    EXPECT_EQ(audio.played, expected) << "Aud " << aud;
  }
}

}  // namespace

namespace {

// A popup over the play screen, as the build window: Busy while shown, the play screen's
// hand-back armed 15 frames ahead once it has gone.
class MainScreenPopup : public temParent {
 public:
  void onCreate() override {
    temParent::onCreate();
    setMainScreenState(Focus::Busy);
  }
  void onPanelGone() override {
    resumeMainScreenIn(15);
    destroy();
  }
};

TEST(MainScreenHandBack, PopupGoneArmsThePlayScreensHandBack) {
  GameHarness g;
  g.bootToPlay();
  Vegas* v = g.world().first<Vegas>();
  ASSERT_NE(v, nullptr);
  auto* p = g.world().create<MainScreenPopup>(0, 0, 0);
  EXPECT_EQ(v->State, Focus::Busy);
  g.step(21);
  rt::TimerTestAccess::disarm(*v, Vegas::resumeMainScreen);
  p->closePanel();
  const rt::InstanceId id = p->id;
  int frames = 0;
  while (g.world().exists(id) && frames < 40) {
    g.step();
    ++frames;
  }
  EXPECT_EQ(frames, 20);  // closed outside the input phase: its first exit step is the next frame
  EXPECT_EQ(v->framesLeft(Vegas::resumeMainScreen), 15);
}

}  // namespace
