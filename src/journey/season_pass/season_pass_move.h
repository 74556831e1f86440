#pragma once
// The season panel's rows scroll as one list: every box, tier point and title takes the
// same holds, drags and flicks on its own y, held between its laid-out place and the same
// place 3195 px higher. Hidden for two frames, each lays itself out when it shows, shifted
// so that the row of the last unlocked tier stands near the middle of the screen.
#include "presentation/shown_later.h"

class seasonPassMove : public ShownLater {
 public:
  static constexpr double rowStep = 250, scrollRange = 3195, lastUnlockedAbove = 120;

  void onStep() override { seasonScrollStep(); }
  void onGlobalHold() override { seasonScrollHold(); }
  void onDragStart(const rt::Gesture& g) override { seasonScrollDragStart(g); }
  void onDragMove(const rt::Gesture& g) override { seasonScrollDrag(g); }
  void onDragEnd(const rt::Gesture& g) override { seasonScrollFlick(g); }

  int idd = 1;  // the tier; for a title 1 free, 2 premium
  double flickVelY = 0;
  double drag_offsetY = 0;
  double ylimit = 0, ylimitS = 0;  // the largest and the smallest y it may take

 protected:
  // Sets the limits from the laid-out y and makes the first shift.
  void seasonScrollInit(double laidOutY);

 private:
  void seasonScrollStep();
  void seasonScrollHold();
  void seasonScrollDragStart(const rt::Gesture& g);
  void seasonScrollDrag(const rt::Gesture& g);
  void seasonScrollFlick(const rt::Gesture& g);
};
