#pragma once
// Rewarded video adverts: load, status, show; completion posted as an AdReply.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/events.h"

namespace rt {

// The kind of a reply whose "type" the advertising network sent ("rewardedvideo_watched"
// when a video ran to its end).
AdReplyKind adReplyKind(std::string_view networkType);

class RewardedVideoService {
 public:
  virtual ~RewardedVideoService() = default;
  virtual void load(const std::string& unitId) = 0;
  virtual std::string status() const = 0;  // "Ready" when a video is loaded
  virtual void show() = 0;
};

// For tests: ready on command; a shown video finishes when the test says so.
class FakeRewardedVideo : public RewardedVideoService {
 public:
  std::vector<std::string> loads;
  int shows = 0;
  bool ready = false;
  void load(const std::string& unitId) override { loads.push_back(unitId); }
  std::string status() const override { return ready ? "Ready" : "Loading"; }
  void show() override { ++shows; }
};

}  // namespace rt
