#pragma once
// The serve-speed tutorial, shown over the floor panel when a floor's serve speed first
// opens: two pages, then money to try the upgrade and pointers on the serve-speed button.
#include "journey/tutorials/panel_tutorial_box.h"
#include "tower/floor_panel/upgrade_tem.h"

class DurationTutorialBox : public PanelTutorialBox<UpgradeTem> {
 public:
  void onCreate() override;
  static constexpr double boxDepth = -36, grant = 15000, arrowDepth = -33;
  static constexpr const char* page2 = "Now you can upgrade 'Duration' and #serve your guests faster! ";

 protected:
  void takeFocus() override;
  void handOff() override;
};
