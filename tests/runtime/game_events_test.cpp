// The event queue of the world: when it delivers, its order, chains and subscribers that go.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/world.h"
#include "runtime/draw/recording_canvas.h"
#include "runtime/services/platform.h"

using namespace rt;

namespace {

// Steps a World by hand to pin down when an emitted event reaches its subscribers. Actors emit
// from the step or draw function a test gives them, listeners append what they hear to one shared
// list, and the tests compare that list at chosen moments. An event emitted in a step handler
// waits for that handler to return, one emitted while drawing waits for the next frame, and one
// emitted between frames arrives before emit returns.
struct Served {
  int floor;
};
struct Booked {
  bool won;
};

// Runs what the test gives it in its step and its drawing.
class Actor : public Instance {
 public:
  std::function<void()> step, draw;
  void onStep() override {
    // Calling an empty std::function throws, and actors that only listen never get one.
    if (step) step();
  }
  void onDraw(Draw&) override {
    if (draw) draw();
  }
};

// The platform and canvas come before w because members are built in declaration order and its
// constructor takes both.
struct GameEventsTest : ::testing::Test {
  std::string dir = (std::filesystem::temp_directory_path() / "hotel_game_events_test").string();
  Platform platform = makeFakePlatform(dir, 1.7e9);
  NullCanvas canvas;
  World w{platform, canvas};
  std::vector<std::string> heard;

  // The order of these calls is the order of names within one event: "a" then "b" gives a:served3,
  // b:served3.
  Actor* listener(const std::string& name) {
    auto* a = w.create<Actor>(0, 0, 0);
    w.subscribe<Served>(
        *a, [this, name](const Served& e) { heard.push_back(name + ":served" + std::to_string(e.floor)); });
    w.subscribe<Booked>(
        *a, [this, name](const Booked& e) { heard.push_back(name + (e.won ? ":won" : ":lost")); });
    return a;
  }
};

TEST_F(GameEventsTest, EachEventReachesItsTypesSubscribersInEmissionOrder) {
  auto* emitter = w.create<Actor>(0, 0, 0);
  listener("a");
  listener("b");
  w.step();  // the actors take part from the next frame
  emitter->step = [&] {
    w.emit(Served{3});
    w.emit(Booked{true});
    w.emit(Served{1});
    // Clearing step destroys the lambda that is running, so this stays its last statement.
    emitter->step = nullptr;
  };
  w.step();
  EXPECT_EQ(heard,
            (std::vector<std::string>{"a:served3", "b:served3", "a:won", "b:won", "a:served1", "b:served1"}));
  heard.clear();
  w.step();
  EXPECT_TRUE(heard.empty()) << "each event is delivered once";
}

TEST_F(GameEventsTest, DeliveredWhenTheEmittingHandlerReturns) {
  auto* emitter = w.create<Actor>(0, 0, 0);
  listener("l");
  // Created after the emitter, so its step comes later in the same frame and finds the event
  // already delivered.
  auto* next = w.create<Actor>(0, 0, 0);
  w.step();
  std::vector<std::string> seen;
  emitter->step = [&] {
    w.emit(Served{2});
    seen.push_back("emitter heard " + std::to_string(heard.size()));
    emitter->step = nullptr;
  };
  next->step = [&] { seen.push_back("next step heard " + std::to_string(heard.size())); };
  w.step();
  EXPECT_EQ(seen, (std::vector<std::string>{"emitter heard 0", "next step heard 1"}));
}

TEST_F(GameEventsTest, OutsideAFrameAnEventIsDeliveredAtOnce) {
  listener("l");
  w.emit(Served{4});
  EXPECT_EQ(heard, (std::vector<std::string>{"l:served4"}));
}

TEST_F(GameEventsTest, EventsEmittedWhileDeliveringFollowInTheSameDelivery) {
  auto* emitter = w.create<Actor>(0, 0, 0);
  auto* relay = w.create<Actor>(0, 0, 0);
  w.subscribe<Served>(*relay, [this](const Served& e) {
    // Counts down from 2 to 0, where the chain ends. Served 1 is queued behind the Booked already
    // waiting, hence "lost" before "served1".
    if (e.floor > 0) w.emit(Served{e.floor - 1});
  });
  listener("l");
  w.step();
  std::vector<std::string> afterward;
  emitter->step = [&] {
    w.emit(Served{2});
    w.emit(Booked{false});
    emitter->step = nullptr;
  };
  // Copies the list in the same frame, right after the emitter's turn, so a chain spilling into a
  // later delivery would show up as missing entries.
  relay->step = [&] { afterward = heard; };
  w.step();
  EXPECT_EQ(afterward, (std::vector<std::string>{"l:served2", "l:lost", "l:served1", "l:served0"}));
}

TEST_F(GameEventsTest, AnEndlessChainStopsAndGoesOnAtTheNextDelivery) {
  auto* echo = w.create<Actor>(0, 0, 0);
  int delivered = 0;
  // Each event raises exactly one more, so the count of delivered events equals the count of
  // rounds.
  w.subscribe<Served>(*echo, [&](const Served& e) {
    ++delivered;
    w.emit(Served{e.floor + 1});
  });
  w.emit(Served{0});  // outside a frame: one delivery
  EXPECT_EQ(delivered, GameEvents::roundsPerDelivery);
  w.step();
  EXPECT_GT(delivered, GameEvents::roundsPerDelivery) << "the chain goes on where it stopped";
}

// Four listeners, three ways to go: swept is freed a frame earlier, before is destroyed between
// emit and delivery, and during is destroyed by the killer's own handler in mid-delivery. Only
// stays hears the event.
TEST_F(GameEventsTest, AGoneSubscriberHearsNothing) {
  Actor* during = nullptr;
  auto* killer = w.create<Actor>(0, 0, 0);
  // Subscribed first, so it runs before the others: a subscriber it destroys is skipped.
  w.subscribe<Booked>(*killer, [&](const Booked&) { during->destroy(); });
  Actor* before = listener("before");
  during = listener("during");
  Actor* swept = listener("swept");
  listener("stays");
  swept->destroy();
  w.step();  // swept is freed at the end of this frame
  killer->step = [&] {
    w.emit(Booked{true});
    before->destroy();  // before the handler returns, so before the delivery
    killer->step = nullptr;
  };
  w.step();
  EXPECT_EQ(heard, (std::vector<std::string>{"stays:won"}));
}

TEST_F(GameEventsTest, AnEventEmittedWhileDrawingWaitsForTheNextFrame) {
  auto* painter = w.create<Actor>(0, 0, 0);
  listener("l");
  bool once = true;
  painter->draw = [&] {
    // Drawing happens in both steps, so the flag keeps it to a single event.
    if (std::exchange(once, false)) w.emit(Served{5});
  };
  // No warm-up step is needed: the painter is drawn in its first frame, or the event could not
  // arrive in the second.
  w.step();
  EXPECT_TRUE(heard.empty());
  w.step();
  EXPECT_EQ(heard, (std::vector<std::string>{"l:served5"}));
}

}  // namespace
