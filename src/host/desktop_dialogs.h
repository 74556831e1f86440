#pragma once
// Dialogs on the desktop. In the window a text prompt opens a text field drawn over the
// game; a headless run has no one to type, so there a prompt is answered with its default
// text one frame later. A message box goes to the log and, in the window, shows over the
// game for a few seconds.
#include <SDL.h>

#include <string>
#include <vector>

#include "host/text_field.h"
#include "runtime/core/events.h"
#include "runtime/services/dialogs.h"

namespace rt {
class World;
}

namespace host {

class DesktopDialogs : public rt::Dialogs {
 public:
  enum class Answering { withDefault, typed };
  explicit DesktopDialogs(Answering answering = Answering::withDefault) : answering_(answering) {}

  int textPrompt(const std::string& title, const std::string& defaultText) override;
  void messageBox(const std::string& text) override;

  // The window's events: true when the open text field took the event.
  bool handle(const SDL_Event& e);
  // Called by the host after each frame: queues the answers of that frame's prompts,
  // so they arrive in the reply phase of the next one.
  void deliver(rt::World& world);

  const TextField& field() const { return field_; }

 private:
  Answering answering_;
  TextField field_;
  std::vector<rt::DialogReply> answers_;
  int nextId_ = 1;
};

}  // namespace host
