#include "host/headless_host.h"

#include <chrono>
#include <cstdio>

#include "host/game_run.h"

namespace host {

int runHeadless(const HostOptions& o) {
  rt::NullCanvas canvas;
  GameRun run(o, std::make_unique<rt::RecordingAudio>(), canvas, int(rt::designWidth), int(rt::designHeight));
  const long frames = o.frames > 0 ? o.frames : defaultHeadlessFrames;
  const bool shot = !o.screenshot.empty();
  // The screenshot frame draws for real, so it stays out of the time per frame.
  const long timed = shot ? frames - 1 : frames;
  const auto start = std::chrono::steady_clock::now();
  for (long f = 0; f < timed; ++f) run.frame();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  const bool shotOk = !shot || run.frameIntoScreenshot(o.screenshot);
  run.quit();
  std::printf("frames=%ld scene=%s instances=%d ms_per_frame=%.3f\n", frames, run.world().sceneName().c_str(),
              run.world().instanceCount(), timed > 0 ? spent.count() / double(timed) : 0.0);
  std::fflush(stdout);
  return shotOk ? 0 : 1;
}

}  // namespace host
