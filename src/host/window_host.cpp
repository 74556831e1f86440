#include "host/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "host/desktop_dialogs.h"
#include "host/game_run.h"
#include "host/window_input.h"
#include "presentation/game_title.h"
#include "presentation/sound_voices.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sdl_canvas.h"

namespace host {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto framePeriod =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));

// The 720 x 1280 screen at the largest scale that leaves room on the usable display.
double fitScale() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return 0.6;
  const double s = std::min(usable.h * 0.92 / rt::designHeight, usable.w * 0.92 / rt::designWidth);
  return std::clamp(s, 0.25, 2.0);
}

bool pausesOn(Uint8 windowEvent) {
  return windowEvent == SDL_WINDOWEVENT_MINIMIZED || windowEvent == SDL_WINDOWEVENT_HIDDEN;
}
bool resumesOn(Uint8 windowEvent) {
  return windowEvent == SDL_WINDOWEVENT_RESTORED || windowEvent == SDL_WINDOWEVENT_SHOWN ||
         windowEvent == SDL_WINDOWEVENT_MAXIMIZED;
}

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

}  // namespace

int runWindow(const HostOptions& o) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "hotel: cannot open a window (%s); --headless runs without one\n", SDL_GetError());
    return 1;
  }
  Window win;
  const double scale = o.scale > 0 ? o.scale : fitScale();
  win.window = SDL_CreateWindow(
      gameTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(std::lround(rt::designWidth * scale)),
      int(std::lround(rt::designHeight * scale)), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (win.window) {
    win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_ACCELERATED);
    if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!win.renderer) {
    std::fprintf(stderr, "hotel: cannot open a window (%s); --headless runs without one\n", SDL_GetError());
    return 1;
  }

  int exitCode = 0;
  {
    rt::SdlCanvas canvas(win.renderer);
    WindowInput input;
    auto fitToWindow = [&](GameRun* run) {
      int ww = 0, wh = 0, ow = 0, oh = 0;
      SDL_GetWindowSize(win.window, &ww, &wh);
      SDL_GetRendererOutputSize(win.renderer, &ow, &oh);
      input.setSizes(ww, wh, ow, oh);
      if (run) run->setScreenSize(ow, oh);
      return SDL_Point{ow, oh};
    };
    const SDL_Point size = fitToWindow(nullptr);
    GameRun run(o, std::make_unique<rt::SdlAudio>("assets/sounds", gameSoundVoices()), canvas, size.x,
                size.y);
    bool running = true, paused = false;
    long frames = 0;
    auto next = Clock::now();
    auto handle = [&](const SDL_Event& e) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_WINDOWEVENT) {
        if (pausesOn(e.window.event)) paused = true;
        if (resumesOn(e.window.event)) paused = false;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.release(run.world());
      }
      if (run.dialogs().handle(e)) return;  // an open text field takes keys and clicks
      input.handle(e, run.world());
    };
    while (running) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) handle(e);
      // Minimised or hidden, the game sleeps like a phone app in the background: no frames,
      // so only the device clock tells it how long it was away.
      while (running && paused) {
        if (SDL_WaitEvent(&e)) handle(e);
        next = Clock::now();
      }
      if (!running) break;
      input.flushMove(run.world());
      fitToWindow(&run);  // a resize among the events

      ++frames;
      const bool last = o.frames > 0 && frames >= o.frames;
      if (last && !o.screenshot.empty()) {
        if (!run.frameIntoScreenshot(o.screenshot)) exitCode = 1;
      } else {
        run.frame();
      }
      if (last) break;

      // A fixed step and no catch-up: a late frame simply starts the next period.
      next += framePeriod;
      const auto now = Clock::now();
      if (now < next)
        std::this_thread::sleep_until(next);
      else
        next = now;
    }
    // Closed by the player: the screenshot shows the frame after the last one shown.
    if (o.frames == 0 && !o.screenshot.empty() && !run.frameIntoScreenshot(o.screenshot)) exitCode = 1;
    run.quit();
  }
  return exitCode;
}

}  // namespace host
