#pragma once
// A page button along the bottom edge of the achievements panel, green for the page shown;
// a tap on another page turns to it.
#include "presentation/shown_later.h"

class AchievementMiniTab : public ShownLater {
 public:
  static constexpr double tabDepth = -39, tabWidth = 144, rowY = 1280;
  static constexpr double numberDx = 72, numberDy = -46;
  void onTap() override;
  void onDraw(rt::Draw& d) override;
  void refreshTabPicture();

  int idd = 1;  // its page, written by the panel at once

 private:
  void onShow() override;
};
