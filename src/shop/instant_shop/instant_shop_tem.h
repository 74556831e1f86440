#pragma once
// The instant gem shop, opened over the current screen where a gem price cannot be paid:
// the four gem packs and, until it is bought once, the fire sale. While it shows it holds
// its hosts Busy (the panels found by their existence, the one its placeID names, or Par);
// closed, it gives each of them back 30 frames later, or the play screen when none applied.
// A purchase made in it leaves it open.
#include "presentation/focus_panel.h"

// The screen that opened the shop, for the hosts it finds by name.
enum class InstantShopPlace { none, idle, manager, attackLobby, goldChest, funSales, shieldBuy };

class InstantShopTem : public FocusPanel {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;  // raised by its close button

  void showInstantShopButtons();  // the close button, then the offers
  void holdInstantShopHost();
  // The offers again: the fire sale while it is for sale, then the four gem packs.
  void restockInstantShop();

  enum Timer { fadeVeil = 0, standUp = 1 };
  static constexpr rt::TimerSlots timers = FocusPanel::timers.with({fadeVeil, standUp});
  // Its veil covers every host's own close button (depth -51); the offers and the thanks
  // popup of a purchase (-56) draw over it.
  static constexpr double shopDepth = -52, partsDepth = -53;
  static constexpr int standUpFrames = 2, handBackFrames = 30;
  static constexpr double closeX = 660, closeY = 170, headingX = 325, headingY = 175;
  static constexpr double veilStep = 0.085;

  InstantShopPlace placeID = InstantShopPlace::none;  // the caller's screen, written at once
  rt::InstanceId Par = rt::noInstance;                // or the host panel itself
  rt::InstanceId myXButton = rt::noInstance;
  double DarkAlpha = 0;

 private:
  void removeOffers();
};
