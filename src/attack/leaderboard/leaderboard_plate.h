#pragma once
// The lobby's leaderboard rows and the plate shown in their place while offline.
#include <string>

#include "presentation/shown_later.h"
#include "runtime/draw/view.h"

// One row: placed and filled 2 frames after its creator wrote idd, placeID and Mine.
class leaderboardPlate : public ShownLater {
 public:
  static constexpr double homeX = rt::screenMidX, homeDepth = -41, firstY = 810, rowStep = 93;
  static constexpr double nameX = 120, myIconX = 138, myNameX = 162, myIconScale = 0.4;
  void onDraw(rt::Draw& d) override;

  void fillLeaderboardPlate();
  void refreshOpponentBadge();

  int idd = 0;      // leaderboard row 0..19, 0 the player
  int placeID = 1;  // position on screen 1..5
  bool Mine = false;
  int actualPositionID = 1;  // the number shown
  std::string Name;
  double Crowns = 0;
  int NameColor = 0;
  int BadgeSpr = 0;
  int IconFrame = 0;  // the player's icon, on the player's row only

 private:
  void onShow() override;
};

class connectionError : public ShownLater {
 public:
  static constexpr double homeX = rt::screenMidX, homeY = 870, homeDepth = -41;
  void onCreate() override;
};
