#pragma once
// The renovation button of the bottom bar. Hidden until the hotel is rich enough and enough
// achievements are claimed; a tap opens the renovation panel. It also owns the renovation
// countdown: its one-second tick, the video skip, the time-away catch-up and the completion,
// and it shows the time left (or a done picture) over the icon.
#include "presentation/bottom_icons.h"

class PrestigeButton : public BottomIcons {
 public:
  enum Timer { unlockTestSlot = 0, badgeTestSlot = 3, renovationTickSlot = 4 };  // 11 pops the icon
  static constexpr rt::TimerSlots timers =
      BottomIcons::timers.with({unlockTestSlot, badgeTestSlot, renovationTickSlot});
  static constexpr int unlockFirstFrames = 10, unlockEveryFrames = 240;
  static constexpr int badgeFirstFrames = 100, badgeEveryFrames = 180, badgeIdleFrames = 600;
  static constexpr int tickFrames = 60, purchaseTickFrames = 2;
  static constexpr int ticksPerSave = 10;
  static constexpr double bubbleAbove = 50;

  void onCreate() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;
  void onDestroy() override;

  void checkRenovationUnlock();             // reveals it once rich enough, the achievements claimed
  void revealRenovationButton();            // shown, with a pointing arrow
  void refreshRenovationBadge();            // the red tick while a renovation is affordable
  void completeRenovation();                // the countdown's end: the collect button, saved
  void finishRenovationNow();               // paid with gems
  void skipRenovationByAd(double seconds);  // a watched video takes the skip its panel showed
  void catchUpRenovation();                 // takes TotalSecsGone off
  // The purchase starts the countdown: its first tick 2 frames later.
  void startRenovationCountdown();
  void renovationTick();  // one second of the countdown (frame timer 4)

  int Locked = 1;
  rt::InstanceId specialID = rt::noInstance;  // the pointing arrow, later the red badge
  int SafeSave = ticksPerSave;
  double TotalSecsGone = 0;                    // the whole time away, handed over by the offline report
  double RankCurBar = 0, RankTotalBarMax = 0;  // seconds left and in all; the panel's bar
  int canBuy = 0;

 private:
  void takeSpan(double seconds);
  void dropOwned();
  void drawTimeLeft(rt::Draw& d);
};
