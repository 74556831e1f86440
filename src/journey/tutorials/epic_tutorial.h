#pragma once
// The gem-upgrade tutorial that follows the renovation to the second star: two pages, then
// the guided walk to a free gem upgrade on floor 1.
#include "journey/tutorials/tutorial_parent.h"

class EpicTutorial : public TutorialParent {
 public:
  void onCreate() override;
  static constexpr double boxDepth = -36;
  static constexpr const char* page1 = "Congratulations! You've just upgraded #your Hotel to Rank 2.";
  static constexpr const char* page2 =
      "Now your Hotel can be upgraded with#GEMS! Gem upgrades raise your#profits for good.";

 protected:
  void takeFocus() override;
  void handOff() override;
};
