#pragma once
// Drives the real game headless: boot, step frames, touch, move the clock, answer
// web requests, adverts and dialogs, and look at the save file and what was drawn.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/world.h"
#include "runtime/draw/recording_canvas.h"
#include "runtime/services/platform.h"

class GameHarness {
 public:
  struct Options {
    int osKind = rt::osAndroid;
    bool online = true;
    std::string dataDir;  // empty: a fresh temporary folder
  };
  GameHarness();
  explicit GameHarness(Options opt);
  ~GameHarness();

  // Starts the run (loader scene) without stepping.
  void boot();
  // Boots and steps until the Play scene has begun.
  void bootToPlay();
  void step(int frames = 1);
  // Steps until the scene is name; false after maxFrames.
  bool stepUntilScene(const std::string& name, int maxFrames = 1000);
  // Steps one frame at a time until done() holds; false when maxFrames ran out first.
  bool stepUntil(const std::function<bool()>& done, int maxFrames);

  void press(double x, double y);    // finger down, one frame
  void release(double x, double y);  // finger up, one frame
  void tap(double x, double y);      // press then release
  void hold(double x, double y, int frames);
  void drag(double x0, double y0, double x1, double y1, int frames);  // release at the end
  void rightPress();  // the right mouse button of a desktop build, one frame

  void advanceClock(double seconds);
  // The device clock moves on while the game stays in play, as if that time's frames had
  // run: the away detector sees no absence.
  void advanceClockInPlay(double seconds);
  void answerWeb(int status, const std::string& body);
  // The advertising network replies, delivered at the next frame's reply phase: the video
  // watched to its end, or any other reply (opened, closed early, failed).
  void answerAdvert(rt::AdReplyKind kind);
  void finishAdvert() { answerAdvert(rt::AdReplyKind::videoWatched); }
  // The store answers the latest purchase request, delivered at the next frame's reply phase.
  rt::PurchaseReply answerPurchase(rt::PurchaseOutcome outcome, const std::string& transactionId = "");
  void answerDialog(int id, bool confirmed, const std::string& text);

  std::string saveFilePath() const;
  // The file once every save handed to the store's writer is written.
  std::string saveFileText() const;
  std::vector<std::string> drawnTexts() const;
  bool drewText(const std::string& s) const;
  const rt::RecordingCanvas& canvas() const { return canvas_; }

  rt::World& world() { return *world_; }
  rt::Platform& platform() { return platform_; }
  rt::FakeClock& clock();
  rt::FakeWebGetRequest& web();
  rt::FakeRewardedVideo& video();
  rt::FakePurchases& purchases();
  rt::FakeDialogs& dialogs();
  rt::RecordingTelemetry& telemetry();
  rt::SimpleDevice& device();
  const std::string& dataDir() const { return dataDir_; }

  // A fixed start date for the fake device clock: 2026-12-27 12:00:00.
  static double startTime();

 private:
  std::string dataDir_;
  bool ownsDir_ = false;
  rt::Platform platform_;
  rt::RecordingCanvas canvas_;
  std::unique_ptr<rt::World> world_;
};
