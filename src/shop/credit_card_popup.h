#pragma once
// The gold credit card offer popup.
#include "presentation/focus_panel.h"

// Who opened the offer, and so where the focus goes when it closes.
enum class GoldCardPlace {
  none,        // the shop, when open, or else the main screen takes taps again
  ChestOpen,   // a dealt chest card's bonus-card banner: the chest screen takes taps again
  SeasonPass,  // a locked premium box or the season panel's card button: the panel takes taps again
};

// Stand-in: the shop work adds the offer's pictures, its purchase and the celebration after
// it; until then it shows the card with its close button, and a close removes it at once,
// handing the focus back to its opener unless it is to go without a trace.
class CreditCardPopUp : public FocusPanel {
 public:
  enum Timer { showGoldCardOfferButtons = 0 };
  static constexpr rt::TimerSlots timers = FocusPanel::timers.with({showGoldCardOfferButtons});
  static constexpr int handBackFrames = 30, chestBackFrames = 25, seasonBackFrames = 25;
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;

  GoldCardPlace placeID = GoldCardPlace::none;  // written by the opener at once
  double BrutalDestroy = 0;                     // 1: gone at once, no hand-back
  rt::InstanceId myXButton = rt::noInstance;
};
