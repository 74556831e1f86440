#pragma once
// The reward of a video whose button went with its panel while the video played (the
// construction finished, the report paid out): kept here until the network reports the
// video watched, then granted once and the next video asked for. The next video shown
// drops it, as it ends the wait of every button.
#include <functional>

#include "runtime/core/instance.h"

class LateAdReward : public rt::Instance {
 public:
  void onAdReply(const rt::AdReply& reply) override;
  std::function<void()> reward;  // works out, when the video ends, what of the offer stands
};
