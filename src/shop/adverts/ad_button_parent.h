#pragma once
// What every rewarded-video button shares: its ready or loading picture, refreshed
// shortly after creation and then every few seconds, the tap that runs the video flow,
// and the reward a watched video brings. Each button gives its reward and
// the focus it tests before acting.
#include <functional>

#include "runtime/core/instance.h"

class AdButtonParent : public rt::Instance {
 public:
  AdButtonParent(int readySprite, int loadingSprite)
      : readySprite_(readySprite), loadingSprite_(loadingSprite) {}

  void onCreate() override;
  void onTimer(int slot) override;
  // With AnalTesting the reward at once; otherwise the loaded video, or, when none is
  // loaded, only the request for one.
  void onTap() override;
  void onAdReply(const rt::AdReply& reply) override;
  // Gone while its video plays: the reward is kept for the video's end (LateAdReward).
  void onDestroy() override;

  enum Timer { refreshReady = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({refreshReady});
  static constexpr int firstRefresh = 2, refreshEvery = 180;

  virtual void grantReward() = 0;  // what a watched video brings
  // Shows the loaded video for this button. Only the video this button showed last grants
  // its reward, so one watched video pays one button, whatever else is on screen.
  void showVideoForReward();
  // The ready picture while a video is loaded (or VideoTesting is on).
  void refreshAdButtonReady();
  bool showsReady() const { return sprite_index == readySprite_; }

 protected:
  // True when this tap counts: the panel the button sits on is Wait. A button without
  // such a test acts on any tap.
  virtual bool takesTap() { return true; }
  // The reward of a video that ends after this button has gone with its panel, taken as the
  // button goes: what of the offer still stands when the video ends, granted and saved.
  virtual std::function<void()> rewardOnceGone() = 0;
  // The reports every rewarded-video grant sends: the watched total as it stands, the app
  // and mobile events.
  static void reportWatchedVideo();
  // One more video watched in both counters, with the walk-path event and the reports,
  // then the achievements recomputed.
  static void countWatchedVideo();

 private:
  int readySprite_, loadingSprite_;
  bool awaitingVideo_ = false;
};
