// The locked attack button says what opens attack mode in letters a player reads on a phone.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../tower/tower_game.h"
#include "runtime/draw/fonts.h"
#include "state/controller.h"

namespace {

// Starts the game with attack mode locked and searches the drawn texts for the two lines on the
// button, checking that both appear and that their font is large enough. With one floor open the
// button asks for 2 floors; with two open it asks for 50 levels.
struct LockedCase {
  const char* name;
  int floorsOpen;
  const char* need;
};

class LockedAttackButton : public testing::TestWithParam<LockedCase> {};

TEST_P(LockedAttackButton, SaysWhatItNeedsInButtonSizedLetters) {
  const LockedCase& k = GetParam();
  TowerGame t(rt::osAndroid);
  t.start([&](Controller& c) {
    // The helper takes one less than the number of open floors, so a single open floor passes 0.
    TowerGame::openFloors(c, k.floorsOpen - 1);
    c.AttackLocked = 1;
    c.AttackTutorialButtonPresses = 50;
  });
  t.g.step(30);
  std::set<std::string> lines;
  for (const auto& text : t.g.canvas().texts) {
    if (text.text != "Requires:" && text.text != k.need) continue;
    // insert reports true only the first time, so each line is measured once however often it is
    // drawn.
    if (lines.insert(text.text).second) {
      EXPECT_GE(rt::fontFace(text.font).size, 18) << text.text;
    }
  }
  // Both the heading and the need must have been found; otherwise the size check might never have
  // run.
  EXPECT_EQ(lines.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Needs, LockedAttackButton,
                         testing::Values(LockedCase{"SecondFloor", 1, "2 floors"},
                                         LockedCase{"LevelsBought", 2, "50 levels"}),
                         [](const testing::TestParamInfo<LockedCase>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
