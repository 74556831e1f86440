/*
 * Sorts advert replies by exact match on the network's type.
 */
#include "runtime/services/adverts.h"

namespace rt {

AdReplyKind adReplyKind(std::string_view networkType) {
  return networkType == "rewardedvideo_watched" ? AdReplyKind::videoWatched : AdReplyKind::other;
}

}  // namespace rt
