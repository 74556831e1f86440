#pragma once
// The attack button of the bottom bar.
#include <algorithm>
#include <string>

#include "attack/leaderboard_ranking.h"
#include "journey/daily_master.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/instance.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/play/tower_geometry.h"

// Stand-in: the attack work adds the lobby a tap opens and its tutorial arrow.
class AttackModeButton : public rt::Instance {
 public:
  void onCreate() override {
    x = 360;
    y = 1200;
    depth = -28;
    refreshAttackButton();
  }
  // A locked button says what opens attack mode: a second floor, then levels bought there.
  void onDraw(rt::Draw& d) override {
    drawSelf(d);
    if (Co().AttackLocked != 1) return;
    const Controller& c = Co();
    d.setFont(Font::font16);
    d.setHalign(rt::HAlign::center);
    draw_outline(d, x, y - 92, "Requires:");
    draw_outline(d, x, y - 72,
                 c.curFloors[tower::liveHotel] < 1
                     ? std::string("2 floors")
                     : realText(std::max(c.AttackTutorialButtonPresses, 1.0)) + " levels");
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
