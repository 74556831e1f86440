/*
 * Opens, draws and closes the achievements panel. Creation places the chest, a close button, the
 * page tabs and the plates of the current page, then arms a timer that refreshes the chest
 * picture. Plates are rebuilt from scratch out of the kinds that achievementPageKinds picks for
 * CurrentTab. Closing removes these helpers before the panel destroys itself.
 */
#include "journey/achievements/achievements_tem.h"

#include <algorithm>

#include "journey/achievements/achievement_chest.h"
#include "journey/achievements/achievement_icon.h"
#include "journey/achievements/achievement_mini_tab.h"
#include "journey/achievements/achievement_plate.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/x_button2.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "state/achievement_kinds.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {
constexpr double headerY = 365;
constexpr double barX = 153, barY = 348, barWidth = 406, barHeight = 30;
constexpr double medalX = 167, medalY = 367, medalTextX = rt::screenMidX, medalTextY = 348;

// Any state other than open counts as complete.
bool complete(int k) { return !inShowState(Co().ShowAchievement[k], AchievementShowState::open); }
}  // namespace

// Two passes over the same range put complete kinds ahead of open ones. The scan runs on to the
// last kind, not just the page's own four. With at least 8 kinds, page 2 starts at 5, and if 7 is
// the only complete one from there the result is 7, 5, 6, 8.
std::vector<int> achievementPageKinds(int page) {
  std::vector<int> kinds;
  const int first = 1 + AchievementsTem::platesPerPage * (page - 1);
  for (bool wantComplete : {true, false})
    for (int k = first; k <= achievementKinds; ++k)
      if (complete(k) == wantComplete && kinds.size() < AchievementsTem::platesPerPage) kinds.push_back(k);
  return kinds;
}

void AchievementsTem::onCreate() {
  State = Focus::Wait;
  x = homeX;
  y = homeY;
  depth = panelDepth;
  CurrentTab = 1;
  rt::World& w = rt::world();
  w.create<AchievementChest>(AchievementChest::chestX, AchievementChest::chestY,
                             AchievementChest::chestDepth);
  auto* close = w.create<X_Button2>(closeX, closeY, panelDepth);
  close->depth = panelDepth;
  close->specialID = id;
  // The id is kept so that closePanel can remove exactly this button and leave other close buttons
  // alone.
  XButton = close->id;
  for (int page = 1; page <= pages; ++page)
    w.create<AchievementMiniTab>(0, 0, AchievementMiniTab::tabDepth)->idd = page;
  layOutAchievementPlates();
  arm(refreshChest, chestRefreshFrames);
}

// A stamped picture lives two frames: it is emitted again every frame, from the frame after
// the opening.
void AchievementsTem::onStep() {
  const ArtSUK& a = Art();
  emitParticles(a.SnameM30, 0, 0, a.AchievementsBackP);
  emitParticles(a.SnameM32, homeX, headerY, a.AchievementsTopTemP);
}

void AchievementsTem::onTimer(int slot) {
  // Slots the panel does not know belong to the base class and must be passed on.
  if (slot != refreshChest) return FocusPanel::onTimer(slot);
  refreshMedalChest();
}

void AchievementsTem::onDraw(rt::Draw& d) {
  const Controller& c = Co();
  // Only the bar is capped, the text keeps the real count. With a maximum of 10, 7 medals fill 406
  // / 10 * 7 = 284.2 units, while 13 medals fill all 406 under the text 13/10.
  const double medals = std::min(c.AchievementMedals, c.AchievementMedalsMax);
  d.spriteStretched(spr_achievementChestBar, 0,
                    {barX, barY, barWidth / c.AchievementMedalsMax * medals, barHeight});
  d.sprite(spr_smallMedal, 0, {medalX, medalY});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, medalTextX, medalTextY,
               realText(c.AchievementMedals) + "/" + realText(c.AchievementMedalsMax));
}

void AchievementsTem::refreshMedalChest() {
  if (AchievementChest* chest = rt::world().first<AchievementChest>()) chest->refreshChestPicture();
}

void AchievementsTem::layOutAchievementPlates() {
  // The old plates go first, otherwise a second call would stack new ones on top of them.
  rt::world().destroyAll<AchievementPlate>();
  int place = 1;
  for (int k : achievementPageKinds(CurrentTab)) {
    auto* plate =
        rt::world().create<AchievementPlate>(AchievementPlate::plateX, 0, AchievementPlate::plateDepth);
    plate->idd = k;
    plate->placeId = place++;
  }
}

void AchievementsTem::closePanel() {
  rt::world().destroyAll<AchievementMiniTab>();
  rt::world().destroyAll<AchievementChest>();
  if (rt::Instance* close = rt::world().find(XButton)) close->destroy();
  rt::world().destroyAll<AchievementPlate>();
  setMainScreenState(Focus::Wait);
  recomputeAchievements();
  destroy();
}
