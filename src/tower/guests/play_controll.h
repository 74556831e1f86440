#pragma once
// The guest-flow controller of the Play scene: guest arrivals and the floors' queue
// tickets, the income per minute, the golden-bird timer, and some of the tower's
// decoration (clouds, floor numbers, epic marks, the hotel-star offset).
#include <vector>

#include "runtime/core/instance.h"

class playControll : public rt::Instance {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { arrivals = 0, clouds = 1, epicAnimation = 2, goldenBird = 3 };
  static constexpr rt::TimerSlots timers =
      rt::Instance::timers.with({arrivals, clouds, epicAnimation, goldenBird});
  static constexpr int floors = 8;

  // Queue tickets per floor: the next one handed out and the one called next.
  int ServeIdGive[floors] = {1, 1, 1, 1, 1, 1, 1, 1};
  int CurrenctlyServing[floors] = {1, 1, 1, 1, 1, 1, 1, 1};
  int takeTicket(int f) { return ServeIdGive[f]++; }
  // The called guest has taken its seat: the floor calls the next waiting ticket.
  void callNextTicket(int f);
  // A queued guest gave up: its ticket will never answer, so the floor passes over it.
  void abandonTicket(int f, int ticket);

  // Arrivals.
  double CustomerLoad = 0;
  double BonusSpawnSpeed = 10;  // 1 once the scene's first guest has come
  int UnderRenovating = 0;

  // Income per minute (GoldMinRefresh) and per second.
  double GoldMin = 0, GoldMinMonada = 0;
  double AllFloorsMoney = 0, AllFloorsMoneyMonada = 0;
  // A floor's last income per minute, not normalised, at its fee's tier raised by the
  // tier of the floor's income factor.
  double AverageFloorMoney[floors] = {}, AverageFloorMoneyMonada[floors] = {};
  double GoldMinDraw = 0, GoldMinMonadaDraw = 0;
  void refreshGoldPerMinute();

  // Tower decoration.
  double HotelStarsX = 0, HotelStarsY = 0;
  int epicUpgradesSpr[floors];
  int markSpr[floors];
  int epicUpgradesImg = 0;
  void refreshHotelStarOffset();
  void refreshEpicMarks();

  playControll();

 private:
  void arrive();
  void skipAbandoned(int f);
  std::vector<int> abandoned_[floors];
};

// Raises refreshGoldPerMinute on the scene's guest controller, when there is one.
void raiseRefreshGoldPerMinute();
