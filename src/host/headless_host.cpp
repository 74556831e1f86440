#include "host/headless_host.h"

#include <chrono>
#include <cstdio>

#include "host/game_run.h"
#include "host/stop_signals.h"

namespace host {

int runHeadless(const HostOptions& o) {
  const StopSignals stop;
  rt::NullCanvas canvas;
  GameRun run(o, std::make_unique<rt::RecordingAudio>(), canvas, int(rt::designWidth), int(rt::designHeight));
  const long frames = o.frames > 0 ? o.frames : defaultHeadlessFrames;
  const bool shot = !o.screenshot.empty();
  // The screenshot frame draws for real, so it stays out of the time per frame.
  const long planned = shot ? frames - 1 : frames;
  long ran = 0;
  const auto start = std::chrono::steady_clock::now();
  for (; ran < planned && !stop.requested(); ++ran) run.frame();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  const double msPerFrame = ran > 0 ? spent.count() / double(ran) : 0.0;
  // Stopped by a signal, the run ends where it is, as a closed window does.
  const bool shotOk = !shot || run.frameIntoScreenshot(o.screenshot);
  const long total = ran + (shot ? 1 : 0);
  run.quit();
  std::printf("frames=%ld scene=%s instances=%d ms_per_frame=%.3f\n", total, run.world().sceneName().c_str(),
              run.world().instanceCount(), msPerFrame);
  std::fflush(stdout);
  return shotOk ? 0 : 1;
}

}  // namespace host
