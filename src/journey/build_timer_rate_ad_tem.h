#pragma once
// The rate prompt, offered once when the third floor above the ground opens.
#include "presentation/tem_parent.h"

// Stand-in: the journey work adds the rate button that opens the store page and the
// prompt's art; until then its close gives the gift and hands the play screen back.
class BuildTimerRateAdTem : public temParent {
 public:
  static constexpr double closeDx = 230, closeDy = -170;
  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;
  void onPanelLanded() override;
  void onPanelGone() override;
};
