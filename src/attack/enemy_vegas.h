#pragma once
// The battle controller of the opponent hotel: the battle's focus, the opponent's name and
// crown badge, the battle's objects and its display.
#include <string>

#include "presentation/focus_panel.h"
#include "runtime/core/instance.h"

class EnemyVegas : public rt::Instance {
 public:
  void onCreate() override;
  void onDraw(rt::Draw& d) override;

  Focus State = Focus::Busy;  // Wait while strikes and scrolling are taken
  int BattleStarted = 0;      // 1 from the first strike
  int BattleEnded = 0;        // 1 once the battle's display has gone
  std::string EnemyName = "Name";
  int RankSpr = -1;  // the opponent's crown badge

  void spawnBattleObjects();
  void drawOpponentName();
  void pickOpponentBadge();
};
