#pragma once
#include "host/host_options.h"

namespace host {

// No window and no sound: frames as fast as they go, the last one into --screenshot,
// then one summary line on stdout. Returns the exit code.
int runHeadless(const HostOptions& o);

}  // namespace host
