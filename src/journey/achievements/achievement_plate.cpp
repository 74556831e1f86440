/*
 * Shows one achievement kind as a row of the panel and carries out its claim. Timers first set up
 * the texts and place, then keep checking whether the target is reached; drawing reads progress
 * and target straight from the Controller. A claim raises the target and level, has the
 * achievements button recompute the progress from the lifetime counter, and saves. The panel must
 * be waiting for a tap to count.
 */
#include "journey/achievements/achievement_plate.h"

#include "journey/achievements/achievement_icon.h"
#include "journey/achievements/achievements_tem.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "state/achievement_kinds.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/hud/diamond.h"

namespace {
constexpr double firstRowY = 389, rowHeight = 176;
constexpr double pictureX = rt::screenMidX, pictureDy = -20, glowDy = -11;
// Business pictures fill their box as the kind icons do: drawn larger they hang over the
// plate's left edge.
constexpr double iconX = 93.5, iconDy = -26, iconGrow = 1.08;
constexpr double levelX = 604, levelDy = -72;
constexpr double textX = 165, line1Dy = -84.5, line2Dy = -51.5, singleLineDrop = 13.5;
constexpr double barX = 155, barDy = -20, barWidth = 337, barHeight = 27;
constexpr double progressX = 320, progressDy = -18.5;
constexpr double gemSpread = 70;

// The picture of each kind by id; the floor kinds show their business.
// clang-format off
constexpr int kindIcons[achievementKinds + 1] = {
    -1,
    spr_achievementGuestsIcon,  spr_achievementGuestsIcon,  spr_businessCoffee,          spr_businessFood,
    spr_businessClothing,       spr_businessGym,            spr_achievementBrandIcon,    spr_achievementBrandIcon,
    spr_achievementBirdIcon,    spr_achievementFloorsIcon,  spr_achievementPrestigeIcon, spr_achievementFloorsIcon,
    spr_achievementAdsIcon,     spr_achievementAdsIcon,     spr_businessElectronics,     spr_businessJewelry,
    spr_businessClub,           spr_businessCasino,
};
// clang-format on

bool reachedTarget(int k) {
  const Controller& c = Co();
  return c.CurrentAchievementProgress[k] >= c.CurrentAchievementProgressMax[k];
}
}  // namespace

// Set-up waits for a timer because it reads idd and placeId, which must be written by then.
void AchievementPlate::onCreate() {
  visible = false;
  arm(setUp, setUpFrames);
  arm(show, showFrames);
}

void AchievementPlate::onStep() {
  if (!visible) return;
  const ArtSUK& a = Art();
  emitParticles(a.SnameM30, pictureX, y + pictureDy, a.AchievementsBronzePlateP);
}

void AchievementPlate::onTimer(int slot) {
  switch (slot) {
    case setUp:
      setPlateTexts();
      // Each place is one row of 176 lower: placeId 2 gives 389 + 352 = 741.
      y = firstRowY + rowHeight * placeId;
      arm(refreshClaim, 1);
      break;
    case refreshClaim:
      refreshClaimButton();
      // The check arms itself again, so the button also unlocks when the target is reached while
      // the panel is open.
      arm(refreshClaim, refreshFrames);
      break;
    case show: visible = true; break;
    default: break;
  }
}

// The text depends on the current target, so it must be set again whenever the target changes.
void AchievementPlate::setPlateTexts() {
  const AchievementKindRow& row = achievementKindTable[idd];
  const AchievementPlateText text = achievementPlateText(row.kind, Co().CurrentAchievementProgressMax[idd]);
  Text1 = text.line1;
  Text2 = text.line2;
  // A single line is lowered by 13.5 to y - 71, between the places of the two lines.
  textDrop = Text2.empty() ? singleLineDrop : 0;
  icon = kindIcons[idd];
}

void AchievementPlate::refreshClaimButton() {
  Unlocked = reachedTarget(idd) ? 1 : 0;
  sprite_index = Unlocked == 1 ? spr_achievementClaimButton : spr_achievementClaimButtonLocked;
}

void AchievementPlate::onDraw(rt::Draw& d) {
  if (icon < 0) return;  // not set up yet
  const Controller& c = Co();
  drawSelf(d);
  d.sprite(icon, 0, {iconX, y + iconDy}, {.scale = rt::uniform(iconGrow)});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, levelX, y + levelDy, "Lv " + realText(c.AchievementLv[idd]));
  d.setHalign(rt::HAlign::left);
  draw_outline(d, textX, y + line1Dy + textDrop, Text1);
  if (!Text2.empty()) draw_outline(d, textX, y + line2Dy, Text2);
  const double progress = c.CurrentAchievementProgress[idd], target = c.CurrentAchievementProgressMax[idd];
  // Progress 30 of 120 fills a quarter of the bar, 84.25 pixels. It stays within the 337 because
  // recomputeAchievements caps progress at the target; the target must not be 0.
  d.spriteStretched(spr_achievementGreenBar, 0, {barX, y + barDy, barWidth * progress / target, barHeight});
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, progressX, y + progressDy, realText(progress) + "/" + realText(target));
}

void AchievementPlate::onTap() {
  const AchievementsTem* panel = rt::world().first<AchievementsTem>();
  // Unlocked is the result of the last check, not a fresh one, which is why claim refreshes it
  // before it ends.
  if (Unlocked != 1 || !panel || panel->State != Focus::Wait) return;
  claim();
}

// Call it only while the panel exists, as onTap makes sure; the panel is used here without a
// check.
void AchievementPlate::claim() {
  Controller& c = Co();
  AchievementsTem* panel = rt::world().first<AchievementsTem>();
  playEffectSound("snd_diamondAppear");
  c.AchievementMedals += 1;
  panel->refreshMedalChest();
  c.AchievementsUnlocked += 1;
  grantFlyingGems(1, x + tower::uniform(-gemSpread, gemSpread), y + tower::uniform(-gemSpread, gemSpread), 1);
  c.CurrentAchievementProgress[idd] = 0;
  // The target grows while the counter runs on, so one claim may leave the next level complete:
  // with a counter of 250, target 100 and a rate of 100, the new target 200 is already met and the
  // button stays unlocked.
  c.CurrentAchievementProgressMax[idd] += c.AchievementIncRate[idd];
  const ArtSUK& a = Art();
  emitParticles(a.SnameM33, pictureX, y + glowDy, a.AchievementsBronzePlateGlowP);
  setPlateTexts();
  // The level and the open state must be set before the recompute. If the new target is already
  // met, it pays the piggy bank only for a level above the last paid one and announces only a kind
  // that is open.
  c.AchievementLv[idd] += 1;
  setShowState(c.ShowAchievement[idd], AchievementShowState::open);
  recomputeAchievements();
  refreshClaimButton();
  // Saved after the recompute, so the medal, new target, level and show state go into the same
  // save.
  c.Saving();
  panel->layOutAchievementPlates();
}
