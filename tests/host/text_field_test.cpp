// The window's text field: typing (UTF-8 included), backspace by characters, enter and
// escape, and the prompt answered through the game's dialog replies as on a phone.
#include "host/text_field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/desktop_dialogs.h"
#include "runtime/core/world.h"
#include "runtime/draw/recording_canvas.h"
#include "runtime/services/platform.h"

namespace {

// The event starts zeroed and at most one byte less than the buffer is copied, so the text stays
// terminated. A longer text would be cut, even in the middle of a character, so keep each one
// short.
SDL_Event typed(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  return e;
}

SDL_Event key(SDL_Keycode k, Uint32 type = SDL_KEYDOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  return e;
}

SDL_Event mouse(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  return e;
}

TEST(TextField, TypingAndBackspaceWorkByCharacters) {
  struct Case {
    const char* name;
    std::string start;
    std::vector<SDL_Event> events;
    std::string text;
  };
  // Backspace must remove a whole UTF-8 sequence: the emoji F0 9F 98 80 goes as four bytes in one
  // press and leaves "a", and of two accented letters of two bytes each one press leaves the
  // first.
  const SDL_Event back = key(SDLK_BACKSPACE);
  const Case cases[] = {
      {"typed at the end", "Guest1", {typed("2"), typed("3")}, "Guest123"},
      {"several bytes at once",
       "",
       {typed("Ren\xC3\xA9"), typed(" \xF0\x9F\x8F\xA8")},
       "Ren\xC3\xA9 \xF0\x9F\x8F\xA8"},
      {"backspace takes a whole emoji", "a\xF0\x9F\x98\x80", {back}, "a"},
      {"backspace takes an accented letter", "\xC3\xA9\xC3\xA9", {back}, "\xC3\xA9"},
      {"backspace on nothing", "", {back, back}, ""},
      {"other keys type nothing", "x", {key(SDLK_a), key(SDLK_LEFT), key(SDLK_a, SDL_KEYUP)}, "x"},
  };
  for (const Case& c : cases) {
    host::TextField f;
    f.open(3, "Name", c.start);
    // An open field reports each of these events as taken, even one that changes nothing, such as
    // a key going up or backspace on an empty text. That keeps them from the game behind it.
    for (const SDL_Event& e : c.events) EXPECT_TRUE(f.handle(e)) << c.name;
    EXPECT_EQ(f.text(), c.text) << c.name;
    EXPECT_TRUE(f.isOpen()) << c.name;
    EXPECT_FALSE(f.takeAnswer().has_value()) << c.name;
  }
}

TEST(TextField, EnterConfirmsAndEscapeCancelsOnce) {
  struct Case {
    SDL_Keycode key;
    bool confirmed;
    std::string result;
  };
  // Both enter keys confirm with "Bob" plus the typed "#1". Escape answers too, but with a false
  // status and an empty result, so the typed text is dropped.
  const Case cases[] = {
      {SDLK_RETURN, true, "Bob#1"}, {SDLK_KP_ENTER, true, "Bob#1"}, {SDLK_ESCAPE, false, ""}};
  for (const Case& c : cases) {
    host::TextField f;
    f.open(7, "Name", "Bob");
    f.handle(typed("#1"));
    EXPECT_TRUE(f.handle(key(c.key)));
    EXPECT_FALSE(f.isOpen());
    const std::optional<rt::DialogReply> a = f.takeAnswer();
    ASSERT_TRUE(a.has_value()) << c.key;
    EXPECT_EQ(a->id, 7);
    EXPECT_EQ(a->status, c.confirmed);
    EXPECT_EQ(a->result, c.result);
    EXPECT_FALSE(f.takeAnswer().has_value()) << "answered once";
    EXPECT_FALSE(f.handle(typed("z"))) << "closed, it takes nothing";
  }
}

// The release passes through even while the field is open: a finger that went down before the
// prompt came up would otherwise stay down in the game.
TEST(TextField, WhileOpenItTakesClicksButLetsAFingerLift) {
  host::TextField f;
  EXPECT_FALSE(f.handle(mouse(SDL_MOUSEBUTTONDOWN)));
  f.open(1, "", "");
  EXPECT_TRUE(f.handle(mouse(SDL_MOUSEBUTTONDOWN)));
  EXPECT_TRUE(f.handle(mouse(SDL_MOUSEMOTION)));
  EXPECT_FALSE(f.handle(mouse(SDL_MOUSEBUTTONUP)));
}

// The prompt's id doubles as the mark that it was asked: while it is 0 the next step asks, so a
// working dialog is asked once and its id can be compared with the reply's.
struct Asker : rt::Instance {
  std::vector<rt::DialogReply> replies;
  int asked = 0;
  void onStep() override {
    if (asked == 0) asked = rt::world().platform().dialogs->textPrompt("Name", "Guest12538");
  }
  void onDialogReply(const rt::DialogReply& r) override { replies.push_back(r); }
};

// A world whose dialogs answer as the window's do, drawn into a recording canvas.
struct WindowDialogs : ::testing::Test {
  rt::Platform platform =
      rt::makeFakePlatform((std::filesystem::temp_directory_path() / "text_field_test").string(), 0);
  // Not owned: the platform holds the dialogs. The pointer is taken in SetUp before the unique_ptr
  // is moved away, and the world is built only once the platform has them.
  host::DesktopDialogs* d = nullptr;
  rt::RecordingCanvas canvas;
  std::unique_ptr<rt::World> world;
  void SetUp() override {
    auto dialogs = std::make_unique<host::DesktopDialogs>(host::DesktopDialogs::Answering::typed);
    d = dialogs.get();
    platform.dialogs = std::move(dialogs);
    world = std::make_unique<rt::World>(platform, canvas);
    world->defineScene({"s", {}});
    world->start("s");
  }
  // A frame, then the host's hand-over of that frame's answers.
  void frame() {
    world->step();
    d->deliver(*world);
  }
  // The tests also use this to see that a text has gone, so the canvas list must not pile up texts
  // over the frames.
  bool drew(const std::string& s) const {
    for (const auto& t : canvas.texts)
      if (t.text == s) return true;
    return false;
  }
};

TEST_F(WindowDialogs, APromptIsDrawnAndAnsweredThroughTheDialogReply) {
  Asker* a = world->create<Asker>(0, 0, 0);
  frame();
  ASSERT_NE(a->asked, 0);
  // The prompt is opened during the first frame's step, so its title and text are looked for after
  // a second frame. The bar at the end of the drawn text is the cursor and is not part of the
  // answer.
  frame();
  EXPECT_TRUE(a->replies.empty()) << "nobody has typed yet";
  EXPECT_TRUE(drew("Name"));
  EXPECT_TRUE(drew("Guest12538|"));

  d->handle(key(SDLK_BACKSPACE));
  d->handle(typed("9"));
  frame();
  EXPECT_TRUE(drew("Guest12539|"));
  d->handle(key(SDLK_RETURN));
  frame();  // the host hands the answer over after this frame
  frame();
  ASSERT_EQ(a->replies.size(), 1u);
  EXPECT_EQ(a->replies[0].id, a->asked);
  EXPECT_TRUE(a->replies[0].status);
  EXPECT_EQ(a->replies[0].result, "Guest12539");
  EXPECT_FALSE(drew("Guest12539|")) << "the field has gone";
}

TEST_F(WindowDialogs, AMessageShowsOverTheGameForThreeSeconds) {
  d->messageBox("This name is too long");
  frame();
  EXPECT_TRUE(drew("This name is too long"));
  world->changeScene("s");
  // Three seconds are 180 frames at 60 a second. One frame ran before the scene change and 178
  // follow it, so the message is still there at frame 179; the two frames after the loop take it
  // past its end.
  for (int i = 0; i < 178; ++i) frame();
  EXPECT_TRUE(drew("This name is too long")) << "it outlives a scene change";
  frame();
  frame();
  EXPECT_FALSE(drew("This name is too long"));
}

}  // namespace
