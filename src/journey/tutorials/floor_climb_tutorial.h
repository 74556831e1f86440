#pragma once
// The two pictures shown when the first floor above the ground opens: guests now climb, and
// more floors earn more.
#include "journey/tutorials/main_screen_box.h"
#include "journey/tutorials/picture_box.h"

class FloorClimbBox : public PictureBox<MainScreenBox> {
 public:
  void onCreate() override;
  static constexpr double boxDepth = -35, pictureScale = 0.975;
  static constexpr int tapDelay = 45;

 protected:
  FloorClimbBox(int picture, const char* done, const char* explanation)
      : picture_(picture), done_(done), explanation_(explanation) {}

 private:
  int picture_;
  const char* done_;  // the tutorials-completed mark it reports
  const char* explanation_;
};

class FloorClimbTutorial1 : public FloorClimbBox {
 public:
  FloorClimbTutorial1();

 protected:
  void handOff() override;  // the second picture
};

class FloorClimbTutorial2 : public FloorClimbBox {
 public:
  FloorClimbTutorial2();
  static constexpr int handBackFrames = 15;

 protected:
  void handOff() override;
};
