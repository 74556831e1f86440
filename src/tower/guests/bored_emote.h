#pragma once
// The bubble over a guest that has grown bored; it follows its guest until the guest goes.
#include "runtime/core/instance.h"

class boredEmote : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  enum Timer { startFollowing = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({startFollowing});
  rt::InstanceId specialID = rt::noInstance;  // the guest

 private:
  bool following_ = false;
};
