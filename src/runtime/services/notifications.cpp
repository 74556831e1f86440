/*
 * Keeps the pending notifications in the order they were scheduled; ids count up from 1, and a
 * cancelled id is not given out again.
 */
#include "runtime/services/notifications.h"

#include <algorithm>

namespace rt {

int LocalNotificationService::schedule(DateTimeValue at, const std::string& title, const std::string& message,
                                       const std::string& data) {
  pending_.push_back({nextId_, at, title, message, data});
  return nextId_++;
}

void LocalNotificationService::cancel(int id) {
  std::erase_if(pending_, [id](const Notification& n) { return n.id == id; });
}

}  // namespace rt
