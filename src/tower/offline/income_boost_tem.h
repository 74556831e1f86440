#pragma once
// The short popup after a boosted collect of the offline earnings; when it has gone it
// hands the main screen to the tutorial dispatcher.
#include "presentation/shown_later.h"
#include "presentation/tem_parent.h"
#include "state/tiered_amount.h"
#include "tower/common/press_bump.h"

class IncomeBoostTem : public temParent {
 public:
  static constexpr double restY = 550, panelDepth = -40;
  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;
  void onPanelLanded() override;
  void onPanelGone() override;

  rt::InstanceId myButton = rt::noInstance;
  // What the boost gave, set by the report that opens it: the factor and the cash paid.
  double Factor = 1;
  TieredAmount Paid;
};

class IncomeBoostButton : public ShownLater {
 public:
  static constexpr double belowPanel = 160, buttonDepth = -41;
  void onCreate() override;
  void onStep() override { bump.step(); }
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  rt::InstanceId specialID = rt::noInstance;  // its popup

 private:
  tower::PressBump bump;
};
