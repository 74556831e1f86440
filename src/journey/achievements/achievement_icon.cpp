/*
 * Turns lifetime counters into achievement progress and drives what follows from a completed kind.
 * Each counter event runs recomputeAchievements, which caps the progress, marks newly complete
 * kinds, pays the piggy bank, keeps the sign in step and then tries to show a banner. A kind's
 * show state moves from open to completeUnannounced to completeAnnounced, and a claim on its plate
 * sets it back to open. CanShowAchievement is the gate that spaces the banners.
 */
#include "journey/achievements/achievement_icon.h"

#include <algorithm>

#include "journey/achievements/achievement_badge.h"
#include "journey/achievements/achievements_tem.h"
#include "journey/achievements/quest_anouncer_complete.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "shop/piggy_bank/piggy_bank_reminder.h"
#include "state/achievement_kinds.h"
#include "state/achievement_progress.h"
#include "state/controller.h"

namespace {
constexpr double piggyGemsPerQuest = 50;
using enum AchievementShowState;
}  // namespace

void AchievementIcon::onCreate() {
  initIconPopIn(BottomIcon::achievements);
  sprite_index = Co().GoldCreditCardOn == 1 ? spr_achievementsIconGold : spr_achievementsIcon;
  CanShowAchievement = 1;
  rt::world().subscribe<AchievementCounterMoved>(
      *this, [this](const AchievementCounterMoved&) { recomputeAchievements(); });
  // Run once without waiting for an event, so that kinds already complete when the button appears
  // get their sign and any banner still due.
  recomputeAchievements();
}

void AchievementIcon::onTimer(int slot) {
  if (slot != reopenBannerGate) return BottomIcons::onTimer(slot);
  CanShowAchievement = 1;
  showAchievementBadges();
}

void AchievementIcon::onTap() {
  if (!mainScreenWaits()) return;
  playEffectSound("snd_bottomButtons");
  setMainScreenState(Focus::Busy);
  rt::world().create<AchievementsTem>(x, y, AchievementsTem::panelDepth);
}

void recomputeAchievements() {
  rt::world().forEach<AchievementIcon>([](AchievementIcon& a) { a.recomputeAchievements(); });
}

void AchievementIcon::recomputeAchievements() {
  Controller& c = Co();
  bool anyComplete = false;
  for (int k = 1; k <= achievementKinds; ++k) {
    const double progress = achievementCounter(c, achievementKindTable[k]);
    c.CurrentAchievementProgress[k] = progress;
    if (progress < c.CurrentAchievementProgressMax[k]) continue;
    // The shown progress stops at the target: a counter of 130 against 100 is stored as 100. The
    // counter itself is not changed, so the surplus counts toward the next target.
    c.CurrentAchievementProgress[k] = c.CurrentAchievementProgressMax[k];
    anyComplete = true;
    // Only an open kind moves on, so repeated recomputes while it waits for its claim do not
    // announce it again.
    if (inShowState(c.ShowAchievement[k], open)) setShowState(c.ShowAchievement[k], completeUnannounced);
    // A scene start puts the sign up again; only a level not yet paid for fills the bank.
    if (c.AchievementPiggyLv[k] < c.AchievementLv[k]) topUpPiggyBankOnQuest(k);
  }
  rt::World& w = rt::world();
  if (anyComplete) {
    if (QuestAnouncerComplete* sign = w.first<QuestAnouncerComplete>())
      sign->refreshSoon();
    else
      w.create<QuestAnouncerComplete>(x, y - signAbove, QuestAnouncerComplete::signDepth);
  } else {
    w.destroyAll<QuestAnouncerComplete>();
  }
  showAchievementBadges();
}

// Shows at most one banner per call, the lowest waiting kind first. If kinds 3 and 7 complete
// together, 3 shows now and 7 when the timer reopens the gate and calls this again.
void AchievementIcon::showAchievementBadges() {
  if (CanShowAchievement != 1) return;
  Controller& c = Co();
  for (int k = 1; k <= achievementKinds; ++k) {
    if (!inShowState(c.ShowAchievement[k], completeUnannounced)) continue;
    rt::world().create<achievementBadge>(achievementBadge::bannerX, achievementBadge::bannerY + c.TheNotchY,
                                         achievementBadge::bannerDepth);
    setShowState(c.ShowAchievement[k], completeAnnounced);
    CanShowAchievement = 0;
    arm(reopenBannerGate, AchievementResetTimer);
    return;
  }
}

void AchievementIcon::topUpPiggyBankOnQuest(int k) {
  Controller& c = Co();
  // The level is marked as paid even when the bank is locked or full, so those gems are not made
  // up for later.
  c.AchievementPiggyLv[k] = c.AchievementLv[k];
  // The top-up stops at the capacity: with 480 of 500 only 20 gems go in.
  if (c.PiggyBankUnlocked > 0 && c.PiggyBankDiamonds < c.PiggyBankCapacity)
    c.PiggyBankDiamonds = std::min(c.PiggyBankDiamonds + piggyGemsPerQuest, c.PiggyBankCapacity);
  c.writeKeysNow({c.PiggyBankDiamonds, c.AchievementPiggyLv[k]});
  if (c.PiggyBankUnlocked > 0) remindOfPiggyBank();
}
