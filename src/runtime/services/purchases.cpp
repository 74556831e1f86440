/*
 * Queues purchase answers and posts them to the world in deliver, so purchase and answer
 * themselves broadcast nothing. Both stores keep purchased replies in an open list until finish
 * erases them by transaction id; the test store also mirrors its list in a text file, rewritten
 * whole on a change and read back by the constructor. A test store request passes through
 * purchase, answer, deliver and finish in that order.
 */
#include "runtime/services/purchases.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "runtime/core/world.h"
#include "runtime/services/file_writer.h"

namespace rt {

void PurchaseService::deliver(World& world) {
  // Each reply moves into its own posted call; clearing the list afterwards keeps the next deliver
  // from posting it again.
  for (PurchaseReply& r : answers_) world.post([r = std::move(r)](World& w) { w.broadcastPurchaseReply(r); });
  answers_.clear();
}

void FakePurchases::finish(const std::string& transactionId) {
  finished.push_back(transactionId);
  std::erase_if(open, [&](const PurchaseReply& r) { return r.transactionId == transactionId; });
}

PurchaseReply FakePurchases::answer(PurchaseOutcome outcome, std::string transactionId) {
  PurchaseReply r{outcome, requests.empty() ? "" : requests.back(), ""};
  // Only a purchase carries an id: with none given, the first is fake-1 and the next fake-2.
  if (outcome == PurchaseOutcome::purchased)
    r.transactionId = transactionId.empty() ? "fake-" + std::to_string(next_++) : std::move(transactionId);
  send(r);
  return r;
}

void FakePurchases::send(const PurchaseReply& r) {
  // An id sent twice is listed as open once but answered twice.
  const bool known =
      std::ranges::any_of(open, [&](const PurchaseReply& o) { return o.transactionId == r.transactionId; });
  if (r.outcome == PurchaseOutcome::purchased && !known) open.push_back(r);
  answered(r);
}

namespace {

constexpr const char* ledgerName = "test-store.txt";

// Product ids are the game's own words; anything that would break a line is refused.
bool plainToken(const std::string& s) {
  return !s.empty() && std::ranges::none_of(s, [](char c) { return c <= ' ' || c == 0x7f; });
}

// Unique across ledgers lost or deleted: the game refuses an id it granted before.
std::string newTransactionId() {
  std::random_device rd;
  // Two draws fill the upper and lower 32 bits; printed as 16 hex digits after "test-", the id has
  // 21 characters and no blank.
  const unsigned long long n = (static_cast<unsigned long long>(rd()) << 32) ^ rd();
  char buf[32];
  std::snprintf(buf, sizeof buf, "test-%016llx", n);
  return buf;
}

}  // namespace

// The ledger: one "open <transaction> <product>" line per purchase not yet finished.
TestStore::TestStore(const std::string& folder)
    : folder_(folder), path_((std::filesystem::path(folder) / ledgerName).string()) {
  // A line counts only with exactly three words, the first being "open"; others are skipped and
  // vanish at the next rewrite. A missing file leaves the list empty.
  std::ifstream in(path_);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string tag, tx, product, extra;
    if (words >> tag >> tx >> product && !(words >> extra) && tag == "open" && plainToken(tx) &&
        plainToken(product))
      open_.push_back({PurchaseOutcome::purchased, product, tx});
  }
}

void TestStore::purchase(const std::string& productId) {
  // One confirmation at a time, as a store's own sheet would be.
  if (!awaiting_.empty()) {
    answered({PurchaseOutcome::failed, productId, ""});
    return;
  }
  if (!plainToken(productId)) {
    answered({PurchaseOutcome::failed, productId, ""});
    return;
  }
  awaiting_ = productId;
}

void TestStore::answer(bool buy) {
  if (awaiting_.empty()) return;
  PurchaseReply r{buy ? PurchaseOutcome::purchased : PurchaseOutcome::cancelled, awaiting_, ""};
  awaiting_.clear();
  if (buy) {
    r.transactionId = newTransactionId();
    open_.push_back(r);
    writeLedger();
  }
  answered(std::move(r));
}

void TestStore::finish(const std::string& transactionId) {
  const auto n =
      std::erase_if(open_, [&](const PurchaseReply& r) { return r.transactionId == transactionId; });
  // An unknown or already finished id removes nothing, and the file is then left alone.
  if (n > 0) writeLedger();
}

void TestStore::writeLedger() const {
  std::string text;
  for (const PurchaseReply& r : open_) text += "open " + r.transactionId + " " + r.productId + "\n";
  replaceFile(folder_, path_, text);
}

}  // namespace rt
