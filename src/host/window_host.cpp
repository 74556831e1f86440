#include "host/window_host.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "host/desktop_dialogs.h"
#include "host/display_watch.h"
#include "host/game_run.h"
#include "host/game_window.h"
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

bool pausesOn(Uint8 windowEvent) {
  return windowEvent == SDL_WINDOWEVENT_MINIMIZED || windowEvent == SDL_WINDOWEVENT_HIDDEN;
}
bool resumesOn(Uint8 windowEvent) {
  return windowEvent == SDL_WINDOWEVENT_RESTORED || windowEvent == SDL_WINDOWEVENT_SHOWN ||
         windowEvent == SDL_WINDOWEVENT_MAXIMIZED;
}

}  // namespace

int runWindow(const HostOptions& o) {
  GameWindow win(gameTitle, o.scale);
  if (!win.ok()) {
    std::fprintf(stderr, "hotel: cannot open a window (%s); --headless runs without one\n",
                 win.error().c_str());
    return 1;
  }

  int exitCode = 0;
  {
    rt::SdlCanvas canvas(win.renderer());
    WindowInput input;
    auto fitToWindow = [&](GameRun* run) {
      int ww = 0, wh = 0, ow = 0, oh = 0;
      SDL_GetWindowSize(win.window(), &ww, &wh);
      SDL_GetRendererOutputSize(win.renderer(), &ow, &oh);
      input.setSizes(ww, wh, ow, oh);
      if (run) run->setScreenSize(ow, oh);
      return SDL_Point{ow, oh};
    };
    const SDL_Point size = fitToWindow(nullptr);
    GameRun run(o, std::make_unique<rt::SdlAudio>("assets/sounds", gameSoundVoices()), canvas, size.x,
                size.y);
    // A display lost under the window, or the window destroyed from outside, still saves.
    const DisplayWatch watch([&run] { run.quit(); });
    bool running = true, paused = false;
    long frames = 0;
    auto next = Clock::now();
    auto handle = [&](const SDL_Event& e) {
      // Closed through the window manager: the loop ends, the game saves and waits for the
      // save to be written.
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) running = false;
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
