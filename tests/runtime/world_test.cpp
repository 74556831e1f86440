// The frame loop: timers, event order, scenes, creation and destruction, input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness/timer_test_access.h"
#include "runtime/core/motion.h"
#include "runtime/core/world.h"
#include "runtime/draw/recording_canvas.h"
#include "runtime/draw/sprite_bank.h"
#include "runtime/services/platform.h"

using namespace rt;

namespace {

// Runs a World one frame at a time and checks what each frame did, mostly through a text log.
// Probe writes a "tag:event" line from every handler it overrides, so comparing the log with an
// expected list checks both which handlers ran and their order. The journal pointer leads those
// handlers to the log of the running test; SetUp sets it, so a Probe can only be made after that.
// A test usually creates instances, calls step() once per frame and reads the log through take(),
// which also empties it. The named suites are aliases of one fixture, apart from the table-driven
// kind lookup cases, which add a parameter to it.
std::vector<std::string>* journal = nullptr;
void note(const std::string& s) { journal->push_back(s); }

// Registered on the first call and shared by later tests in the process, so the bank gets one
// entry. The picture is 100 by 100 with its origin in the middle: at scale 1 an instance at 300
// covers 250..350.
int boxSprite() {
  static int spr = sprites().add({"test_box100", 100, 100, 50, 50, 4, noLook, 0xFF0000FF, 0xFFFFFFFF, ""});
  return spr;
}

class Probe : public Instance {
 public:
  // The tag tells several probes apart in one log. create() hands on whatever follows x, y and
  // depth, so create<Probe>(0, 0, 0, "b") logs as "b:...".
  explicit Probe(std::string t = "p") : tag(std::move(t)) {}
  std::string tag;
  void onCreate() override { note(tag + ":create"); }
  void onStep() override { note(tag + ":step"); }
  void onTimer(int s) override { note(tag + ":timer" + std::to_string(s)); }
  void onTap() override { note(tag + ":tap"); }
  void onTapRelease() override { note(tag + ":release"); }
  void onPressHold() override { note(tag + ":hold"); }
  void onGlobalTap() override { note(tag + ":gtap"); }
  void onGlobalRelease() override { note(tag + ":grelease"); }
  void onGlobalHold() override { note(tag + ":ghold"); }
  void onDragStart(const Gesture&) override { note(tag + ":dragstart"); }
  // The movement is cut to a whole number to keep the log text simple: -30.0 is written as
  // "dragend-30".
  void onDragEnd(const Gesture& g) override { note(tag + ":dragend" + std::to_string(int(g.diffY))); }
  void onSceneStart() override { note(tag + ":scenestart"); }
  void onDestroy() override { note(tag + ":destroy"); }
  void onAnimationEnd() override { note(tag + ":animend"); }
  void onPathEnd() override { note(tag + ":pathend"); }
  void onWebReply(const WebReply& r) override { note(tag + ":web" + r.body); }
};

// Adds no behaviour; it exists to be a kind of its own that also counts as a Probe in lookups.
class ChildProbe : public Probe {
 public:
  using Probe::Probe;
};

// Neither a Probe nor a child of it, so it must not turn up in either of their lists.
struct Other : Instance {};

// Members are built in declaration order and destroyed in reverse. The world takes references to
// the platform and the canvas, so it must stay below them, and below the log that its instances
// write to.
struct Fixture : ::testing::Test {
  std::vector<std::string> log;
  std::string dir = (std::filesystem::temp_directory_path() / "hotel_world_test").string();
  Platform platform = makeFakePlatform(dir, 1.7e9);
  NullCanvas canvas;
  World w{platform, canvas};
  void SetUp() override { journal = &log; }
  // Returns the lines logged since the last call and empties the log, so the next comparison sees
  // new lines only. Calling it without using the result throws away setup noise.
  std::vector<std::string> take() {
    auto out = log;
    log.clear();
    return out;
  }
};

using WorldFrames = Fixture;

// Armed for 3 before frame 1, the slot would fire at frame 3. Arming it again after frame 2 starts
// a new count over frames 3, 4 and 5. The log is emptied before each step, so a match belongs to
// that frame.
TEST_F(WorldFrames, TimerFiresOnTheNthFollowingFrameAndRearmingReplaces) {
  auto* p = w.create<Probe>(0, 0, 0);
  rt::TimerTestAccess::arm(*p, 0, 3);
  int fired = -1;
  for (int f = 1; f <= 6; ++f) {
    take();
    w.step();
    for (auto& s : log)
      if (s == "p:timer0") fired = f;
    if (f == 2) rt::TimerTestAccess::arm(*p, 0, 3);  // replaces the running count: fires at frame 5, not 3
  }
  EXPECT_EQ(fired, 5);
  EXPECT_FALSE(p->armed(0));
}

// An arming made inside the slot's own handler must outlive the handler and wait for the next
// frame. A lost one would stop the count at 1, and one that fired at once would push it past 10.
TEST_F(WorldFrames, HandlerMayRearmItsOwnSlotEveryFrame) {
  struct Ticker : Instance {
    int ticks = 0;
    void onCreate() override { arm(1, 1); }
    void onTimer(int) override {
      ++ticks;
      arm(1, 1);
    }
  };
  auto* t = w.create<Ticker>(0, 0, 0);
  for (int i = 0; i < 10; ++i) w.step();
  EXPECT_EQ(t->ticks, 10);
}

TEST_F(WorldFrames, SlotsChangedByAnEarlierSlotsHandlerCountThatFrame) {
  struct Slots : Instance {
    std::vector<int> fired;
    void onTimer(int s) override {
      fired.push_back(s);
      // Slot 0 runs first, so it changes one slot that is due in this same frame and one that was
      // idle, both still ahead in slot order.
      if (s == 0) {
        disarm(2);
        arm(5, 1);
      }
    }
  };
  auto* t = w.create<Slots>(0, 0, 0);
  // Test code arms through TimerTestAccess from outside the instance; handlers inside a kind call
  // arm() themselves.
  for (int s : {0, 2, 7}) rt::TimerTestAccess::arm(*t, s, 1);
  w.step();
  EXPECT_EQ(t->fired, (std::vector<int>{0, 7}));  // 2 was disarmed; 5 is due next frame
  w.step();
  // One step more than slot 5 needs, which also shows that it fires once and does not repeat.
  w.step();
  EXPECT_EQ(t->fired, (std::vector<int>{0, 7, 5}));
}

// Kinds rely on this order (a base's slot firing before or after its child's), so a
// renumbered slot changes behaviour.
TEST_F(WorldFrames, SlotsDueInOneFrameFireInAscendingOrder) {
  auto* p = w.create<Probe>(0, 0, 0);
  // Armed out of order on purpose, so that firing in arming order would give 7, 11, 0, 4 and fail.
  // A count of 2 leaves the first frame without timers, and its log is dropped.
  for (int slot : {7, 11, 0, 4}) rt::TimerTestAccess::arm(*p, slot, 2);
  w.step();
  take();
  w.step();
  EXPECT_EQ(take(), (std::vector<std::string>{"p:timer0", "p:timer4", "p:timer7", "p:timer11", "p:step"}));
}

TEST_F(WorldFrames, FractionalArmingRoundsUp) {
  auto* p = w.create<Probe>(0, 0, 0);
  // After one frame half a frame is still left, so the slot stays armed; the second frame uses it
  // up. An arming of 1.5 thus acts like 2.
  rt::TimerTestAccess::arm(*p, 2, 1.5);
  w.step();
  EXPECT_TRUE(p->armed(2));
  w.step();
  EXPECT_FALSE(p->armed(2));
}

TEST_F(WorldFrames, PhasesRunInOrderAndNewInstancesWaitAFrame) {
  auto* a = w.create<Probe>(0, 0, 0);
  rt::TimerTestAccess::arm(*a, 0, 1);
  w.step();  // a was born before this frame: timer then step
  EXPECT_EQ(take(), (std::vector<std::string>{"p:create", "p:timer0", "p:step"}));

  struct Spawner : Instance {
    void onStep() override {
      if (!done) {
        done = true;
        // The new probe is armed in the middle of the step phase. Its count of 1 starts with the
        // next frame, where its timer comes before everyone's step, even that of the older
        // instance.
        rt::TimerTestAccess::arm(*world().create<Probe>(0, 0, 0, "b"), 0, 1);
      }
    }
    bool done = false;
  };
  w.create<Spawner>(0, 0, 0);
  w.step();  // spawner steps and creates b: b's create runs at once, its timer and step wait
  EXPECT_EQ(take(), (std::vector<std::string>{"p:step", "b:create"}));
  w.step();
  EXPECT_EQ(take(), (std::vector<std::string>{"b:timer0", "p:step", "b:step"}));
}

TEST_F(WorldFrames, DestroyedInstanceIsSkippedAndItsHandleGoesStale) {
  auto* a = w.create<Probe>(0, 0, 0);
  auto* b = w.create<Probe>(0, 0, 0, "b");
  w.step();
  // Copied while the instance is alive, since the pointer must not be read once the world has let
  // the instance go.
  const InstanceId id = a->id;
  a->destroy();
  a->destroy();  // a second destroy runs nothing
  take();
  EXPECT_EQ(w.find(id), nullptr);
  EXPECT_FALSE(w.exists(id));
  w.step();
  EXPECT_EQ(take(), (std::vector<std::string>{"b:step"}));
  EXPECT_EQ(w.find(noInstance), nullptr);
  auto* c = w.create<Probe>(0, 0, 0);
  // b holds the highest handle so far, so a greater one cannot be the freed handle of a.
  EXPECT_GT(c->id, b->id);  // handles are never reused
}

TEST_F(WorldFrames, KindQueriesIncludeChildKinds) {
  w.create<Probe>(0, 0, 0);
  w.create<ChildProbe>(0, 0, 0);
  EXPECT_EQ(w.count<Probe>(), 2);
  EXPECT_EQ(w.count<ChildProbe>(), 1);
  int n = 0;
  w.forEach<Probe>([&](Probe&) { ++n; });
  EXPECT_EQ(n, 2);
  EXPECT_NE(w.first<ChildProbe>(), nullptr);
}

// The kind lists behind the lookups, kept as instances come and go: whatever a script did,
// every lookup agrees with a plain walk over all instances in creation order.
struct KindListCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table capture nothing and get the world and
  // the walk's record as arguments.
  void (*script)(World&, std::vector<std::string>& walked);
  std::vector<std::string> walked;    // what the script's own walk visited
  std::vector<std::string> probes;    // Probe with its child kind, afterwards
  std::vector<std::string> children;  // ChildProbe alone
};

