#include "host/desktop_dialogs.h"

#include <cstdio>

#include "runtime/core/world.h"

namespace host {

int DesktopDialogs::textPrompt(const std::string& title, const std::string& defaultText) {
  const int id = nextId_++;
  std::fprintf(stderr, "prompt \"%s\": answered \"%s\"\n", title.c_str(), defaultText.c_str());
  answers_.push_back({id, true, defaultText});
  return id;
}

void DesktopDialogs::messageBox(const std::string& text) {
  std::fprintf(stderr, "message: %s\n", text.c_str());
}

void DesktopDialogs::deliver(rt::World& world) {
  for (rt::DialogReply& r : answers_)
    world.post([r = std::move(r)](rt::World& w) { w.broadcastDialogReply(r); });
  answers_.clear();
}

}  // namespace host
