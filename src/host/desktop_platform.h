#pragma once
// The real services of a desktop run, from the command line.
#include <memory>

#include "host/host_options.h"
#include "runtime/services/platform.h"

namespace host {

// Everything but the web requests, which need the world (see GameRun).
rt::Platform makeDesktopPlatform(const HostOptions& o, std::unique_ptr<rt::Audio> audio);

}  // namespace host
