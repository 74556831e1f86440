// The desktop test store: one confirmation at a time, purchased answers kept open in the
// data folder until the game finishes them, and answers reaching the game on its loop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/core/world.h"
#include "runtime/draw/canvas.h"
#include "runtime/services/platform.h"
#include "runtime/services/purchases.h"

using namespace rt;

namespace {

// Runs purchase services on a temporary folder and a world that holds one probe. Answers wait
// inside the service until frame() calls deliver() and steps the world; the probe then adds what
// it hears to the fixture's list through this pointer, so SetUp() must set it before a frame runs.
// A purchased answer also stays in unfinished() until finish() is called with its transaction id,
// while a cancelled one does not.
std::vector<PurchaseReply>* heard = nullptr;

class StoreProbe : public Instance {
 public:
  void onPurchaseReply(const PurchaseReply& r) override { heard->push_back(r); }
};

struct Store : ::testing::Test {
  // The process id keeps test processes running side by side out of each other's ledger.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hotel_test_store_" + std::to_string(getpid()));
  Platform platform = makeFakePlatform(dir.string(), 0);
  NullCanvas canvas;
  // Members are built in the order they are declared: the platform needs dir, and the world needs
  // both platform and canvas, so this order must stay.
  World world{platform, canvas};
  std::vector<PurchaseReply> got;
  void SetUp() override {
    heard = &got;
    world.create<StoreProbe>(0, 0, 0);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // One turn of the game loop. Delivery comes before the step, so a single call is enough for the
  // probe to hear a waiting answer.
  void frame(PurchaseService& s) {
    s.deliver(world);
    world.step();
  }
};

}  // namespace

TEST_F(Store, BuyAndCancelAnswerOnTheLoopAndOnlyPurchasesStayOpen) {
  TestStore store(dir.string());
  store.purchase("gems_1");
  EXPECT_EQ(store.awaiting(), "gems_1");
  frame(store);
  EXPECT_TRUE(got.empty()) << "nothing is answered before the player decides";

  store.answer(true);
  EXPECT_TRUE(got.empty()) << "answers reach the game on its loop, not inside the tap";
  frame(store);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].outcome, PurchaseOutcome::purchased);
  EXPECT_EQ(got[0].productId, "gems_1");
  EXPECT_FALSE(got[0].transactionId.empty());
  EXPECT_EQ(store.awaiting(), "");

  store.purchase("gems_2");
  store.answer(false);
  frame(store);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].outcome, PurchaseOutcome::cancelled);
  // Nothing was bought, so there is no transaction to finish, and the open list below still holds
  // only the first purchase.
  EXPECT_TRUE(got[1].transactionId.empty());
  ASSERT_EQ(store.unfinished().size(), 1u);
  EXPECT_EQ(store.unfinished()[0].transactionId, got[0].transactionId);
}

TEST_F(Store, OpenPurchasesOutliveTheProcessUntilFinished) {
  std::string tx;
  {
    // The inner block ends this store before the next one is made, so only the folder can carry
    // the purchase over.
    TestStore store(dir.string());
    store.purchase("pack_starter");
    store.answer(true);
    tx = store.unfinished().at(0).transactionId;
  }
  TestStore again(dir.string());
  ASSERT_EQ(again.unfinished().size(), 1u);
  EXPECT_EQ(again.unfinished()[0].productId, "pack_starter");
  EXPECT_EQ(again.unfinished()[0].transactionId, tx);
  again.finish(tx);
  EXPECT_TRUE(again.unfinished().empty());
  // A third store reads the folder afresh, which shows that finish() changed the saved ledger and
  // not just the memory of the store it was called on.
  EXPECT_TRUE(TestStore(dir.string()).unfinished().empty());
}

TEST_F(Store, EveryPurchaseGetsItsOwnTransaction) {
  TestStore store(dir.string());
  for (int i = 0; i < 3; ++i) {
    store.purchase("gems_1");
    store.answer(true);
  }
  const auto open = store.unfinished();
  // The same product three times gives three open entries, so an entry is told apart by its
  // transaction and not by its product.
  ASSERT_EQ(open.size(), 3u);
  EXPECT_NE(open[0].transactionId, open[1].transactionId);
  EXPECT_NE(open[1].transactionId, open[2].transactionId);
}

TEST_F(Store, ASecondRequestWhileOneWaitsFailsAndTheFirstStillWaits) {
  TestStore store(dir.string());
  store.purchase("gems_1");
  store.purchase("gems_2");
  frame(store);
  ASSERT_EQ(got.size(), 1u);
  // The refusal needs no decision from the player: it is queued at once, and the waiting request
  // is left alone.
  EXPECT_EQ(got[0].outcome, PurchaseOutcome::failed);
  EXPECT_EQ(got[0].productId, "gems_2");
  EXPECT_EQ(store.awaiting(), "gems_1");
}

TEST_F(Store, ADamagedLedgerKeepsOnlyWholeLines) {
  std::filesystem::create_directories(dir);
  // A whole line is "open", a transaction and a product, with nothing after them. tx-2 lacks the
  // product and tx-3 has a word too many; tx-4 counts although its newline is missing. The
  // temporary stream closes at the end of this statement, so the text is on disk before the store
  // reads it.
  std::ofstream(dir / "test-store.txt") << "open tx-1 gems_1\n"
                                        << "open tx-2\n"
                                        << "garbage line here too\n"
                                        << "open tx-3 gems_3 extra\n"
                                        << "open tx-4 gems_4";
  TestStore store(dir.string());
  const auto open = store.unfinished();
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0].transactionId, "tx-1");
  EXPECT_EQ(open[1].transactionId, "tx-4");
}

TEST_F(Store, TheFakeKeepsAPurchaseOpenOnceHoweverOftenItIsSent) {
  FakePurchases& fake = static_cast<FakePurchases&>(*platform.purchases);
  fake.purchase("gems_1");
  const PurchaseReply r = fake.answer(PurchaseOutcome::purchased);
  // Sends the answer a second time, as a store may do. Delivery does not filter repeats, but the
  // open list holds a transaction once, so a single finish() clears it.
  fake.send(r);
  frame(fake);
  EXPECT_EQ(got.size(), 2u) << "both answers are delivered";
  EXPECT_EQ(fake.unfinished().size(), 1u);
  fake.finish(r.transactionId);
  EXPECT_TRUE(fake.unfinished().empty());
}
