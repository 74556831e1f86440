#pragma once
// The attack lobby panel.
#include "attack/attack_mode_button.h"
#include "runtime/core/instance.h"
#include "runtime/core/world.h"

// Stand-in: the attack work builds the lobby with its opponent, leaderboard plates and
// offline plate; until then a rebuild only ranks the leaderboard again.
class AttackModeTem : public rt::Instance {
 public:
  void rebuildLeaderboardPlates() {
    rt::world().forEach<AttackModeButton>([](AttackModeButton& b) { b.rerankPvPLeaderboard(); });
  }
};
