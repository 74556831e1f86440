/*
 * Starts the play screen and works its timers. Starting creates the screen's companion objects,
 * then sets up the scrolling and the drawn tower, and leaves timers armed that finish the job over
 * the next frames. One timer slot walks the left-side icon queue and arms itself again until the
 * queue is through. Another takes the hand-back of the screen and either shows one pending unlock
 * or sets the focus to Wait, which is the state that mainScreenStandsStill looks for.
 */
#include "tower/play/vegas.h"

#include "attack/electric/electric_icon.h"
#include "attack/lobby/attack_mode_button.h"
#include "attack/shields/artifact_icon.h"
#include "growth/marketing/marketing_button.h"
#include "growth/renovation/prestige_button.h"
#include "inventory/boosting_booth.h"
#include "inventory/boosting_booth_icon.h"
#include "journey/achievements/achievement_icon.h"
#include "journey/daily_rewards/daily_master.h"
#include "journey/left_row/left_side_icons.h"
#include "journey/season_pass/season_rewards_button.h"
#include "journey/settings/settings_icon.h"
#include "journey/tutorials/tutorial_controll.h"
#include "presentation/screen_shake.h"
#include "runtime/core/world.h"
#include "shop/adverts/ad_manager.h"
#include "shop/mini_boosts/mini_boosts_controll.h"
#include "shop/offers/starter_pack.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "shop/piggy_bank/piggy_bank_tem.h"
#include "shop/window/shop_buttons.h"
#include "state/controller.h"
#include "tower/common/tower_events.h"
#include "tower/hud/gold_draw.h"
#include "tower/offline/idle_controller.h"
#include "tower/play/front_page_ads.h"
#include "tower/play/sun.h"

namespace {

template <class T>
T* createHere(const Vegas& v) {
  // The instance's y is also the tower's scroll offset, so the starting height depends on where
  // the tower stands at that moment.
  return rt::world().create<T>(v.x, v.y, 0);
}

// The left-side icon queue: slot by slot, each icon when its offer is on.
void fillLeftSideSlot(const Vegas& v, int slot) {
  const Controller& c = Co();
  // Slot 3 has no case and creates nothing, but it still takes its turn in the queue.
  switch (slot) {
    case 1:
      if (c.StarterPackOn == 1) createHere<StarterPackIcon>(v);
      break;
    case 2:
      if (c.DailyRewardsUnlocked == 1 && c.CanReceiveDailyReward == 1) createHere<MasterDailysIcon>(v);
      break;
    case 4:
      if (c.GoldCreditCardUnlocked == 1) createHere<GoldCreditCardMiniAd>(v);
      break;
    case 5:
      if (c.FunSalesUnLocked == 1) createHere<FunSalesButton>(v);
      break;
    default: break;
  }
}

}  // namespace

void Vegas::onCreate() {
  createMainScreenObjects();
  createTowerMove();
  createTowerControll();
}

void Vegas::createMainScreenObjects() {
  // Set before anything is created, so the objects below start with the screen already free.
  State = Focus::Wait;
  const Controller& c = Co();
  createHere<DailyMaster>(*this);
  createHere<GoldDraw>(*this);
  createHere<TutorialControll>(*this);
  createHere<marketingButton>(*this);
  createHere<AdManager>(*this);
  createHere<PrestigeButton>(*this);
  createHere<boostersButton>(*this);
  createHere<ShopButton>(*this);
  createHere<AchievementIcon>(*this);
  createHere<boostingBooth>(*this);
  if (c.UnlockInventory == 1) createHere<BoostingBoothIcon>(*this);
  createHere<SettingsIcon>(*this);
  createHere<harlemShake>(*this);
  // Both 1, the reveal still pending, and 2, already revealed, bring the icon. That is why
  // revealOrResume looks for an existing one first.
  if (c.PiggyBankUnlocked > 0) createHere<piggyBank>(*this);
  createHere<miniBoostsControll>(*this);
  createHere<FrontPageAds2>(*this);
  createHere<Sun>(*this);
  if (c.SeasonPassOn == 1) createHere<SeasonRewardsButton>(*this);
  createHere<AttackModeButton>(*this);
  createHere<ElectricIcon>(*this);
  if (c.CanShowArtifactIcon == 1) createHere<artifactIcon>(*this);
  arm(createIdleController, 1);
  LeftSideIconShoot = 1;
  MaxLeftSideIcons = 5;
  // The first slot runs after 10 frames and the others follow 4 frames apart, so slots 1 to 5 come
  // at frames 10, 14, 18, 22 and 26.
  arm(popNextLeftSideIcon, 10);
}

