#pragma once
// Toasts: a message plate that pops in near the top of the screen, stays a while and fades
// out. They never take input and never change the focus.
#include "runtime/core/world.h"
#include "runtime/draw/view.h"

// What a toast kind shows and how long it stays, once its pop has settled.
struct ToastSpec {
  int plate;  // sprite; the message is part of the plate
  int hold;   // frames
  double x = rt::screenMidX, y = 300, depth = -52;
};

class ToastPop : public rt::Instance {
 public:
  explicit ToastPop(const ToastSpec& spec) : spec_(spec) {}
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { popStep = 0, holdDone = 1, fadeStep = 2, lateStart = 3 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({popStep, holdDone, fadeStep, lateStart});
  enum PopPhase { grow = 1, shrink = 2, regrow = 3, settled = 4 };
  double Size = 0;
  int Phase = grow;

 protected:
  virtual void drawExtra(rt::Draw&) {}  // at alpha 1, whatever the plate's alpha
  const ToastSpec& spec_;

 private:
  void stepPop();
  void stepFade();
};

// A money price that cannot be paid.
class NotEnoughCashUI : public ToastPop {
 public:
  NotEnoughCashUI();
};

// A full set of booster fragments became a booster card; shows the booster's badge.
class BoosterAddedInvUI : public ToastPop {
 public:
  BoosterAddedInvUI();
  int BoosterSpr;
  double BadgeSize = 1;

 protected:
  void drawExtra(rt::Draw& d) override;
};

// A tower skin was unlocked; shows the skin, or the tower top of event skin HotelSkinID.
class hotelUnlockedUI : public ToastPop {
 public:
  hotelUnlockedUI();
  void onCreate() override;
  void onTimer(int slot) override;
  int BoosterSpr;
  int HotelSkinID = 0;

 protected:
  void drawExtra(rt::Draw& d) override;
};

class GoldChestInventory : public ToastPop {  // the rate prompt's gold chest
 public:
  GoldChestInventory();
};
class AllItemsAdded : public ToastPop {  // bought or claimed items went to the inventory
 public:
  AllItemsAdded();
};
class GiftChestInventory : public ToastPop {  // the renovation's gift chest
 public:
  GiftChestInventory();
};
class ConnectionErrorUI : public ToastPop {  // the action needs the network
 public:
  ConnectionErrorUI();
};
class NotEnoughGemsElectricity : public ToastPop {  // too little electricity for a battle
 public:
  NotEnoughGemsElectricity();
};
class PurchaseFailedUI : public ToastPop {  // the store could not sell a pack
 public:
  PurchaseFailedUI();
};
class BattleCountedUI : public ToastPop {  // a battle the game closed on was booked at this start
 public:
  BattleCountedUI();
};

// Shows a toast of kind T unless one is already on screen (then nullptr: the request is
// dropped). The caller sets the kind's extra fields on the returned toast at once.
template <class T>
T* showToast() {
  rt::World& w = rt::world();
  if (w.count<T>() > 0) return nullptr;
  return w.create<T>(0, 0, 0);
}

// The tower-top picture of a tower skin (1..14; above 14 shows skin 14).
int towerTopSprite(int skin);
