#pragma once
// The box that introduces attack mode when it is revealed: it darkens all but the attack
// button, and the main screen stays held under the darkness until the button is tapped.
#include "journey/tutorials/main_screen_box.h"
#include "journey/tutorials/picture_box.h"
#include "presentation/sprite_table.h"

class AttackTutorial : public PictureBox<MainScreenBox> {
 public:
  static constexpr PictureBoxPlace place{
      spr_attackTutorial, -32, 1010, 0.95, 1008, 1.1, 50, "Raid other hotels and take their cash"};
  void onCreate() override;

 protected:
  void handOff() override {}
};