// GoogleTest finds this by argument lookup and prints the case name in messages instead of the raw
// bytes of the struct.
void PrintTo(const KindListCase& c, std::ostream* os) { *os << c.name; }

// Works for any kind with a tag member. The order of the result is the order of the walk, which
// the cases compare as well.
template <class T>
std::vector<std::string> tagsOf(World& w) {
  std::vector<std::string> out;
  w.forEach<T>([&](T& p) { out.push_back(p.tag); });
  return out;
}

// Checks forEach, count, first and find against one expected list. With an empty list first must
// be null, which is compared as "none".
template <class T>
void expectLookupsAgree(World& w, const std::vector<std::string>& tags) {
  EXPECT_EQ(tagsOf<T>(w), tags);
  EXPECT_EQ(w.count<T>(), int(tags.size()));
  T* first = w.first<T>();
  EXPECT_EQ(first ? first->tag : "none", tags.empty() ? "none" : tags.front());
  // Asks for every living instance under kind T: find must return the same pointer as a cast, and
  // null when the handle belongs to another kind.
  w.forEach<Instance>([&](Instance& in) { EXPECT_EQ(w.find<T>(in.id), dynamic_cast<T*>(&in)); });
}

class WorldKindLists : public Fixture, public ::testing::WithParamInterface<KindListCase> {};

