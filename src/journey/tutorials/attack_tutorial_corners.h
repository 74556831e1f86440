#pragma once
// The frame around an opponent floor, shown in every battle from its start until the
// first strike, breathing with the battle's frame.
#include "presentation/shown_later.h"
#include "runtime/draw/view.h"

class AttackTutorialCorners : public ShownLater {
 public:
  static constexpr double cornersDepth = -23, cornersX = rt::screenMidX;
  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Draw& d) override;

  int idd = 0;  // the opponent floor, set by the creator

 private:
  void onShow() override;
};

// The first strike takes the battle's pointers away: the glove and every floor frame.
void removeBattlePointers();
