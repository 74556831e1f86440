// The attack button's hammer stands above the word written across the button's middle.
#include <gtest/gtest.h>

#include "../tower/tower_game.h"
#include "attack/lobby/attack_mode_button.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/sprite_bank.h"
#include "state/controller.h"

namespace {

// Relies on the five hammer pictures having consecutive numbers.
bool isHammer(int spr) { return spr >= spr_Hammer1 && spr <= spr_Hammer5; }

TEST(AttackButtonHammer, StandsAboveTheButtonsWord) {
  TowerGame t(rt::osAndroid);
  t.start([](Controller& c) {
    c.CompletedFirstTutorial = 1;
    c.AttackLocked = 0;
    // With 3 instead of 1, revealOrResume does not take the attack mode for a pending unlock.
    c.AttackIsUnlocked = 3;
    c.TutorialAttack = 0;
  });
  t.g.step(60);
  const AttackModeButton* button = t.g.world().first<AttackModeButton>();
  ASSERT_NE(button, nullptr);
  const rt::SpriteInfo& face = rt::sprites().info(spr_attackMainButton);
  const rt::SpriteInfo& hammer = rt::sprites().info(spr_Hammer1);
  // The word's top is taken as a tenth of the face's height above the anchor: 20 points for a face
  // 200 high.
  const double wordTop = button->y - face.height * 0.1;
  int hammers = 0;
  for (const auto& s : t.g.canvas().sprites) {
    if (!isHammer(s.spr)) continue;
    ++hammers;
    // This is the hammer's lower edge. A picture 100 high with its origin at 50, drawn at scale
    // 0.5, ends 25 points below s.y.
    EXPECT_LT(s.y + (hammer.height - hammer.yorig) * s.ys, wordTop) << "the hammer covers ATTACK";
  }
  // Without this count the test would pass with no hammer drawn, as the loop would check nothing.
  EXPECT_EQ(hammers, 1);
}

}  // namespace
