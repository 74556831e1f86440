#pragma once
// The attack button of the bottom bar.
#include "presentation/sprite_table.h"
#include "runtime/core/instance.h"
#include "state/controller.h"

// Stand-in: the attack work adds the lobby a tap opens, its tutorial arrow and the
// leaderboard ranking.
class AttackModeButton : public rt::Instance {
 public:
  void onCreate() override {
    x = 360;
    y = 1200;
    depth = -28;
    refreshAttackButton();
  }
  // The locked or unlocked picture, from AttackLocked.
  void refreshAttackButton() {
    sprite_index = Co().AttackLocked == 1 ? spr_attackMainButtonLocked : spr_attackMainButton;
  }
};