TEST_P(WorldKindLists, LookupsFollowCreationAndDestruction) {
  std::vector<std::string> walked;
  GetParam().script(w, walked);
  EXPECT_EQ(walked, GetParam().walked);
  expectLookupsAgree<Probe>(w, GetParam().probes);
  expectLookupsAgree<ChildProbe>(w, GetParam().children);
}

struct Fresh : Instance {};  // a kind no other case asks for

// Each row gives a name, a script, the tags its own walk visited, then the probes and the child
// probes left at the end. A count() whose result is dropped is there to ask for a kind at that
// moment: before, between or after the creations, the answers must come out the same.
const KindListCase kindListCases[] = {
    {"askedBeforeAnyIsMade",
     [](World& w, std::vector<std::string>&) {
       w.count<Probe>();
       w.count<ChildProbe>();
       w.create<Probe>(0, 0, 0, "a");
       w.create<ChildProbe>(0, 0, 0, "b");
       w.create<Other>(0, 0, 0);
       w.create<Probe>(0, 0, 0, "c");
     },
     {},
     {"a", "b", "c"},
     {"b"}},
    {"askedOnlyAfterTheyAreMade",
     [](World& w, std::vector<std::string>&) {
       w.create<Probe>(0, 0, 0, "a");
       w.create<ChildProbe>(0, 0, 0, "b");
       w.create<Other>(0, 0, 0);
       w.create<Probe>(0, 0, 0, "c");
     },
     {},
     {"a", "b", "c"},
     {"b"}},
    {"askedInBetween",
     [](World& w, std::vector<std::string>&) {
       w.create<Probe>(0, 0, 0, "a");
       w.count<Probe>();
       w.create<ChildProbe>(0, 0, 0, "b");
       w.count<ChildProbe>();
       w.create<ChildProbe>(0, 0, 0, "c");
       w.create<Probe>(0, 0, 0, "d");
     },
     {},
     {"a", "b", "c", "d"},
     {"b", "c"}},
    {"destroyedOnesGoAtOnceAndStayGone",
     [](World& w, std::vector<std::string>& walked) {
       w.create<Probe>(0, 0, 0, "a");
       auto* b = w.create<ChildProbe>(0, 0, 0, "b");
       w.create<Probe>(0, 0, 0, "c");
       w.count<ChildProbe>();
       b->destroy();
       // Walked before the next step, so b must be missing as soon as destroy() returns and not
       // only at the end of the frame.
       walked = tagsOf<Probe>(w);
       w.step();
       w.create<ChildProbe>(0, 0, 0, "d");
     },
     {"a", "c"},
     {"a", "c", "d"},
     {"d"}},
    {"sceneChangeKeepsPersistentOnes",
     [](World& w, std::vector<std::string>&) {
       w.defineScene({"A",
                      {[](World& wd) { wd.create<Probe>(0, 0, 0, "a"); },
                       [](World& wd) { wd.create<ChildProbe>(0, 0, 0, "b"); }}});
       w.defineScene({"B", {[](World& wd) { wd.create<Probe>(0, 0, 0, "c"); }}});
       // Made before the first scene and marked persistent, so it outlives the change and stays
       // ahead of c in creation order.
       w.create<ChildProbe>(0, 0, 0, "k")->persistent = true;
       w.start("A");
       // Both kinds are asked for while a and b are alive, so the scene change has to take them
       // out of lists already in use.
       w.count<Probe>();
       w.count<ChildProbe>();
       w.changeScene("B");
       w.step();
     },
     {},
     {"k", "c"},
     {"k"}},
    {"aNewRunEmptiesEveryList",
     [](World& w, std::vector<std::string>&) {
       w.defineScene({"first", {[](World& wd) { wd.create<ChildProbe>(0, 0, 0, "f"); }}});
       w.defineScene({"second", {[](World& wd) { wd.create<Probe>(0, 0, 0, "s"); }}});
       // Persistence carries k from the first scene to the second but not through restartGame();
       // only the f that the first scene makes anew is left.
       w.create<Probe>(0, 0, 0, "k")->persistent = true;
       w.start("first");
       w.count<Probe>();
       w.count<ChildProbe>();
       w.changeScene("second");
       w.step();
       w.restartGame();
       w.step();
     },
     {},
     {"f"},
     {"f"}},
    {"madeDuringAWalkWaitForTheNext",
     [](World& w, std::vector<std::string>& walked) {
       w.create<Probe>(0, 0, 0, "a");
       w.create<Probe>(0, 0, 0, "b");
       w.forEach<Probe>([&](Probe& p) {
         walked.push_back(p.tag);
         if (p.tag == "a") {
           // Both new instances match the kind being walked and are added during the walk. It must
           // still end after b, and they show up in the lookups afterwards.
           w.create<Probe>(0, 0, 0, "n");
           w.create<ChildProbe>(0, 0, 0, "m");
         }
       });
     },
     {"a", "b"},
     {"a", "b", "n", "m"},
     {"m"}},
    {"destroyedDuringAWalkAreSkipped",
     [](World& w, std::vector<std::string>& walked) {
       w.create<Probe>(0, 0, 0, "a");
       w.create<ChildProbe>(0, 0, 0, "b");
       w.create<Probe>(0, 0, 0, "c");
       w.forEach<Probe>([&](Probe& p) {
         walked.push_back(p.tag);
         // Destroys b while the walk is at a, so the entry just ahead disappears and the walk must
         // go on to c.
         if (p.tag == "a") w.first<ChildProbe>()->destroy();
       });
     },
     {"a", "c"},
     {"a", "c"},
     {}},
    {"kindsFirstAskedForDuringAWalk",
     [](World& w, std::vector<std::string>& walked) {
       w.create<Probe>(0, 0, 0, "a");
       w.create<ChildProbe>(0, 0, 0, "b");
       w.forEach<Probe>([&](Probe& p) {
         walked.push_back(p.tag);
         if (p.tag == "a") {
           // Asking for new kinds, and creating one, in the middle of a walk must not disturb it:
           // b is still visited. Fresh is no Probe, so it never enters the record.
           w.count<Fresh>();
           w.create<Fresh>(0, 0, 0);
           w.count<ChildProbe>();
         }
       });
     },
     {"a", "b"},
     {"a", "b"},
     {"b"}},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(World, WorldKindLists, ::testing::ValuesIn(kindListCases),
                         [](const ::testing::TestParamInfo<KindListCase>& i) {
                           return std::string(i.param.name);
                         });

using WorldScenes = Fixture;

TEST_F(WorldScenes, ChangeTakesEffectAtFrameEndAndKeepsPersistentInstances) {
  w.defineScene({"A", {[](World& wd) { wd.create<Probe>(0, 0, 0, "a"); }}});
  w.defineScene({"B",
                 {[](World& wd) { wd.create<Probe>(0, 0, 0, "b1"); },
                  [](World& wd) { wd.create<Probe>(0, 0, 0, "b2"); }}});
  auto* keeper = w.create<Probe>(0, 0, 0, "k");
  keeper->persistent = true;
  // Due on the fourth step from here: one in scene A, the one that ends with the change, and two
  // in scene B. start() itself uses up no frame.
  rt::TimerTestAccess::arm(*keeper, 3, 4);
  w.start("A");
  EXPECT_EQ(take(), (std::vector<std::string>{"k:create", "a:create", "k:scenestart", "a:scenestart"}));
  w.step();
  take();
  w.changeScene("B");
  EXPECT_EQ(w.sceneName(), "A");
  w.step();
  // The old scene's instance goes without its destroy handler; placed instances are made
  // in order before anyone's scene start.
  EXPECT_EQ(take(), (std::vector<std::string>{"k:step", "a:step", "b1:create", "b2:create", "k:scenestart",
                                              "b1:scenestart", "b2:scenestart"}));
  EXPECT_EQ(w.sceneName(), "B");
  EXPECT_EQ(w.count<Probe>(), 3);
  w.step();
  w.step();
  // The persistent instance kept its timer across the change: armed at frame 0 for 4.
  EXPECT_NE(std::find(log.begin(), log.end(), "k:timer3"), log.end());
}

TEST_F(WorldScenes, RestartRebuildsTheScene) {
  int made = 0;
  w.defineScene({"A", {[&](World& wd) {
                   ++made;
                   wd.create<Probe>(0, 0, 0);
                 }}});
  w.start("A");
  w.restartScene();
  w.step();
  // One build from start() and one from the restart, while the single probe left shows that the
  // first build's instance went.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(w.count<Probe>(), 1);
}

using WorldInput = Fixture;

TEST_F(WorldInput, TapAndReleaseHitTheSpriteBoxAndPrecedeGlobals) {
  auto* p = w.create<Probe>(300, 300, 0);
  p->sprite_index = boxSprite();
  p->image_xscale = 0.5;  // box 275..325
  auto* q = w.create<Probe>(600, 600, 0, "q");
  q->sprite_index = boxSprite();
  w.step();
  take();
  w.fingerDown(320, 300);
  w.step();
  // The touch at 320 is inside 275..325, so only p gets the tap and the hold, while the global
  // events go to both. Tap, hold and step all happen in the frame of the press, box events before
  // global ones.
  EXPECT_EQ(take(), (std::vector<std::string>{"p:tap", "p:gtap", "q:gtap", "p:hold", "p:ghold", "q:ghold",
                                              "p:step", "q:step"}));
  // 330 would still hit the unscaled box of 250..350, so the missing "p:release" shows that the
  // scale counts.
  w.fingerUp(330, 300);  // outside p's scaled box
  w.step();
  EXPECT_EQ(take(), (std::vector<std::string>{"p:grelease", "q:grelease", "p:step", "q:step"}));
  w.fingerDown(300, 300);
  w.step();
  take();
  w.fingerUp(300, 300);
  w.step();
  auto got = take();
  EXPECT_EQ(got[0], "p:release");
  EXPECT_EQ(got[1], "p:grelease");
}

TEST_F(WorldInput, DragReportsLastMovementAndNoHoldFollowsItsEnd) {
  auto* p = w.create<Probe>(0, 0, 0);
  w.step();
  struct Watch : Instance {
    std::vector<Gesture> moves;
    void onDragMove(const Gesture& g) override { moves.push_back(g); }
  };
  auto* watch = w.create<Watch>(0, 0, 0);
  w.step();
  take();
  w.fingerDown(100, 500);
  w.step();
  for (int y : {490, 470, 440}) {
    w.fingerMove(100, y);
    w.step();
  }
  ASSERT_EQ(watch->moves.size(), 2u);  // the first move past the threshold starts the drag
  // The movement since the previous frame, 440 - 470, and not the distance from where the finger
  // went down, which would be -60.
  EXPECT_DOUBLE_EQ(watch->moves[1].diffY, -30);
  EXPECT_DOUBLE_EQ(watch->moves[1].posY, 440);
  take();
  w.fingerUp(100, 440);
  w.step();
  auto got = take();
  // The finger lifts in the frame right after its last move, so the drag's end still carries -30.
  // No hold is logged, as the finger is already up.
  EXPECT_EQ(got, (std::vector<std::string>{"p:grelease", "p:dragend-30", "p:step"}));
  (void)p;
}

TEST_F(WorldInput, FingerThatStopsBeforeLiftingFlicksNothing) {
  w.create<Probe>(0, 0, 0);
  w.step();
  w.fingerDown(100, 500);
  w.step();
  w.fingerMove(100, 450);
  w.step();
  // A frame without movement sets the reported movement back to 0, so the end of the drag carries
  // 0 instead of the earlier -50.
  w.step();  // held still
  take();
  w.fingerUp(100, 450);
  w.step();
  EXPECT_EQ(take()[1], "p:dragend0");
}

TEST_F(WorldInput, HiddenInstancesStillGetTaps) {
  auto* p = w.create<Probe>(300, 300, 0);
  p->sprite_index = boxSprite();
  // Hiding takes an instance out of drawing but not out of the hit test.
  p->visible = false;
  w.step();
  take();
  w.fingerDown(300, 300);
  w.step();
  EXPECT_EQ(take()[0], "p:tap");
}

TEST_F(WorldInput, ACapturingInstanceAloneHearsTheFingerUntilItGoes) {
  auto* p = w.create<Probe>(300, 300, 0);
  p->sprite_index = boxSprite();
  auto* q = w.create<Probe>(600, 600, 0, "q");
  w.captureFinger(q->id);
  w.step();
  take();
  // Down and up fall between two steps, yet both are delivered in one frame and in order. The
  // finger is over p, which hears nothing; q has no sprite, so it gets the global events alone.
  w.fingerDown(300, 300);
  w.fingerUp(300, 300);
  w.step();
  EXPECT_EQ(take(), (std::vector<std::string>{"q:gtap", "q:grelease", "p:step", "q:step"}));
  // Nothing releases the capture by hand: it ends with the instance that held it, and p can be
  // tapped again.
  q->destroy();
  w.step();
  take();
  w.fingerDown(300, 300);
  w.step();
  EXPECT_EQ(take()[0], "p:tap");
}

using WorldMotion = Fixture;

TEST_F(WorldMotion, SpeedAndDirectionMoveCounterclockwiseWithYDown) {
  auto* p = w.create<Probe>(100, 100, 0);
  p->speed = 2;
  // 90 degrees points up the screen, and y grows downward, so a speed of 2 takes y from 100 to 98.
  p->direction = 90;
  w.step();
  EXPECT_NEAR(p->x, 100, 1e-9);
  EXPECT_NEAR(p->y, 98, 1e-9);
  // The target is level with p and to its right, so the direction turns from 90 to 0 and one step
  // of 5 brings x to 105.
  p->motionToward(200, 98, 5);
  w.step();
  EXPECT_NEAR(p->x, 105, 1e-9);
  EXPECT_NEAR(p->direction, 0, 1e-9);
}

TEST_F(WorldMotion, DistanceIsFromTheBoundingBox) {
  auto* p = w.create<Probe>(300, 300, 0);
  p->sprite_index = boxSprite();  // 250..350
  EXPECT_DOUBLE_EQ(p->distanceToPoint(300, 300), 0);
  EXPECT_DOUBLE_EQ(p->distanceToPoint(353, 300), 3);
  // Past a corner the distance is the straight line to it: 3 across and 4 down give 5.
  EXPECT_DOUBLE_EQ(p->distanceToPoint(350 + 3, 350 + 4), 5);
}

TEST_F(WorldMotion, PathRunsRelativeAndEndsWithItsHandler) {
  static const MotionPath path{{{0, 0}, {10, 0}}};
  auto* p = w.create<Probe>(50, 50, 0);
  w.step();
  // Relative, so the path's start lies at p's own (50, 50). At 4 per frame x goes 54, 58 and then
  // 60: the last step stops at the path's length of 10 instead of running on to 62.
  p->startPath(path, 4, true);
  take();
  w.step();
  EXPECT_DOUBLE_EQ(p->x, 54);
  w.step();
  w.step();
  EXPECT_DOUBLE_EQ(p->x, 60);
  EXPECT_NE(std::find(log.begin(), log.end(), "p:pathend"), log.end());
  EXPECT_FALSE(p->onPath());
}

TEST_F(WorldMotion, AnimationWrapsAndSignalsItsEnd) {
  auto* p = w.create<Probe>(0, 0, 0);
  p->sprite_index = boxSprite();  // 4 frames
  p->image_speed = 1.5;
  w.step();
  take();
  w.step();
  w.step();  // 1.5, 3.0, 4.5 -> wraps to 0.5
  EXPECT_NEAR(p->image_index, 0.5, 1e-9);
  EXPECT_EQ(std::count(log.begin(), log.end(), "p:animend"), 1);
}

TEST_F(WorldMotion, LoopingTimelineRunsEachMomentOncePerCycle) {
  // Static, so the timeline's lambdas can count without capturing anything.
  static int hits[4];
  static Timeline tl{{{0, [](Instance&) { ++hits[0]; }},
                      {1, [](Instance&) { ++hits[1]; }},
                      {2, [](Instance&) { ++hits[2]; }},
                      {3, [](Instance&) { ++hits[3]; }}}};
  auto* p = w.create<Probe>(0, 0, 0);
  w.step();
  p->startTimeline(tl, 0.5, true);
  // At half a position per frame the timeline stays on each position for two frames. A moment must
  // run when it is reached and not once per frame, so two cycles give 2 hits and not 4.
  for (int i = 0; i < 16; ++i) w.step();  // 16 * 0.5 = two cycles of 4 positions
  EXPECT_EQ(hits[0], 2);
  EXPECT_EQ(hits[3], 2);
}

using WorldReplies = Fixture;

TEST_F(WorldReplies, PostedRepliesReachEveryInstanceInTheReplyPhase) {
  auto* p = w.create<Probe>(0, 0, 0);
  w.step();
  take();
  // Posting only queues the work: the log stays empty until the next step, and the reply then
  // arrives after the step handlers.
  w.post([](World& wd) { wd.broadcastWebReply({0, "ok"}); });
  EXPECT_TRUE(log.empty());
  w.step();
  EXPECT_EQ(take(), (std::vector<std::string>{"p:step", "p:webok"}));
  (void)p;
}

}  // namespace

