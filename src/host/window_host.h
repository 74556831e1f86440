#pragma once
#include "host/host_options.h"

namespace host {

// The game in a resizable portrait window at 60 frames a second, paused while the
// window is minimised or hidden. Returns the exit code.
int runWindow(const HostOptions& o);

}  // namespace host
