#pragma once
// The two electricity boxes after the first battle with a strike: what a strike costs, then
// where the electricity meter refills under a darkened screen; the player's name panel
// follows them.
#include "journey/tutorials/main_screen_box.h"
#include "journey/tutorials/picture_box.h"
#include "presentation/sprite_table.h"

class ElectricAttackTutorial : public PictureBox<MainScreenBox> {
 public:
  static constexpr PictureBoxPlace place{
      spr_electricAttackTutorial, -32, 860, 1, 869, 0.97, 50, "Every lightning strike uses some power"};
  void onCreate() override;

 protected:
  void handOff() override;
};

class ElectricAttackTutorial2 : public PictureBox<MainScreenBox> {
 public:
  static constexpr PictureBoxPlace place{spr_electricAttackTutorial2,          -32, 660, 0.95, 665, 1, 60,
                                         "Your power fills up again over time"};
  static constexpr double darkDepth = -31;
  void onCreate() override;

 protected:
  void handOff() override;
};
