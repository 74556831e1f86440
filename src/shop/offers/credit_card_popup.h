#pragma once
// The gold credit card offer: the card over its gold rays, a buy button while the card is not
// running, and a close button. The purchase goes through the store; its grant closes the
// offer, which then shows the celebration.
#include "presentation/tem_parent.h"
#include "runtime/draw/view.h"

// Who opened the offer, and so where the focus goes when it (or the celebration) closes.
enum class GoldCardPlace {
  none,        // the shop, when open, or else the main screen takes taps again
  ChestOpen,   // a dealt chest card's bonus-card banner: the chest screen takes taps again
  SeasonPass,  // a locked premium box or the season panel's card button: the panel takes taps again
};

// Gives the focus back to the offer's opener: the chest screen or the season panel that
// opened it; otherwise the shop when it is open, or else the main screen.
void handBackFromGoldCard(GoldCardPlace place);

class CreditCardPopUp : public temParent {
 public:
  enum Timer { showGoldCardOfferButtons = 0 };
  static constexpr rt::TimerSlots timers = temParent::timers.with({showGoldCardOfferButtons});
  static constexpr int handBackFrames = 30, chestBackFrames = 25, seasonBackFrames = 25, buttonsFrames = 2;
  static constexpr double restY = 550, popupDepth = -57;
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  // Removes its buttons and itself at once; after a purchase the celebration follows.
  void closePanel() override;

  GoldCardPlace placeID = GoldCardPlace::none;  // written by the opener at once
  double BoughtCreditCard = 0;                  // 1: the purchase closed it, celebrate
  double BrutalDestroy = 0;                     // 1: gone at once, no hand-back
  rt::InstanceId buyButton = rt::noInstance, cinemaBack = rt::noInstance;

 private:
  bool stamping_ = false;
};

// Buys the card through the store while the offer waits and the card is not running.
class CreditCardPopUpButton : public rt::Instance {
 public:
  enum Timer { place = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({place});
  static constexpr double buttonX = rt::screenMidX, buttonY = 1160, buttonDepth = -58;
  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
};

// The big turning rays behind the offer.
class CreditCardCinemaBack : public rt::Instance {
 public:
  static constexpr double raysY = 450, raysScale = 3, raysAlpha = 0.9, backDepth = -56.5;
  void onCreate() override { depth = backDepth; }
  void onDraw(rt::Draw& d) override;
};
