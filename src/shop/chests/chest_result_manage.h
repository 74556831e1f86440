#pragma once
// The compound chest result, after a chest on the main screen once two videos are watched:
// the chest-gold multiplier its video brings, the count toward the combo chest and "Watch
// Again", another video for another chest at once. Its close comes 47 frames in; the video
// button acts from the start.
#include "presentation/focus_panel.h"
#include "runtime/draw/view.h"
#include "shop/adverts/ad_button_parent.h"

class chestResultManage : public FocusPanel {
 public:
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;

  enum Timer { showRewatchButton = 0, enableResultClose = 1 };
  static constexpr rt::TimerSlots timers = FocusPanel::timers.with({showRewatchButton, enableResultClose});
  static constexpr double screenDepth = -40, darkAlpha = 0.85;
  static constexpr double closeX = 655, closeY = 150, closeScale = 0.852;
  static constexpr int rewatchFrom = 2, closeAfterRewatch = 45, handBackFrames = 60;

  int IWantToReWatch = 0;  // 1: closed by a watched video, whose chest takes the focus
  rt::InstanceId myXButton = rt::noInstance;
  rt::InstanceId myRewatchButton = rt::noInstance;
};

class reWatchAdButton : public AdButtonParent {
 public:
  reWatchAdButton();
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void grantReward() override { grantRewatchChestAd(); }
  // The multiplier raised first, so the chest it opens is already worth more.
  void grantRewatchChestAd();

  enum Timer { show = 1 };
  static constexpr rt::TimerSlots timers = AdButtonParent::timers.with({show});
  static constexpr double placeX = rt::screenMidX, placeY = 705, buttonDepth = -41, textAbove = 90;

 protected:
  // The chest kept for the main screen, the raised multiplier with it.
  std::function<void()> rewardOnceGone() override;

 private:
  // The video counted and the chest-gold multiplier raised.
  static void countRewatchVideo();
};
