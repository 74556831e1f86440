/*
 * Runs the game's world on a fake platform and a recording canvas, frame by frame. The constructor
 * builds the platform, then the world on it, and installs the game; boot starts the first scene.
 * Touches and replies are handed to the world and followed by a step, so one call covers both the
 * event and the frame that takes it up. The checks read the canvas or the flushed save file.
 */
#include "harness/game_harness.h"

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game_setup.h"
#include "runtime/services/date_time.h"
#include "state/controller.h"
#include "tower/play/tower_geometry.h"

namespace fs = std::filesystem;

namespace {
// The process id keeps parallel test processes apart and the counter keeps harnesses within one
// process apart; remove_all clears what an earlier process with the same id left.
std::string freshDir() {
  static std::atomic<int> n{0};
  fs::path p =
      fs::temp_directory_path() / ("hotel_harness_" + std::to_string(getpid()) + "_" + std::to_string(n++));
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}
}  // namespace

double GameHarness::startTime() { return rt::makeDateTime(2026, 12, 27, 12, 0, 0); }

GameHarness::GameHarness() : GameHarness(Options{}) {}

// dataDir_ is declared before platform_ in the class, so the folder is settled before
// makeFakePlatform reads it. A folder passed in is not owned and outlives the harness, which lets
// a later one open the same save.
GameHarness::GameHarness(Options opt)
    : dataDir_(opt.dataDir.empty() ? freshDir() : opt.dataDir),
      ownsDir_(opt.dataDir.empty()),
      platform_(rt::makeFakePlatform(dataDir_, startTime())) {
  platform_.osKind = opt.osKind;
  device().online = opt.online;
  world_ = std::make_unique<rt::World>(platform_, canvas_);
  game::installGame(*world_);
}

GameHarness::~GameHarness() {
  // The world goes first because it was built on platform_ and canvas_, and the flush then also
  // covers saves made while it closed.
  world_.reset();
  platform_.ini->flush();  // nothing lands in the folder once it is gone
  if (ownsDir_) {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }
}

void GameHarness::boot() { world_->start(game::firstScene); }

void GameHarness::bootToPlay() {
  boot();
  stepUntilScene("Play");
}

void GameHarness::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Purchase answers are delivered before the frame runs, so answerPurchase needs just one step.
    platform_.purchases->deliver(*world_);
    world_->step();
  }
}

bool GameHarness::stepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) step();
  // Asked again after the last step, so a condition met on frame maxFrames still counts; done must
  // bear being called twice.
  return done();
}

bool GameHarness::stepUntilScene(const std::string& name, int maxFrames) {
  for (int i = 0; i < maxFrames && world_->sceneName() != name; ++i) step();
  return world_->sceneName() == name;
}

void GameHarness::press(double x, double y) {
  world_->fingerDown(x, y);
  step();
}

void GameHarness::release(double x, double y) {
  world_->fingerUp(x, y);
  step();
}

void GameHarness::tap(double x, double y) {
  press(x, y);
  release(x, y);
}

void GameHarness::hold(double x, double y, int frames) {
  world_->fingerDown(x, y);
  step(frames);
  release(x, y);
}

void GameHarness::drag(double x0, double y0, double x1, double y1, int frames) {
  press(x0, y0);
  // Starting at 1 makes the last move land on the end point: 0 to 100 in 4 frames visits 25, 50,
  // 75 and 100. Press and release add a frame each, 6 in all.
  for (int i = 1; i <= frames; ++i) {
    world_->fingerMove(x0 + (x1 - x0) * i / frames, y0 + (y1 - y0) * i / frames);
    step();
  }
  release(x1, y1);
}

void GameHarness::rightPress() {
  world_->rightPress();
  step();
}

// These casts are unchecked and rely on the platform holding the fakes; a test that swaps in a
// service of another type must not use its accessor.
rt::FakeClock& GameHarness::clock() { return static_cast<rt::FakeClock&>(*platform_.clock); }
rt::FakeWebGetRequest& GameHarness::web() { return static_cast<rt::FakeWebGetRequest&>(*platform_.web); }
rt::FakeRewardedVideo& GameHarness::video() { return static_cast<rt::FakeRewardedVideo&>(*platform_.video); }
rt::FakePurchases& GameHarness::purchases() { return static_cast<rt::FakePurchases&>(*platform_.purchases); }
rt::FakeDialogs& GameHarness::dialogs() { return static_cast<rt::FakeDialogs&>(*platform_.dialogs); }
rt::RecordingTelemetry& GameHarness::telemetry() {
  return static_cast<rt::RecordingTelemetry&>(*platform_.telemetry);
}
rt::SimpleDevice& GameHarness::device() { return static_cast<rt::SimpleDevice&>(*platform_.device); }

void GameHarness::advanceClock(double seconds) { clock().advance(seconds); }

void GameHarness::advanceClockInPlay(double seconds) {
  clock().advance(seconds);
  // The live hotel's last visit is set to the new time, leaving no gap to count as absence.
  Co().LastTimeVisited[tower::liveHotel] = clock().now();
}

void GameHarness::answerWeb(int status, const std::string& body) {
  world_->post([status, body](rt::World& w) { w.broadcastWebReply({status, body}); });
  step();
}

void GameHarness::answerAdvert(rt::AdReplyKind kind) {
  world_->post([kind](rt::World& w) { w.broadcastAdReply({kind}); });
  step();
}

rt::PurchaseReply GameHarness::answerPurchase(rt::PurchaseOutcome outcome, const std::string& transactionId) {
  rt::PurchaseReply r = purchases().answer(outcome, transactionId);
  step();
  return r;
}

void GameHarness::answerDialog(int id, bool confirmed, const std::string& text) {
  world_->post([=](rt::World& w) { w.broadcastDialogReply({id, confirmed, text}); });
  step();
}

std::string GameHarness::saveFilePath() const { return (fs::path(dataDir_) / "EX1.ini").string(); }

std::string GameHarness::saveFileText() const {
  // Without the flush the file could lag behind saves still queued. A file that does not exist
  // reads as empty text.
  platform_.ini->flush();
  std::ifstream in(saveFilePath(), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> GameHarness::drawnTexts() const {
  std::vector<std::string> out;
  for (auto& t : canvas_.texts) out.push_back(t.text);
  return out;
}

bool GameHarness::drewText(const std::string& s) const {
  for (auto& t : canvas_.texts)
    if (t.text == s) return true;
  return false;
}
