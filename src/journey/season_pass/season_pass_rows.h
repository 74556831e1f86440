#pragma once
// The rows of the season panel: per tier a free box (one gift chest), a premium box (three
// rolled items, claimable only while the gold credit card runs) and the tier point between
// them, and the two column titles above.
#include <array>

#include "journey/season_pass/season_pass_move.h"

class SeasonPassBlueBox : public seasonPassMove {
 public:
  static constexpr double freeX = 585, premiumX = 190, firstY = 720, boxScale = 0.875, rowDepth = -43;
  static constexpr double reactBelowY = 455;  // rows under the header take no taps
  static constexpr double claimDy = 65;
  void onCreate() override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  void refreshSeasonBox();
  void grantSeasonReward();
  void showSeasonBoxItems();

  int Gold = 0;  // 1 on a premium box
  int RewardReady = 0, RewardReceived = 0;
  std::array<int, 3> slotPicture{};
  std::array<double, 3> slotScale{};
  std::array<double, 3> slotAmount{};  // gems; 0 for any other item
  std::array<bool, 3> slotBooster{};
  std::array<bool, 3> slotFilled{};

 protected:
  void onShow() override;

 private:
  bool claimed() const;
  void claim();
};

class SmallSeasonPoint : public seasonPassMove {
 public:
  static constexpr double pointX = 418, firstY = 710, numberDy = -17;
  void onDraw(rt::Draw& d) override;

 protected:
  void onShow() override;
};

class SeasonTitles : public seasonPassMove {
 public:
  static constexpr double titleY = 530;

 protected:
  void onShow() override;
};
