#include "game/game_director.h"

#include "attack/battle/battle_booking.h"
#include "attack/raids/got_attacked_check.h"
#include "attack/season_stars/pvp_star_store_manager.h"
#include "growth/renovation/prestiging.h"
#include "inventory/chests/pending_chest.h"
#include "journey/tutorials/tutorial_controll.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "shop/adverts/video_countdown_screen.h"
#include "shop/packs/make_money.h"
#include "state/controller.h"
#include "tower/offline/idle_manager.h"

void GameDirector::placeRunObjects(Controller&) {
  rt::World& w = rt::world();
  if (!w.first<MakeMoney>()) w.create<MakeMoney>(0, 0, 0)->persistent = true;
  if (!w.first<VideoCountdownScreen>())
    w.create<VideoCountdownScreen>(0, 0, VideoCountdownScreen::screenDepth)->persistent = true;
}

void GameDirector::runStartUpChecks(Controller& c) {
  bookPendingBattle(c);
  scr_gotAttackedCheck();
}

void GameDirector::startScene(Controller& c) {
  rt::World& w = rt::world();
  advancePrestigeRestart();
  // The start of Play that follows a battle skips the tutorials once.
  const bool afterBattle = lastScene_ == "EnemyHotel";
  lastScene_ = w.sceneName();
  if (w.sceneName() == "Play") startPlay(c);
  c.IdlePrestigeBlock = 0;
  w.forEach<TutorialControll>([&](TutorialControll& t) {
    if (!afterBattle) t.checkPendingTutorials();
  });
}

void GameDirector::startPlay(Controller& c) {
  rt::World& w = rt::world();
  if (c.IdleManagerHold == 1 && c.AttackIdleDisable == 0 && c.IdlePrestigeBlock == 0) {
    // The hold stays, and stays saved, until the report has paid it in: a close or a
    // restart before then brings the report again.
    auto* report = w.create<IdleManager>(0, 0, 0);
    report->DisableGlobalTimers = c.DisableGlobalTimers;
    report->TotalSecsGone = c.TotalSecsGoneHold;
    report->paysTheHold = true;
    report->beginIdleReportIn(2);
    c.DisableGlobalTimers = 0;
  }
  // The absence seen on the way back from a battle (its own time among it) is held once, to
  // the next start of Play; the away detector ends the hold when nothing came due.
  if (c.IdleManagerHold == 1) c.AttackIdleDisable = 0;
  // A chest taken but not dealt in full when the game last stopped.
  if (c.PendingChest != 0) w.create<PendingChestResume>(0, 0, 0);
  // A battle the game closed on was booked by this run's start.
  if (c.BattleCountedToast == 1) {
    c.BattleCountedToast = 0;
    showToast<BattleCountedUI>();
  }
  // No launcher outlives a scene: stars it had still to throw are counted on the button now.
  c.StarFXCarryDrawBugFix = 0;
  if (c.StarFXCarry >= 1) {
    c.StarFXCarryDrawBugFix = c.StarFXCarry;
    w.create<PvPStarStoreManager>(0, 0, 0)->TotalStarsToThrow = c.StarFXCarry;
    c.StarFXCarry = 0;
  }
}
