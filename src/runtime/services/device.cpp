#include "runtime/services/device.h"

#include <cstdio>

namespace rt {

namespace {
constexpr size_t maxKeptLines = 4096;  // a long desktop run must not grow without end
}

void SimpleDevice::debugLog(const std::string& line) {
  if (log.size() >= maxKeptLines) log.erase(log.begin(), log.begin() + maxKeptLines / 2);
  log.push_back(line);
  if (echoLog) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace rt
