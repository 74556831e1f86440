/*
 * Swaps in a handler that only sets a flag, and restores the saved ones on destruction.
 */
#include "host/stop_signals.h"

#include <csignal>

namespace host {

namespace {

volatile std::sig_atomic_t stopAsked = 0;
// One saved set for the whole file, so only one StopSignals may live at a time.
struct sigaction before[2];
constexpr int stopping[2] = {SIGTERM, SIGINT};

void askToStop(int) { stopAsked = 1; }

}  // namespace

StopSignals::StopSignals() {
  // A request left from an earlier instance must not stop this run.
  stopAsked = 0;
  struct sigaction a {};
  a.sa_handler = askToStop;
  sigemptyset(&a.sa_mask);
  a.sa_flags = SA_RESTART;  // the save's writer carries on through a signal
  for (int i = 0; i < 2; ++i) sigaction(stopping[i], &a, &before[i]);
}

StopSignals::~StopSignals() {
  for (int i = 0; i < 2; ++i) sigaction(stopping[i], &before[i], nullptr);
}

bool StopSignals::requested() const { return stopAsked != 0; }

}  // namespace host