void Vegas::onTimer(int slot) {
  switch (slot) {
    case createIdleController: createHere<IdleController>(*this); break;
    case popNextLeftSideIcon: runLeftSideIconQueue(); break;
    case resumeMainScreen: revealOrResume(); break;
    case scrollTowerToFloor: glideToFloor(); break;
    case scrollTowerBack: glideBack(); break;
    case shrinkMoneyIcon: shrinkCoinIcon(); break;
    case resetCoinPitch:
      if (GoldDraw* gd = rt::world().first<GoldDraw>()) gd->candyCoinPitch = 1;
      break;
  }
}

// Handles one slot per firing. After slot 5 the counter reaches 6, which is past MaxLeftSideIcons,
// so it returns to 1 and the timer stays unarmed until someone arms it again.
void Vegas::runLeftSideIconQueue() {
  fillLeftSideSlot(*this, LeftSideIconShoot);
  LeftSideIconShoot += 1;
  if (LeftSideIconShoot <= MaxLeftSideIcons) {
    arm(popNextLeftSideIcon, 4);
  } else {
    LeftSideIconShoot = 1;
  }
}

// The old icons go first so that the refill cannot double them. The counter is set back too,
// because a restart may catch the queue half-way.
void Vegas::restartLeftSideIcons() {
  rt::World& w = rt::world();
  w.destroyAll<FunSalesButton>();
  w.destroyAll<GoldCreditCardMiniAd>();
  w.destroyAll<MasterDailysIcon>();
  w.destroyAll<StarterPackIcon>();
  LeftSideIconShoot = 1;
  arm(popNextLeftSideIcon, 2);
}

// At most one pending unlock is revealed per hand-back; its window hands back again when it
// closes, so the next one follows, and only a hand-back with nothing pending frees the screen.
void Vegas::revealOrResume() {
  // The checks run in a fixed order: attack, piggy bank, starter pack. With all three pending,
  // three hand-backs show one each and the fourth reaches the last line.
  Controller& c = Co();
  rt::World& w = rt::world();
  if (c.AttackIsUnlocked == 1) {
    // Moving the flag from 1 to 2 marks the reveal as done; left at 1, the next hand-back would
    // show it again.
    c.AttackIsUnlocked = 2;
    c.AttackLocked = 0;
    w.forEach<AttackModeButton>([](AttackModeButton& b) { b.refreshAttackButton(); });
    w.emit(AttackRevealed{});
    return;
  }
  if (c.PiggyBankUnlocked == 1) {
    c.PiggyBankUnlocked = 2;
    c.PiggyBankDiamonds = 250;
    // A start with the reveal still pending has made the icon already.
    if (!w.first<piggyBank>()) createHere<piggyBank>(*this);
    createHere<PiggyBankTem>(*this);
    // Called after both the flag and the diamonds are set, so a save holds the two together.
    c.Saving();
    return;
  }
  if (c.StarterPackOn == 1) {
    c.StarterPackOn = 2;
    if (!w.first<StarterPackIcon>()) createHere<StarterPackIcon>(*this);
    createHere<StarterPack>(*this);
    c.Saving();
    return;
  }
  State = Focus::Wait;
}

// Also false when no play screen exists. The flick speed must be exactly 0, so a tower that is
// still slowing down counts as moving.
bool mainScreenStandsStill() {
  const Vegas* v = rt::world().first<Vegas>();
  return v && v->State == Focus::Wait && v->flickVelY == 0;
}
