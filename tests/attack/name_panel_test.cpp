// The name panel: a guest name and a random icon at once, a typed name through the text
// dialog (counted in characters, stored, read back and drawn exactly as typed), and the
// arrows through the ten icons, which the lobby and the player's leaderboard row show.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <regex>
#include <string>

#include "../tower/tower_game.h"
#include "attack/lobby/enter_your_name_tem.h"
#include "journey/tutorial_steps.h"
#include "journey/tutorials/electric_attack_tutorial.h"
#include "presentation/sprite_table.h"
#include "presentation/tem_parent.h"
#include "runtime/draw/glyph_cover.h"
#include "state/controller.h"
#include "state/state_test_support.h"
#include "typed_names.h"

namespace {

// The fixture reaches the name panel the way a player does, by reading and dismissing two
// tutorials in turn, and then waits for the panel to land. Tests act through taps and answered
// text dialogs, and compare four places that must agree: the panel, the Controller, the save file
// and the drawn frame. typeName() answers the dialog that its own tap opened, so stale answers
// have to be tested by hand.
class NamePanel : public ::testing::Test {
 protected:
  NamePanel() : t(rt::osAndroid) {
    t.start([](Controller& c) {
      c.FirstLightningTutorial = 0;
      c.ElectricAttackTutorialVar = 1;
    });
    // The order matters: the second tutorial follows the first, and the panel opens only after
    // both are dismissed.
    EXPECT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial>(t.g));
    EXPECT_TRUE(tutorial::readAndDismiss<ElectricAttackTutorial2>(t.g));
    EXPECT_TRUE(t.stepUntil([&] { return panel() && panel()->Phase == temParent::atRest; }, 120));
    t.g.step(3);  // its buttons show
  }
  EnterYourNameTem* panel() { return t.g.world().first<EnterYourNameTem>(); }
  // Arrow 1 steps back and arrow 2 steps forward; null if that arrow is not on screen.
  myIconChooseArrow* arrow(int number) {
    myIconChooseArrow* found = nullptr;
    t.g.world().forEach<myIconChooseArrow>([&](myIconChooseArrow& a) {
      if (a.number == number) found = &a;
    });
    return found;
  }
  // Taps the name, then answers the dialog it opened.
  void typeName(bool confirmed, const std::string& text) {
    const size_t asked = t.g.dialogs().prompts.size();
    t.g.tap(EnterYourNameTem::homeX, EnterYourNameTem::nameBandTop + 10);
    // Makes sure the tap opened exactly one new dialog, so that back() below is this one and not
    // an older prompt.
    ASSERT_EQ(t.g.dialogs().prompts.size(), asked + 1);
    t.g.answerDialog(t.g.dialogs().prompts.back().id, confirmed, text);
    t.g.step(2);
  }
  // Parses the file afresh on each call, so two results can be compared as before and after.
  std::map<std::string, std::string> savedKeys() { return fileEntries(t.g.saveFileText()); }

  TowerGame t;
};

TEST_F(NamePanel, OpensWithASavedGuestNameAndIcon) {
  EnterYourNameTem& p = *panel();
  EXPECT_TRUE(std::regex_match(p.Name, std::regex("Guest[0-9]{5}"))) << p.Name;
  EXPECT_EQ(Co().myName, p.Name);
  EXPECT_EQ(Co().myIcon, p.iconNumber);
  EXPECT_EQ(Co().NameAskTutorial, 0);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  // Already in the file although the player has confirmed nothing yet.
  EXPECT_EQ(savedKeys()["myName"], p.Name);
  EXPECT_EQ(savedKeys()["NameAskTutorial"], "0");
  t.g.step();
  EXPECT_TRUE(t.g.drewText(p.Name));
}

TEST_F(NamePanel, OnlyTheNameBandOpensTheDialog) {
  struct Case {
    double y;
    bool opens;
  };
  // Both edges are pinned: 505 and 750 still open the dialog, 504 and 751 do not.
  const Case cases[] = {{504, false}, {505, true}, {620, true}, {750, true}, {751, false}};
  for (const Case& c : cases) {
    const size_t before = t.g.dialogs().prompts.size();
    t.g.tap(EnterYourNameTem::homeX, c.y);
    ASSERT_EQ(t.g.dialogs().prompts.size(), before + (c.opens ? 1 : 0)) << c.y;
    if (c.opens) {
      EXPECT_EQ(t.g.dialogs().prompts.back().title, "Name");
      EXPECT_EQ(t.g.dialogs().prompts.back().defaultText, panel()->Name);
    }
  }
}

TEST_F(NamePanel, CancelEmptyAndStaleAnswersChangeNothing) {
  const std::string guest = Co().myName;
  typeName(false, "Cancelled");
  typeName(true, "");
  // Two taps open two dialogs and neither is answered yet, which makes the first one stale.
  t.g.tap(EnterYourNameTem::homeX, 600);
  t.g.tap(EnterYourNameTem::homeX, 600);
  const auto& prompts = t.g.dialogs().prompts;
  // The last but one is the older dialog; its answer must be dropped although it was confirmed
  // with text.
  t.g.answerDialog(prompts[prompts.size() - 2].id, true, "First");
  t.g.step(2);
  EXPECT_EQ(Co().myName, guest);
  EXPECT_EQ(panel()->Name, guest);
  EXPECT_TRUE(t.g.dialogs().messages.empty());
  // The newest dialog still works after the stale answer, so ignoring one does not block the
  // other.
  t.g.answerDialog(prompts.back().id, true, "Second");
  t.g.step(2);
  EXPECT_EQ(Co().myName, "Second");
}

using typed_names::TypedName;

