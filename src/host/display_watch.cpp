#include "host/display_watch.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace host {

namespace {

constexpr int lostStatus = 1;

std::function<void()> lastWord_;
XErrorHandler previousError_ = nullptr;
XIOErrorHandler previousIoError_ = nullptr;

// Xlib's handlers must not return into a display that is gone, so the run ends here.
[[noreturn]] void endRun(const char* why, const char* detail) {
  const bool saves = bool(lastWord_);
  if (saves) {
    auto word = std::exchange(lastWord_, nullptr);  // an error while saving ends it at once
    word();
  }
  std::fprintf(stderr, "hotel: %s%s; %s\n", why, detail, saves ? "the game was saved" : "ended while saving");
  std::fflush(stderr);
  std::fflush(stdout);
  std::_Exit(lostStatus);
}

int onIoError(Display*) { endRun("lost the connection to the display", ""); }

int onError(Display* display, XErrorEvent* e) {
  char text[160] = "";
  XGetErrorText(display, e->error_code, text, sizeof text);
  char detail[200];
  std::snprintf(detail, sizeof detail, " (%s)", text);
  endRun("the display failed a request of the window", detail);
}

}  // namespace

DisplayWatch::DisplayWatch(std::function<void()> lastWord) {
  lastWord_ = std::move(lastWord);
  previousError_ = XSetErrorHandler(onError);
  previousIoError_ = XSetIOErrorHandler(onIoError);
}

DisplayWatch::~DisplayWatch() {
  XSetErrorHandler(previousError_);
  XSetIOErrorHandler(previousIoError_);
  lastWord_ = nullptr;
}

}  // namespace host
