#pragma once
#include "host/host_options.h"

namespace host {

// No window and no sound: frames as fast as they go, the last one into --screenshot,
// then one summary line on stdout. SIGTERM or SIGINT ends it early, as closing the window
// does: saved and written, the summary counting the frames run. Returns the exit code.
int runHeadless(const HostOptions& o);

}  // namespace host
