#pragma once
// Dialogs on the desktop. A text prompt is answered with its default text one frame
// later and a message box goes to the log; the in-window text field comes with the
// feature that needs the player to type.
#include <string>
#include <vector>

#include "runtime/core/events.h"
#include "runtime/services/dialogs.h"

namespace rt {
class World;
}

namespace host {

class DesktopDialogs : public rt::Dialogs {
 public:
  int textPrompt(const std::string& title, const std::string& defaultText) override;
  void messageBox(const std::string& text) override;

  // Called by the host after each frame: queues the answers of that frame's prompts,
  // so they arrive in the reply phase of the next one.
  void deliver(rt::World& world);

 private:
  std::vector<rt::DialogReply> answers_;
  int nextId_ = 1;
};

}  // namespace host
