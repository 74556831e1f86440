#pragma once
// The renovation tutorial, shown over the renovation panel at its first opening: two pages
// on stars, then the panel takes taps; the play screen stays with the panel.
#include "growth/renovation/prestige_tem.h"
#include "journey/tutorials/panel_tutorial_box.h"

class PrestigeTutorial : public PanelTutorialBox<PrestigeTem> {
 public:
  void onCreate() override;
  static constexpr double boxDepth = -36;
  static constexpr const char* page1 =
      "STARS increase your EARNINGS!#The more stars your Hotel has,#the easier the money comes.";
  static constexpr const char* page2 = "Gain STARS and other bonuses by#Prestiging your Hotel!";

 protected:
  void takeFocus() override;
  void handOff() override;
};
