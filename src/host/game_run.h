#pragma once
// One run of the game on the desktop services: the world, its frames and its end.
#include <memory>

#include "host/host_options.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"

namespace host {

class DesktopDialogs;

class GameRun {
 public:
  // Builds the world on canvas and starts the first scene on a screen of that size.
  GameRun(const HostOptions& o, std::unique_ptr<rt::Audio> audio, rt::Canvas& canvas, int screenW,
          int screenH);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  rt::World& world() { return *world_; }
  rt::Platform& platform() { return platform_; }
  DesktopDialogs& dialogs() { return *dialogs_; }
  // The display and window size the game reads, and the port the view fills.
  void setScreenSize(int w, int h);
  // One frame, then what the host answers between frames (prompts, the pretend advert).
  void frame();
  // One frame drawn into the PNG file instead; false when it could not be written.
  bool frameIntoScreenshot(const std::string& path);
  // The game's last word before the run ends (it saves).
  void quit();

 private:
  void betweenFrames();

  rt::Platform platform_;
  std::unique_ptr<rt::World> world_;
  DesktopDialogs* dialogs_;
  rt::FrameClock* frameClock_;  // set by --start-time: the device clock runs with the frames
  bool quit_ = false;
};

}  // namespace host
