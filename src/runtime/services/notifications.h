#pragma once
// Local notifications: schedule, walk the pending ones, cancel.
#include <string>
#include <vector>

#include "runtime/services/clock.h"

namespace rt {

struct Notification {
  int id;
  DateTimeValue at;
  std::string title, message, data;
};

// Keeps the schedule in memory; the desktop has no notification centre of its own.
class LocalNotificationService {
 public:
  int schedule(DateTimeValue at, const std::string& title, const std::string& message,
               const std::string& data);
  const std::vector<Notification>& pending() const { return pending_; }
  void cancel(int id);

 private:
  std::vector<Notification> pending_;
  int nextId_ = 1;
};

}  // namespace rt
