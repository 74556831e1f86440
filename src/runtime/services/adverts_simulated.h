#pragma once
// Desktop adverts: a pretend network that loads after a while and plays for a while.
#include <string>

#include "runtime/services/adverts.h"

namespace rt {

class World;

// Counts frames, so runs stay deterministic: the host calls tick() once a frame. A load
// is "Ready" loadFrames ticks later; show() plays a ready video for playFrames ticks,
// then reports it watched as a real network would ("rewardedvideo_watched") and needs a
// new load. While it plays the world's finger is held, and the game draws its full-screen
// countdown from playing() and playFramesLeft().
class SimulatedRewardedVideo : public RewardedVideoService {
 public:
  explicit SimulatedRewardedVideo(int loadFrames = 120, int playFrames = 300);
  void load(const std::string& unitId) override;
  std::string status() const override;  // "None", "Loading", "Ready" or "Playing"
  void show() override;
  void tick(World& world);  // also holds the finger while a video plays
  bool playing() const { return state_ == State::playing; }
  int playFramesLeft() const { return playing() ? left_ : 0; }
  int playFrames() const { return playFrames_; }

 private:
  enum class State { none, loading, ready, playing };
  void countDown(World& world);
  int loadFrames_, playFrames_;
  State state_ = State::none;
  int left_ = 0;
};

}  // namespace rt
