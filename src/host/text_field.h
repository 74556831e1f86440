#pragma once
// The desktop's text dialog: one line typed in the game window. Text input (any UTF-8)
// goes in at the end, backspace takes off the last character, enter confirms and escape
// cancels; while it is open it takes every key and click, as a phone's dialog does.
#include <SDL.h>

#include <optional>
#include <string>

#include "runtime/core/events.h"

namespace rt {
class Draw;
}

namespace host {

class TextField {
 public:
  // Opens for the prompt id with its title and default text; an open field is replaced.
  void open(int id, std::string title, std::string text);
  bool isOpen() const { return open_; }
  // True when the field took the event. A lifted button is never taken, so a finger that
  // was down when the field opened is lifted in the game.
  bool handle(const SDL_Event& e);
  // The answer of the last enter or escape, once: a cancel answers with an empty text.
  std::optional<rt::DialogReply> takeAnswer();

  const std::string& title() const { return title_; }
  const std::string& text() const { return text_; }
  void draw(rt::Draw& d) const;

 private:
  void close(bool confirmed);

  bool open_ = false;
  int id_ = 0;
  std::string title_, text_;
  std::optional<rt::DialogReply> answer_;
};

}  // namespace host
