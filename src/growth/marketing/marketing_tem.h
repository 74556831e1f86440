#pragma once
// The marketing panel: a full-screen window, shown at once, where brand levels are bought
// and premium campaigns launched. It shows the guests per minute and the marketing rank.
#include <string>

#include "presentation/focus_panel.h"

class MarketingTem : public FocusPanel {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { stampBackdrop = 0, lateRefresh = 1 };
  static constexpr rt::TimerSlots timers = FocusPanel::timers.with({stampBackdrop, lateRefresh});
  static constexpr double panelDepth = -33;
  static constexpr int black = 0, yellow = 65535;

  void closePanel() override;
  void refreshGuestRate();
  void setCampaignName();
  void offerInfernoInMarketing();

  double CustomersPerMinDraw = 0;
  int CustomerTextColor = black;
  std::string AdCampaignText;
  double PercentBonus = 40;
  double DiamondX = 405, DiamondY = 441;
  rt::InstanceId XButton = rt::noInstance;

 private:
  void drawRank(rt::Draw& d);
  void drawCampaign(rt::Draw& d);
};

// The open marketing panel, or nullptr; and whether it takes taps.
MarketingTem* marketingPanel();
bool marketingPanelWaits();
