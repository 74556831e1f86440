#pragma once
// The shield shop, opened from the shield icon: one row per shield kind and a close button.
#include "presentation/tem_parent.h"

class ArtifactsTem : public temParent {
 public:
  static constexpr double restY = 550, panelDepth = -40;
  static constexpr double closeX = 642, closeDy = -300.5, closeDepth = -41;
  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  void onPanelLanded() override;
  void closePanel() override;
  void onPanelGone() override;
};
