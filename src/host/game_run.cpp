#include "host/game_run.h"

#include <algorithm>

#include "game/game_setup.h"
#include "host/desktop_dialogs.h"
#include "host/desktop_platform.h"
#include "host/last_frame_shot.h"
#include "runtime/services/adverts_simulated.h"
#include "runtime/services/web_curl.h"

namespace host {

GameRun::GameRun(const HostOptions& o, std::unique_ptr<rt::Audio> audio, rt::Canvas& canvas, int screenW,
                 int screenH)
    : platform_(makeDesktopPlatform(o, std::move(audio))),
      dialogs_(static_cast<DesktopDialogs*>(platform_.dialogs.get())),
      frameClock_(dynamic_cast<rt::FrameClock*>(platform_.clock.get())) {
  world_ = std::make_unique<rt::World>(platform_, canvas);
  // Offline sends nothing: the requests are kept and never answered.
  if (o.offline)
    platform_.web = std::make_unique<rt::FakeWebGetRequest>();
  else
    platform_.web = std::make_unique<rt::CurlWebGetRequest>(*world_);
  setScreenSize(screenW, screenH);  // the loader fits the view to it as it starts
  game::installGame(*world_);
  world_->start(game::firstScene);
}

GameRun::~GameRun() {
  quit();
  // The request worker posts into the world, so it stops first.
  platform_.web = std::make_unique<rt::FakeWebGetRequest>();
  world_.reset();
}

void GameRun::setScreenSize(int w, int h) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  // On the desktop the window is the phone's screen: display and window are one.
  platform_.displayWidth = platform_.windowWidth = w;
  platform_.displayHeight = platform_.windowHeight = h;
  world_->view().portW = w;
  world_->view().portH = h;
}

void GameRun::betweenFrames() {
  if (frameClock_) frameClock_->frameDone();
  dialogs_->deliver(*world_);
  static_cast<rt::SimulatedRewardedVideo&>(*platform_.video).tick(*world_);
  platform_.purchases->deliver(*world_);
}

void GameRun::frame() {
  world_->step();
  betweenFrames();
}

bool GameRun::frameIntoScreenshot(const std::string& path) {
  const bool ok = stepIntoScreenshot(*world_, path);
  betweenFrames();
  return ok;
}

void GameRun::quit() {
  if (quit_) return;
  quit_ = true;
  game::onHostQuit(*world_);
}

}  // namespace host
