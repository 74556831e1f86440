#pragma once
// The attack lobby: the player's name, icon, crown rank and crown bar, the leaderboard
// after the first battle, and the find and refill buttons.
#include <string>

#include "presentation/tem_parent.h"
#include "runtime/draw/view.h"

class AttackModeTem : public temParent {
 public:
  static constexpr double homeX = rt::screenMidX, homeDepth = -40, restY = 550, restYWithBoard = 455;
  // The player's name under the title strip, and its icon centred on the name's line.
  static constexpr double nameDy = -207, nameIconDy = nameDy + 14;
  enum Timer { stepSearchDots = 0, pruneOfflineLeaderboard = 1, enlargeSilverBadge = 2 };
  static constexpr rt::TimerSlots timers =
      temParent::timers.with({stepSearchDots, pruneOfflineLeaderboard, enlargeSilverBadge});
  void startSearchDots() { arm(stepSearchDots, dotsFrames); }
  static constexpr int dotsFrames = 30, pruneFrames = 180;

  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;
  void onPanelLanded() override;
  void onPanelGone() override;

  void refreshLobbyIcon();
  void refreshLobbyRank();
  void showLeaderboard();
  void firstLeaderboardRanking();
  void rebuildLeaderboardPlates();
  // The refill button, when the lobby offers one (two battles played, electricity short).
  void offerRefill();

  int WaitingForPlayers = 0;
  int dotsPhase = 1;
  std::string WaitingText = "Waiting for an opponent...";
  std::string RankText;
  int RankTextColor = 0;
  int iconFrame = 0;
  int myRankSpr = 0;
  double badgeScale = 1;
  rt::InstanceId myFindButton = rt::noInstance, myRefillButton = rt::noInstance;
  rt::InstanceId myOfflinePlate = rt::noInstance;

 private:
  void removeLeaderboard();
  void drawPlayer(rt::Draw& d);
};
