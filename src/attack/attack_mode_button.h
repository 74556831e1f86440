#pragma once
// The attack button of the bottom bar.
#include "attack/leaderboard_ranking.h"
#include "presentation/sprite_table.h"
#include "runtime/core/instance.h"
#include "runtime/core/world.h"
#include "state/controller.h"
#include "state/daily_master.h"

// Stand-in: the attack work adds the lobby a tap opens and its tutorial arrow.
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
  // The leaderboard ranking lives here so that it runs while the lobby is closed.
  void rerankPvPLeaderboard() {
    const DailyMaster* clock = rt::world().first<DailyMaster>();
    rankPvPLeaderboard(Co(), clock ? clock->CurDateTime : Co().ScalePvPLeaderboardLastDate);
  }
};