namespace {

using WorldDrawing = Fixture;

// Larger depth first; at equal depth the particle layer, then instances in creation order.
TEST_F(WorldDrawing, DepthOrderWithLayersBeforeInstancesAtEqualDepth) {
  RecordingCanvas rec;
  w.setCanvas(rec);
  const int spr = boxSprite();
  auto& ps = w.particles();
  const int sys = ps.createSystem(-10);
  const int type = ps.createType();
  ps.type(type).picture = spr;
  // Equal bounds give every particle the same life, so the result does not depend on chance.
  ps.type(type).lifeMin = ps.type(type).lifeMax = 2;
  struct Marker : Instance {
    int mark;
    explicit Marker(int m) : mark(m) {}
    // The mark is passed as the frame number, so the recorded sprites tell who drew them. Marks
    // start at 1 because the particle is recorded with frame 0.
    void onDraw(Draw& d) override { d.sprite(sprite_index, mark, {x, y}); }
  };
  // Created out of depth order. Marks 2 and 4 share depth -10 with another marker made between
  // them, which tests the tie by creation order.
  for (auto [depth, mark] : std::vector<std::pair<double, int>>{{-20, 1}, {-10, 2}, {-5, 3}, {-10, 4}}) {
    auto* m = w.create<Marker>(0, 0, depth, mark);
    m->sprite_index = spr;
  }
  struct Stamp : Instance {
    int sys, type;
    Stamp(int s, int t) : sys(s), type(t) {}
    // Emitted in the step phase, so the particle is already there when the same frame is drawn.
    void onStep() override { world().particles().emit(sys, 0, 0, type, 1); }
  };
  w.create<Stamp>(0, 0, 0, sys, type);
  w.step();
  std::vector<int> frames;
  for (auto& c : rec.sprites) frames.push_back(c.frame);
  // Marker 3 (-5), the particle (frame 0) and markers 2 and 4 (-10), then marker 1 (-20).
  EXPECT_EQ(frames, (std::vector<int>{3, 0, 2, 4, 1}));
  w.step();
  // Four markers and one particle. The recording holds the latest frame alone, and the particle of
  // the frame before is no longer drawn.
  EXPECT_EQ(rec.sprites.size(), 5u);  // the stamp drawn once per frame, not accumulating
}

// The order is worked out again whenever a depth, a visibility or the instances change.
TEST_F(WorldDrawing, OrderFollowsChangesBetweenFrames) {
  RecordingCanvas rec;
  w.setCanvas(rec);
  struct Marker : Instance {
    int mark;
    explicit Marker(int m) : mark(m) {}
    void onDraw(Draw& d) override { d.sprite(sprite_index, mark, {x, y}); }
  };
  auto make = [&](int mark, double depth) {
    auto* m = w.create<Marker>(0, 0, depth, mark);
    m->sprite_index = boxSprite();
    return m;
  };
  // Runs one frame and returns the marks in the order they were drawn in it.
  auto drawn = [&] {
    w.step();
    std::vector<int> marks;
    for (auto& c : rec.sprites) marks.push_back(c.frame);
    return marks;
  };
  auto* m1 = make(1, -10);
  auto* m2 = make(2, -20);
  auto* m3 = make(3, -30);
  EXPECT_EQ(drawn(), (std::vector<int>{1, 2, 3}));
  // Nothing changed since the last frame, so the order must simply hold.
  EXPECT_EQ(drawn(), (std::vector<int>{1, 2, 3}));
  m3->depth = 0;
  EXPECT_EQ(drawn(), (std::vector<int>{3, 1, 2}));
  m1->visible = false;
  EXPECT_EQ(drawn(), (std::vector<int>{3, 2}));
  m1->visible = true;
  m2->destroy();
  make(4, -5);
  // Depths are now 0, -5 and -10 for marks 3, 4 and 1. The newest marker goes in by its depth and
  // not at the end, and the destroyed one is gone.
  EXPECT_EQ(drawn(), (std::vector<int>{3, 4, 1}));
}

}  // namespace
