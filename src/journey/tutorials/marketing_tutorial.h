#pragma once
// The marketing tutorial, shown over the marketing panel at its first opening: it pays for
// the first brand level and points at the brand-level button. The panel keeps taking taps
// under it.
#include "growth/marketing/marketing_tem.h"
#include "journey/tutorials/panel_tutorial_box.h"

class MarketingTutorial : public PanelTutorialBox<MarketingTem> {
 public:
  void onCreate() override;
  static constexpr double boxDepth = -45, arrowDepth = -35, arrowBelow = 7;
  static constexpr const char* text =
      "Here you invest in your Brand Image#and launch Advertising Campaigns#that bring more customers!";

 protected:
  void takeFocus() override;
  void handOff() override;
};
