#include "host/desktop_dialogs.h"

#include <cstdio>

#include "runtime/core/instance.h"
#include "runtime/core/world.h"

namespace host {

namespace {

// Draws the open text field over everything, through scene changes, and goes when it closes.
class TextFieldView : public rt::Instance {
 public:
  static constexpr double overAll = -1000;
  explicit TextFieldView(const TextField& field) : field_(field) { persistent = true; }
  void onStep() override {
    if (!field_.isOpen()) destroy();
  }
  void onDraw(rt::Draw& d) override { field_.draw(d); }

 private:
  const TextField& field_;
};

}  // namespace

int DesktopDialogs::textPrompt(const std::string& title, const std::string& defaultText) {
  const int id = nextId_++;
  if (answering_ == Answering::typed) {
    field_.open(id, title, defaultText);
    rt::World& w = rt::world();
    if (!w.first<TextFieldView>()) w.create<TextFieldView>(0, 0, TextFieldView::overAll, field_);
    return id;
  }
  std::fprintf(stderr, "prompt \"%s\": answered \"%s\"\n", title.c_str(), defaultText.c_str());
  answers_.push_back({id, true, defaultText});
  return id;
}

void DesktopDialogs::messageBox(const std::string& text) {
  std::fprintf(stderr, "message: %s\n", text.c_str());
}

bool DesktopDialogs::handle(const SDL_Event& e) {
  const bool taken = field_.handle(e);
  if (std::optional<rt::DialogReply> answer = field_.takeAnswer()) answers_.push_back(std::move(*answer));
  return taken;
}

void DesktopDialogs::deliver(rt::World& world) {
  for (rt::DialogReply& r : answers_)
    world.post([r = std::move(r)](rt::World& w) { w.broadcastDialogReply(r); });
  answers_.clear();
}

}  // namespace host
