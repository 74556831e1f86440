#pragma once
// What one kind tells others: typed events queued as they happen and handed to their
// subscribers when the world delivers, in the order they were emitted.
#include <any>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "runtime/core/instance.h"

namespace rt {

class GameEvents {
 public:
  // Events emitted while delivering are delivered in the same delivery, up to this depth;
  // what a longer chain leaves waits for the next delivery.
  static constexpr int roundsPerDelivery = 16;

  template <class E>
  void emit(E e) {
    queue_.push_back(std::any(std::move(e)));
  }
  // The handler hears every later event of type E while its owner exists.
  template <class E, class F>
  void subscribe(InstanceId owner, F&& handler) {
    subscriptions_.push_back(
        {std::type_index(typeid(E)), owner,
         std::make_shared<std::function<void(const std::any&)>>(
             [h = std::forward<F>(handler)](const std::any& e) { h(*std::any_cast<E>(&e)); })});
  }

  // Each event to the live subscribers of its type, in subscription order. Asked again from
  // inside a handler, it leaves the new events to the delivery already running.
  void deliver(const std::function<bool(InstanceId)>& alive);
  // Forgets the subscriptions whose owner is gone.
  void dropSubscribers(const std::function<bool(InstanceId)>& alive);
  void clear();
  bool pending() const { return !queue_.empty(); }

 private:
  struct Subscription {
    std::type_index type;
    InstanceId owner;
    // Shared, so a handler that subscribes (and grows the list) keeps running safely.
    std::shared_ptr<std::function<void(const std::any&)>> handler;
  };
  std::vector<std::any> queue_;
  std::vector<Subscription> subscriptions_;
  bool delivering_ = false;  // a handler's own emits join the running delivery
};

}  // namespace rt
