#pragma once
// The instant gem shop, opened where a gem price cannot be paid. It holds its host
// Busy while it is shown and gives the focus back when it closes.
#include <string>

#include "presentation/focus_panel.h"

// Stand-in: the shop work adds the gem packs it offers and the other hosts it holds (the
// build window); until then it holds a gem-finish confirm popup, the manager panel
// ("Manager") or the offline report ("Idle") it was opened from, or the floor upgrade panel
// or the marketing panel, or else the play screen, until closed.
class InstantShopTem : public FocusPanel {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;

  enum Timer { holdHosts = 0 };
  static constexpr rt::TimerSlots timers = FocusPanel::timers.with({holdHosts});
  static constexpr double shopDepth = -60;
  static constexpr int handBackFrames = 30;
  static constexpr double closeX = 640, closeY = 330;

  std::string placeID;  // the caller's place, written by the creator at once

 private:
  enum class Held {
    nothing,
    upgradePanel,
    offlineReport,
    managerPanel,
    marketingPanel,
    confirmPopup,
    mainScreen
  };
  Held held_ = Held::nothing;  // closed within its first frames, it has held nothing
  rt::InstanceId closeButton_ = rt::noInstance;
};
