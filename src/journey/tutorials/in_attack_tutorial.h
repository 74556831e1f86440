#pragma once
// The first battle's box: it shows how to strike while the battle stays held, then hands
// the battle its taps and leaves a glove pointing at the opponent's floor 1.
#include "journey/tutorials/picture_box.h"
#include "presentation/sprite_table.h"

class InAttackTutorial : public PictureBox<TutorialParent> {
 public:
  static constexpr PictureBoxPlace place{
      spr_inAttackTutorial, -35, 1010, 1, 1010, 1, 45, "Strike a floor with lightning to break it"};
  void onCreate() override;

 protected:
  void handOff() override;  // the battle is Busy already: the box takes no focus
};
