#pragma once
// The season pass panel: the tier to reach next with its star bar, the season's time left,
// and the scrolling rows of the fifteen tiers with their free and premium boxes. It owns
// the screen while open and hands it back 25 frames after it closes.
#include <string>

#include "presentation/focus_panel.h"
#include "presentation/shown_later.h"
#include "runtime/draw/view.h"

class seasonPassTem : public FocusPanel {
 public:
  static constexpr double panelDepth = -47;
  static constexpr int handBackFrames = 25;
  enum Timer { buildRows = 0 };
  static constexpr rt::TimerSlots timers = FocusPanel::timers.with({buildRows});
  void onCreate() override;
  void onTimer(int slot) override;
  void onStep() override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;

  void buildSeasonRows();

 private:
  bool stamping_ = false;
};

// While the panel takes taps: the gold credit card offer over it, the panel Busy until the
// offer hands it back.
void openSeasonGoldCardOffer();

// The season's time left as the panel shows it: "1d 5h ", "3h 20m ".
std::string seasonTimeLeftText(double days, double hours, double mins);

// The panel's two buttons: close, and the gold credit card offer.
class BottomCloseButton : public ShownLater {
 public:
  static constexpr double homeX = rt::screenMidX, homeY = 1225;
  void onCreate() override;
  void onTap() override;
};

class seasonGoldCardButton : public ShownLater {
 public:
  static constexpr double homeX = 132, homeY = 211, buttonDepth = -48;
  void onCreate() override;
  void onTap() override;
};
