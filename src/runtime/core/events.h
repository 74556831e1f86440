#pragma once
// What outside input hands to the handlers.
#include <string>

namespace rt {

// A drag gesture: finger position and its last movement, design-space points.
struct Gesture {
  double posX = 0, posY = 0;
  double diffX = 0, diffY = 0;
};

// A finished web request; status 0 means it completed.
struct WebReply {
  int status = 0;
  std::string body;
};

// The answer of a text prompt; only the latest request id counts.
struct DialogReply {
  int id = 0;
  bool status = false;  // confirmed
  std::string result;
};

// What the advertising network reported; its services map the network's words onto this.
enum class AdReplyKind {
  videoWatched,  // a rewarded video ran to its end
  other,         // anything else the network tells
};

struct AdReply {
  AdReplyKind kind = AdReplyKind::other;
};

// The store's answer to one purchase request.
enum class PurchaseOutcome {
  purchased,  // paid: the transaction id names it, and the game finishes it once granted
  cancelled,  // the player said no
  failed,     // the store could not sell it
};

struct PurchaseReply {
  PurchaseOutcome outcome = PurchaseOutcome::failed;
  std::string productId;
  std::string transactionId;  // set for purchased answers only
};

}  // namespace rt
