/*
 * Draws a page button of the achievements panel and turns the page on a tap. The panel's
 * CurrentTab is the one record of the page shown; each tab compares its own number with it.
 */
#include "journey/achievements/achievement_mini_tab.h"

#include "journey/achievements/achievements_tem.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"

void AchievementMiniTab::onShow() {
  // Tabs sit side by side from the left edge: page 3 starts at 288.
  x = tabWidth * (idd - 1);
  y = rowY;
  refreshTabPicture();
}

void AchievementMiniTab::refreshTabPicture() {
  const AchievementsTem* panel = rt::world().first<AchievementsTem>();
  sprite_index = panel && panel->CurrentTab == idd ? spr_achievementTabGreen : spr_achievementTab;
}

void AchievementMiniTab::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x + numberDx, y + numberDy, std::to_string(idd));
}

void AchievementMiniTab::onTap() {
  AchievementsTem* panel = rt::world().first<AchievementsTem>();
  if (!visible || !panel || panel->State != Focus::Wait || panel->CurrentTab == idd) return;
  // CurrentTab must change before the tabs refresh, and all of them do, so the old page's tab
  // loses its green.
  panel->CurrentTab = idd;
  panel->layOutAchievementPlates();
  rt::world().forEach<AchievementMiniTab>([](AchievementMiniTab& t) { t.refreshTabPicture(); });
}
