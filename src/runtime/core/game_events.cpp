/*
 * Delivers queued events in rounds, so that handlers may emit and subscribe while a delivery runs.
 */
#include "runtime/core/game_events.h"

namespace rt {

void GameEvents::deliver(const std::function<bool(InstanceId)>& alive) {
  if (delivering_) return;
  delivering_ = true;
  for (int round = 0; round < roundsPerDelivery && !queue_.empty(); ++round) {
    std::vector<std::any> now;
    // Handlers emit into the emptied queue_, so this round's list does not change under the loop;
    // their events form the next round.
    now.swap(queue_);
    for (const std::any& e : now) {
      const std::type_index type(e.type());
      // Subscribers added while delivering hear the events that follow, not this one.
      const size_t n = subscriptions_.size();
      for (size_t i = 0; i < n; ++i) {
        // alive is asked just before each call, so it can rule out an owner that an earlier
        // handler destroyed.
        if (subscriptions_[i].type != type || !alive(subscriptions_[i].owner)) continue;
        const auto handler = subscriptions_[i].handler;
        (*handler)(e);
      }
    }
  }
  delivering_ = false;
}

void GameEvents::dropSubscribers(const std::function<bool(InstanceId)>& alive) {
  std::erase_if(subscriptions_, [&](const Subscription& s) { return !alive(s.owner); });
}

void GameEvents::clear() {
  queue_.clear();
  subscriptions_.clear();
}

}  // namespace rt