class TypedNames : public NamePanel, public ::testing::WithParamInterface<TypedName> {};

TEST_P(TypedNames, AreTakenAsTypedOrRefusedWhole) {
  const TypedName& n = GetParam();
  const std::string guest = Co().myName;
  auto before = savedKeys();
  typeName(true, n.text);
  auto after = savedKeys();
  // A refused name leaves the guest name whole; it is never cut down to fit.
  const std::string expected = n.accepted ? n.text : guest;
  EXPECT_EQ(Co().myName, expected);
  EXPECT_EQ(panel()->Name, expected);
  EXPECT_EQ(typed_names::loadedName(), expected);
  // The name is the one key allowed to differ, so it is taken out of both maps before they are
  // compared.
  before.erase("myName");
  after.erase("myName");
  EXPECT_EQ(after, before) << "no other key changed";
  const std::string cloud = "|PlayerName|" + n.text;
  const auto& calls = t.g.telemetry().calls;
  // Only the start and the end of the call are matched, so what stands between them does not
  // matter. A refused name must not be sent.
  const bool sent = std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.starts_with("cloud|") && c.ends_with(cloud);
  });
  EXPECT_EQ(sent, n.accepted);
  if (n.accepted) {
    EXPECT_TRUE(t.g.dialogs().messages.empty());
  } else {
    EXPECT_EQ(t.g.dialogs().messages, std::vector<std::string>{"This name is too long"});
  }
  t.g.step();
  EXPECT_TRUE(t.g.drewText(expected)) << "drawn as typed";
}

INSTANTIATE_TEST_SUITE_P(Hostile, TypedNames, ::testing::ValuesIn(typed_names::all),
                         [](const auto& info) { return std::string(info.param.label); });

// A name is drawn letter by letter in the first installed face that has each letter; one
// that no face has shows as a question mark, never as the empty box of a missing glyph.
struct GlyphCase {
  const char* label;
  std::string name, shown;
  bool fallbackFace;  // a letter is drawn in a face other than the text's own
};
void PrintTo(const GlyphCase& k, std::ostream* os) { *os << k.label; }

class NameGlyphs : public NamePanel, public ::testing::WithParamInterface<GlyphCase> {};

TEST_P(NameGlyphs, EveryLetterIsDrawnByAFaceThatHasIt) {
  const GlyphCase& k = GetParam();
  typeName(true, k.name);
  t.g.step();
  // Points into the canvas of the current frame, so it is used before another frame is stepped.
  const rt::RecordingCanvas::TextCall* drawn = nullptr;
  for (const auto& c : t.g.canvas().texts)
    if (c.text == k.name) drawn = &c;
  ASSERT_NE(drawn, nullptr);
  // The call keeps the typed text, while shown holds the letters as they came out, with a question
  // mark for a letter that no face has.
  EXPECT_EQ(drawn->shown, k.shown);
  bool otherFace = false;
  // Run face 0 is the text's own font; any other number means a fallback drew that part.
  for (const rt::GlyphRun& run : rt::glyphRuns(rt::fontFace(drawn->font), drawn->text))
    otherFace |= run.face != 0;
  EXPECT_EQ(otherFace, k.fallbackFace);
}

// The literals are split because a hex escape takes in every hex digit that follows: without the
// break, the e after \xA9 would become part of the escape. The emoji is four bytes but one
// character, so it shows as a single question mark.
INSTANTIATE_TEST_SUITE_P(Names, NameGlyphs,
                         ::testing::Values(GlyphCase{"Accented",
                                                     "Ren\xC3\xA9"
                                                     "e",
                                                     "Ren\xC3\xA9"
                                                     "e",
                                                     false},
                                           GlyphCase{"SmallCapitalOu",
                                                     "L\xE1\xB4\x95"
                                                     "na",
                                                     "L\xE1\xB4\x95"
                                                     "na",
                                                     true},
                                           GlyphCase{"Emoji", "\xF0\x9F\x8F\xA8 King", "? King", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(NamePanel, ArrowsWrapRoundTheTenIconsAndSaveEachStep) {
  struct Step {
    int from, arrow, to;
  };
  // The first two steps cross the ends, 0 back to 9 and 9 on to 0; the other two move by one in
  // the middle.
  const Step steps[] = {{0, 1, 9}, {9, 2, 0}, {4, 1, 3}, {4, 2, 5}};
  for (const Step& s : steps) {
    // Set directly, so each step starts from its own icon and not from where the last one ended.
    panel()->iconNumber = s.from;
    myIconChooseArrow* a = arrow(s.arrow);
    ASSERT_NE(a, nullptr);
    t.g.tap(a->x, a->y);
    EXPECT_EQ(panel()->iconNumber, s.to) << s.from << " arrow " << s.arrow;
    EXPECT_EQ(Co().myIcon, s.to);
    EXPECT_EQ(savedKeys()["myIcon"], std::to_string(s.to));
    t.g.step();
    const auto& drawn = t.g.canvas().sprites;
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                            [&](const auto& c) { return c.spr == spr_playerIcons && c.frame == s.to; }));
  }
}

TEST_F(NamePanel, OkClosesAndHandsTheMainScreenBack) {
  EnterNameOkButton* ok = t.g.world().first<EnterNameOkButton>();
  ASSERT_NE(ok, nullptr);
  t.g.tap(ok->x, ok->y);
  EXPECT_TRUE(t.stepUntil([&] { return panel() == nullptr; }, 120));
  // The arrows are objects of their own and have to go together with the panel.
  EXPECT_EQ(t.g.world().count<myIconChooseArrow>(), 0);
  EXPECT_EQ(t.screen().State, Focus::Wait);
}

}  // namespace
