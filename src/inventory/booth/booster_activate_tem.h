#pragma once
// The popup that asks before a booster card is used: it shows the card's badge over its
// rays and holds the booth panel Busy until it has slid out.
#include "presentation/shown_later.h"
#include "presentation/tem_parent.h"
#include "runtime/draw/view.h"

class BoosterBoothActivateTem : public temParent {
 public:
  static constexpr double popupDepth = -41, restY = 510;
  static constexpr double closeX = 552, closeY = 303, closeScale = 0.85;
  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;
  void onPanelLanded() override;
  void onPanelGone() override;

  rt::InstanceId specialID = rt::noInstance;  // the booster card it shows; cleared once used
  rt::InstanceId buttonId = rt::noInstance;   // the button that opened it
  rt::InstanceId confirmButton = rt::noInstance;
};

class ActivateBoosterButton : public ShownLater {
 public:
  static constexpr double homeX = rt::screenMidX, homeY = 681, buttonDepth = -46;
  void onCreate() override;
  void onTap() override;

  rt::InstanceId buttonId = rt::noInstance;  // the booster button to activate
};
