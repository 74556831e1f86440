#pragma once
// In-app purchases: a request, answered later on the main loop as a PurchaseReply. A
// purchased answer stays open at the store until the game has granted and saved it and
// calls finish; the store hands open ones over again at every start, so a grant that a
// crash cut short comes back. The game keeps the ids it granted, so an answer repeated
// grants nothing again.
#include <string>
#include <vector>

#include "runtime/core/events.h"

namespace rt {

class World;

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  virtual void purchase(const std::string& productId) = 0;
  virtual void finish(const std::string& transactionId) = 0;
  // Purchased answers not finished yet, oldest first.
  virtual std::vector<PurchaseReply> unfinished() const = 0;
  // Posts the answers reached since the last call to the world's reply phase; the host
  // runs it between frames.
  void deliver(World& world);

 protected:
  void answered(PurchaseReply r) { answers_.push_back(std::move(r)); }

 private:
  std::vector<PurchaseReply> answers_;
};

// For tests: keeps the requests; the test answers them.
class FakePurchases : public PurchaseService {
 public:
  std::vector<std::string> requests;
  std::vector<std::string> finished;
  std::vector<PurchaseReply> open;  // purchased and not finished
  void purchase(const std::string& productId) override { requests.push_back(productId); }
  void finish(const std::string& transactionId) override;
  std::vector<PurchaseReply> unfinished() const override { return open; }
  // Answers the latest request; a purchased answer gets a new id unless one is given.
  PurchaseReply answer(PurchaseOutcome outcome, std::string transactionId = "");
  // Any answer as it stands, e.g. one the store sends twice.
  void send(const PurchaseReply& r);

 private:
  int next_ = 1;
};

// Desktop builds: a pretend store, so every pack can be tried without paying. A request
// waits for Buy or Cancel in the game's own confirmation window (awaiting); purchased
// answers are kept in a small file of the data folder until finished.
class TestStore : public PurchaseService {
 public:
  explicit TestStore(const std::string& folder);
  void purchase(const std::string& productId) override;
  void finish(const std::string& transactionId) override;
  std::vector<PurchaseReply> unfinished() const override { return open_; }
  // The product waiting for an answer, "" when none.
  const std::string& awaiting() const { return awaiting_; }
  void answer(bool buy);

 private:
  void writeLedger() const;
  std::string folder_, path_;
  std::string awaiting_;
  std::vector<PurchaseReply> open_;
};

}  // namespace rt
