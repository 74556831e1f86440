#pragma once
// What every rewarded-video button shares: its ready or loading picture, refreshed
// shortly after creation and then every few seconds, and the reward a watched video
// brings (operation 0).
#include "runtime/core/instance.h"

class AdButtonParent : public rt::Instance {
 public:
  AdButtonParent(int readySprite, int loadingSprite)
      : readySprite_(readySprite), loadingSprite_(loadingSprite) {}

  void onCreate() override;
  void onTimer(int slot) override;
  void onAdReply(const rt::AdReply& reply) override;

  enum Timer { refreshReady = 0 };
  static constexpr int firstRefresh = 2, refreshEvery = 180;

  virtual void grantReward() = 0;  // operation 0
  // Shows the loaded video for this button. Only a video this button showed grants its
  // reward, so a reply meant for another advert never pays twice.
  void showVideoForReward();
  // Operation 1: the ready picture while a video is loaded (or VideoTesting is on).
  void refreshAdButtonReady();
  bool showsReady() const { return sprite_index == readySprite_; }

 protected:
  // The reports every rewarded-video grant sends: the watched total as it stands, the app
  // and mobile events.
  static void reportWatchedVideo();

 private:
  int readySprite_, loadingSprite_;
  bool awaitingVideo_ = false;
};
