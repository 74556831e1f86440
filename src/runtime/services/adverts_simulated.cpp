#include "runtime/services/adverts_simulated.h"

#include "runtime/core/events.h"
#include "runtime/core/world.h"

namespace rt {

SimulatedRewardedVideo::SimulatedRewardedVideo(int loadFrames, int playFrames)
    : loadFrames_(loadFrames), playFrames_(playFrames) {}

// A load while one runs or a video waits changes nothing, as the game asks again freely.
void SimulatedRewardedVideo::load(const std::string&) {
  if (state_ != State::none) return;
  state_ = State::loading;
  left_ = loadFrames_;
}

std::string SimulatedRewardedVideo::status() const {
  switch (state_) {
    case State::loading: return "Loading";
    case State::ready: return "Ready";
    case State::playing: return "Playing";
    case State::none: break;
  }
  return "None";
}

void SimulatedRewardedVideo::show() {
  if (state_ != State::ready) return;
  state_ = State::playing;
  left_ = playFrames_;
}

void SimulatedRewardedVideo::tick(World& world) {
  if (state_ == State::loading || state_ == State::playing) countDown(world);
  // A shown video covers the game as a real one does: no touch reaches it meanwhile.
  world.holdFingers(playing());
}

void SimulatedRewardedVideo::countDown(World& world) {
  if (--left_ > 0) return;
  if (state_ == State::loading) {
    state_ = State::ready;
    return;
  }
  state_ = State::none;
  const AdReply watched{adReplyKind("rewardedvideo_watched")};
  world.post([watched](World& w) { w.broadcastAdReply(watched); });
}

}  // namespace rt
