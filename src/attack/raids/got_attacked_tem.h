#pragma once
// The raids-while-away panel, opened over a free main screen: up to three raid rows and an
// OK button, its only way out; the rows stay kept and shown at each start until the OK.
#include "attack/raids/raid_outcome.h"
#include "presentation/shown_later.h"
#include "presentation/tem_parent.h"
#include "tower/common/press_bump.h"

class GotAttackedTem : public temParent {
 public:
  static constexpr double restY = 550, panelDepth = -40;
  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  void onPanelLanded() override;
  void closePanel() override;
  void onPanelGone() override;

  double GotAttacked_TotalAttackers = 1;
  rt::InstanceId myButton = rt::noInstance;
};

class GotAttackedTemButton : public ShownLater {
 public:
  static constexpr double belowPanel = 294, buttonDepth = -41;
  void onCreate() override;
  void onStep() override { bump.step(); }
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  rt::InstanceId specialID = rt::noInstance;  // its panel

 protected:
  void onShow() override;

 private:
  tower::PressBump bump;
};

class GotAttackedPlate : public ShownLater {
 public:
  static constexpr double plateDepth = -42, firstY = 400, rowStep = 150;
  void onCreate() override;
  void onDraw(rt::Draw& d) override;

  int idd = 1;  // 1..shownRaids, top to bottom
  RaidOutcome raid;

 protected:
  void onShow() override;
};
