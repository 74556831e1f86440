#pragma once
// The marketing panel: a full-screen window, shown at once, where brand levels are bought
// and premium campaigns launched. It shows the guests per minute and the marketing rank.
#include <string>

#include "presentation/focus_panel.h"
#include "runtime/draw/colour.h"

class MarketingTem : public FocusPanel {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { stampBackdrop = 0, lateRefresh = 1 };
  static constexpr rt::TimerSlots timers = FocusPanel::timers.with({stampBackdrop, lateRefresh});
  static constexpr double panelDepth = -33;

  void closePanel() override;
  void refreshGuestRate();
  void setCampaignName();
  void offerInfernoInMarketing();

  double CustomersPerMinDraw = 0;
  rt::Colour CustomerTextColor = rt::Colour::black;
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
