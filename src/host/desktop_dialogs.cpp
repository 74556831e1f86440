/*
 * Answers the game's text prompts and shows its messages. In typed mode a prompt opens the one
 * text field with a view to draw it, and handle collects the answer from window events; in the
 * other mode the default text is queued at once. Either way the answer waits in answers_ until
 * deliver posts it to the world.
 */
#include "host/desktop_dialogs.h"

#include <cstdio>
#include <string>
#include <utility>

#include "presentation/fonts.h"
#include "runtime/core/instance.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"

namespace host {

namespace {

// Draws the open text field over everything, through scene changes, and goes when it closes.
class TextFieldView : public rt::Instance {
 public:
  static constexpr double overAll = -1000;
  explicit TextFieldView(const TextField& field) : field_(field) { persistent = true; }
  void onStep() override {
    // The view is not told of the closing, so it looks at each step.
    if (!field_.isOpen()) destroy();
  }
  void onDraw(rt::Draw& d) override { field_.draw(d); }

 private:
  // Belongs to DesktopDialogs, which must outlive this view.
  const TextField& field_;
};

// A message shown in the window, as a phone's message box would be, over everything for a
// few seconds; a newer message takes its place.
class MessageNoteView : public rt::Instance {
 public:
  static constexpr double overAll = -1001;
  static constexpr int shownFrames = 180;
  explicit MessageNoteView(std::string text) : text_(std::move(text)) { persistent = true; }
  void onCreate() override { arm(gone, shownFrames); }
  void onTimer(int slot) override {
    if (slot == gone) destroy();
  }
  void onDraw(rt::Draw& d) override {
    d.setColour(boxColour);
    d.setAlpha(boxAlpha);
    d.rect(boxLeft, boxTop, boxRight, boxBottom);
    // Back to 1 so the box's transparency does not carry over to the text.
    d.setAlpha(1);
    d.setColour(rt::Colour::white);
    d.setHalign(rt::HAlign::center);
    d.setFont(Font::font23);
    d.text(rt::designWidth / 2, textY, text_);
  }
  enum Timer { gone = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({gone});

 private:
  static constexpr double boxLeft = 60, boxRight = 660, boxTop = 1040, boxBottom = 1110, textY = 1062;
  static constexpr double boxAlpha = 0.85;
  static constexpr rt::Colour boxColour = rt::Colour::bgr(30, 30, 40);
  std::string text_;
};

}  // namespace

int DesktopDialogs::textPrompt(const std::string& title, const std::string& defaultText) {
  // Numbered in both modes; the answer carries the same id, which ties it to its prompt.
  const int id = nextId_++;
  if (answering_ == Answering::typed) {
    field_.open(id, title, defaultText);
    rt::World& w = rt::world();
    // A view still standing from an earlier prompt serves again, since both draw the same field.
    if (!w.first<TextFieldView>()) w.create<TextFieldView>(0, 0, TextFieldView::overAll, field_);
    return id;
  }
  std::fprintf(stderr, "prompt \"%s\": answered \"%s\"\n", title.c_str(), defaultText.c_str());
  answers_.push_back({id, true, defaultText});
  return id;
}

void DesktopDialogs::messageBox(const std::string& text) {
  std::fprintf(stderr, "message: %s\n", text.c_str());
  if (answering_ != Answering::typed) return;
  rt::World& w = rt::world();
  w.destroyAll<MessageNoteView>();
  w.create<MessageNoteView>(0, 0, MessageNoteView::overAll, text);
}

bool DesktopDialogs::handle(const SDL_Event& e) {
  const bool taken = field_.handle(e);
  // Asked after each event, because the one just handled may have finished the text.
  if (std::optional<rt::DialogReply> answer = field_.takeAnswer()) answers_.push_back(std::move(*answer));
  return taken;
}

void DesktopDialogs::deliver(rt::World& world) {
  for (rt::DialogReply& r : answers_)
    world.post([r = std::move(r)](rt::World& w) { w.broadcastDialogReply(r); });
  // The replies were moved out into the posted calls, so keeping them would send moved-from ones
  // next time.
  answers_.clear();
}

}  // namespace host
