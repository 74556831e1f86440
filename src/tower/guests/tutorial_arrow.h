#pragma once
// The pointer over the first-play tutorial guest; it fades once a guest takes a seat.
#include "presentation/shown_later.h"

class TutorialArrow : public ShownLater {
 public:
  void onCreate() override;
  void onStep() override;

  rt::InstanceId specialID = rt::noInstance;  // the guest it points at

  void fadeTutorialArrow() { fading_ = true; }

 private:
  bool fading_ = false;
};
