#pragma once
// The boxes of a new player's first play: a greeting, the first guest on its way, the guest
// being served and the first sale, which frees the main screen with a pointer on the ground
// floor's upgrade button.
#include "journey/tutorials/main_screen_box.h"

// Every first-play box stands at this depth.
inline constexpr double firstPlayBoxDepth = -32;

class StartTutorial1 : public MainScreenBox {
 public:
  void onCreate() override;

 protected:
  void handOff() override;  // the next box
};

// Once faded it waits, hidden and deaf, then brings the tutorial guest and goes.
class StartTutorial2 : public MainScreenBox {
 public:
  void onCreate() override;
  void onTimer(int slot) override;

  enum Timer { spawnTutorialGuest = 5 };
  static constexpr rt::TimerSlots timers = TutorialParent::timers.with({spawnTutorialGuest});
  static constexpr int guestAfter = 65;

 protected:
  void handOff() override;

 private:
  void bringTutorialGuest();
};

// Shown while the tutorial guest is served; the guest removes it when it has paid.
class StartTutorial3 : public MainScreenBox {
 public:
  void onCreate() override;

 protected:
  void handOff() override {}
};

class StartTutorial5 : public MainScreenBox {
 public:
  void onCreate() override;
  static constexpr double arrowBelow = 7, arrowDepth = -20;

 protected:
  void handOff() override;  // ends first play
};
