/*
 * Keeps one prompt's text while it is edited, from open() through the events given to handle() to
 * an answer that waits for takeAnswer(). Closing and answering are separate: enter or escape hides
 * the field at once, and the reply stays stored until it is collected. draw() reads the same state
 * and paints nothing while the field is closed.
 */
#include "host/text_field.h"

#include <utility>

#include "presentation/fonts.h"
#include "runtime/core/utf8_text.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"

namespace host {

namespace {

constexpr double veilAlpha = 0.6;
constexpr double boxLeft = 60, boxRight = 660, boxTop = 520, boxBottom = 760;
constexpr double titleY = 550, lineTop = 620, lineBottom = 690, lineY = 638, hintY = 712,
                 linePad = 20;  // text tops
constexpr rt::Colour boxColour = rt::Colour::bgr(44, 62, 102), hintColour = rt::Colour::bgr(190, 200, 220);

}  // namespace

void TextField::open(int id, std::string title, std::string text) {
  open_ = true;
  id_ = id;
  title_ = std::move(title);
  text_ = std::move(text);
}

void TextField::close(bool confirmed) {
  open_ = false;
  answer_ = rt::DialogReply{id_, confirmed, confirmed ? text_ : std::string()};
}

bool TextField::handle(const SDL_Event& e) {
  if (!open_) return false;
  switch (e.type) {
    // Typed characters come from this event, not from key presses, so layouts and composed
    // characters work.
    case SDL_TEXTINPUT: text_ += e.text.text; return true;
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: rt::dropLastCharacter(text_); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          // A key still held from before the field opened sends repeats, which must not answer the
          // prompt.
          if (!e.key.repeat) close(true);
          break;
        case SDLK_ESCAPE:
          if (!e.key.repeat) close(false);
          break;
        default: break;
      }
      // Keys without a use here are taken too, or typing a letter would also reach the game as a
      // key press.
      return true;
    case SDL_KEYUP:
    case SDL_TEXTEDITING:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return true;
    default: return false;
  }
}

// Empties the slot as it reads it, so a second call gets nothing.
std::optional<rt::DialogReply> TextField::takeAnswer() { return std::exchange(answer_, std::nullopt); }

void TextField::draw(rt::Draw& d) const {
  if (!open_) return;
  d.setColour(rt::Colour::black);
  d.setAlpha(veilAlpha);
  // Painted back to front: the veil over the whole screen, then the box, the line and the texts.
  d.rect(0, 0, rt::designWidth, rt::designHeight);
  d.setAlpha(1);
  d.setColour(boxColour);
  d.rect(boxLeft, boxTop, boxRight, boxBottom);
  d.setColour(rt::Colour::white);
  d.rect(boxLeft + linePad, lineTop, boxRight - linePad, lineBottom);
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font27);
  d.text(rt::designWidth / 2, titleY, title_);
  d.setColour(rt::Colour::black);
  d.text(rt::designWidth / 2, lineY, text_ + "|");
  d.setFont(Font::font23);
  d.setColour(hintColour);
  d.text(rt::designWidth / 2, hintY, "Enter: OK    Esc: Cancel");
}

}  // namespace host
