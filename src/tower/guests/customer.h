#pragma once
// One guest: enters the ground floor, queues for a seat, is served, pays and climbs to the
// next opened floor; leaves after the top floor, or, queued too long, grows bored and
// leaves the floor unpaid.
#include "runtime/core/instance.h"
#include "runtime/core/motion.h"

// Wait: queued on its floor; Walk: called to a free seat.
enum class GuestState { Wait, Walk };

// A guest that breathes on tml_customerSize, which writes its vertical scale, and strolls
// to and fro between two bounds.
class BreathingGuest : public rt::Instance {
 public:
  double breath = 1;
  double sped = 0;
  int Phase = 1;   // 1 walking right, 2 walking left, 3 standing
  int facing = 1;  // 1 right, -1 left (the pictures mirrored)

 protected:
  // Half a step in the walking direction, turning round beyond a bound.
  void strollBetween(double limit1, double limit2);
};

class Customer : public BreathingGuest {
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw(rt::Draw& d) override;
  void onTimer(int slot) override;
  void onDestroy() override;

  enum Timer { wanderChoice = 0, queueCheck = 1, boredom = 2, serveTick = 3, startFadeOut = 4 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({wanderChoice, queueCheck, boredom, serveTick, startFadeOut});

  int CurrentFloor = 0;
  int ServeID = 0;
  GuestState State = GuestState::Wait;
  int Idle = 1;
  int Moving = 1;
  int GetingServed = 0;
  double LoadTimer = 0;
  double TargetX = 0;
  int Bored = 0;
  rt::InstanceId BoredEmoteObject = rt::noInstance;
  static constexpr double spedMin = 3.5, spedMax = 5.5;
  static constexpr double limit1 = 147, limit2 = 425;
  int JustEntered = 1;
  int extraPos = 0;
  double angle1 = 0, angle2 = 0;
  int anglePhase = 1;
  double fadeSpeed = 0.1;
  static constexpr int BoredTime1 = 820, BoredTime2 = 1000;
  double MoneyDraw = 0, MoneyDrawMonada = 0;
  int Tutorial3 = 0;

  int look = 1;  // body and hands 1..6

  // The door a new guest enters by: 0 left (x 87), 1 right (x 633, facing left).
  void enterAtDoor(int side);

 private:
  void chooseWander();
  void wanderStep();
  void walkToSeat();
  void swingArms();
  void checkQueue();
  void finishService();
  void climbTo(int floor);
  void growBored();
  void followTower();
  bool fadingIn_ = true;
  bool fadingOut_ = false;
};

// A guest's look 1..6: its body and its two hands.
struct GuestLook {
  int body, backHand, frontHand;
};
const GuestLook& guestLook(int look);

// The guests' breathing: moments 0..3 set the vertical scale to 0.975, 0.95, 0.975, 1.
const rt::Timeline& tml_customerSize();
