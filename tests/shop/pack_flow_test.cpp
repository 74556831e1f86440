// Packs through the store: a purchased answer grants its pack once and is finished only
// once the grant and its transaction id are saved together; cancelled and failed answers
// grant and book nothing; purchases left open at a start are granted then.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "harness/game_harness.h"
#include "harness/saved_entries.h"
#include "presentation/toasts.h"
#include "shop/packs/buy_pack.h"
#include "shop/packs/purchase_thanks.h"
#include "state/controller.h"

namespace {

using rt::PurchaseOutcome;

// A data folder that outlives the games played on it.
struct DataFolder {
  DataFolder()
      : path((std::filesystem::temp_directory_path() / ("packs_" + std::to_string(getpid()))).string()) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~DataFolder() { std::filesystem::remove_all(path); }
  GameHarness::Options options() const {
    GameHarness::Options o;
    o.dataDir = path;
    return o;
  }
  std::string path;
};

bool called(GameHarness& g, const std::string& call) {
  const auto& calls = g.telemetry().calls;
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class PackFlow : public ::testing::Test {
 protected:
  PackFlow() { g.bootToPlay(); }
  // The pack bought and answered; the grant runs in the next frame's reply phase.
  rt::PurchaseReply buy(PackId id, PurchaseOutcome outcome, const std::string& tx = "") {
    buyPack(id);
    return g.answerPurchase(outcome, tx);
  }
  bool finished(const std::string& tx) {
    const auto& f = g.purchases().finished;
    return std::find(f.begin(), f.end(), tx) != f.end();
  }
  GameHarness g;
};

struct GemPackCase {
  const char* name;
  PackId pack;
  double gems, euros;
};
void PrintTo(const GemPackCase& k, std::ostream* os) { *os << k.name; }

class GemPackBought : public PackFlow, public ::testing::WithParamInterface<GemPackCase> {};

TEST_P(GemPackBought, GrantsItsGemsOnceAndSavesThemWithTheIdBeforeFinishing) {
  const GemPackCase& k = GetParam();
  Controller& c = Co();
  const double gems = c.Diamonds, gained = c.TotalGemsGained;
  const rt::PurchaseReply r = buy(k.pack, PurchaseOutcome::purchased);
  EXPECT_EQ(c.Diamonds, gems + k.gems);
  EXPECT_EQ(c.TotalGemsGained, gained + k.gems);
  EXPECT_EQ(c.TotalEURSpend, k.euros);
  EXPECT_EQ(c.TotalIAPsBought[size_t(k.pack)], 1);
  EXPECT_TRUE(finished(r.transactionId));
  EXPECT_TRUE(g.purchases().open.empty());
  EXPECT_EQ(g.world().count<PurchaseThanks>(), 1);
  EXPECT_TRUE(called(g, "app|Bought IAP"));

  const std::string file = g.saveFileText();
  EXPECT_EQ(savedNumber(file, "Diamonds"), gems + k.gems);
  EXPECT_EQ(savedNumber(file, "TotalEURSpend"), c.TotalEURSpend);
  EXPECT_EQ(savedText(file, "GrantedPurchases"), r.transactionId);

  g.purchases().send(r);  // the store sends the same answer again
  g.step();
  EXPECT_EQ(c.Diamonds, gems + k.gems);
  EXPECT_EQ(c.TotalEURSpend, k.euros);
  EXPECT_EQ(savedNumber(g.saveFileText(), "TotalEURSpend"), k.euros);
}

INSTANTIATE_TEST_SUITE_P(Packs, GemPackBought,
                         ::testing::Values(GemPackCase{"GemPack1", PackId::GemPack1, 300, 3},
                                           GemPackCase{"GemPack2", PackId::GemPack2, 850, 7},
                                           GemPackCase{"GemPack3", PackId::GemPack3, 2200, 15},
                                           GemPackCase{"GemPack4", PackId::GemPack4, 4500, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackFlow, CancelledAndFailedAnswersGrantAndBookNothing) {
  struct Case {
    PurchaseOutcome outcome;
    bool message;
  };
  for (const Case& k : {Case{PurchaseOutcome::cancelled, false}, Case{PurchaseOutcome::failed, true}}) {
    SCOPED_TRACE(k.message ? "failed" : "cancelled");
    const std::string before = g.saveFileText();
    const double gems = Co().Diamonds;
    const size_t calls = g.telemetry().calls.size();
    buy(PackId::GemPack4, k.outcome);
    EXPECT_EQ(Co().Diamonds, gems);
    EXPECT_EQ(Co().TotalEURSpend, 0);
    EXPECT_EQ(Co().TotalIAPsBought[4], 0);
    EXPECT_EQ(g.world().count<PurchaseThanks>(), 0);
    EXPECT_EQ(g.world().count<PurchaseFailedUI>(), k.message ? 1 : 0);
    EXPECT_EQ(g.telemetry().calls.size(), calls);  // no "Bought IAP", no "GOTYA"
    EXPECT_TRUE(g.purchases().finished.empty());
    EXPECT_EQ(g.saveFileText(), before);
  }
}

// A store that sells a product the game has no pack for, or gives an id the save cannot
// hold, is neither granted nor told the purchase is kept: it comes back, or is refunded.
TEST_F(PackFlow, APurchaseTheGameCannotKeepStaysOpen) {
  struct Case {
    const char* name;
    rt::PurchaseReply reply;
  };
  const Case cases[] = {
      {"unknown product", {PurchaseOutcome::purchased, "gems_pack_9", "tx-1"}},
      {"id with a line break", {PurchaseOutcome::purchased, "gems_pack_1", "tx-2\nDiamonds=99999"}},
      {"id with a blank", {PurchaseOutcome::purchased, "gems_pack_1", "tx 3"}},
      {"no id", {PurchaseOutcome::purchased, "gems_pack_1", ""}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    g.purchases().send(k.reply);
    g.step();
    EXPECT_EQ(Co().Diamonds, 500);
    EXPECT_EQ(Co().TotalEURSpend, 0);
    EXPECT_TRUE(g.purchases().finished.empty());
  }
  EXPECT_EQ(Co().GrantedPurchases, "");
}

// An IniFileStore that notes, at every text it hands to the writer, the grant's parts it holds.
class HandOverLog : public rt::IniFileStore {
 public:
  explicit HandOverLog(std::unique_ptr<rt::IniFileStore> inner) : inner_(std::move(inner)) {}
  struct Text {
    double gems, spend;
    std::string ids;
  };
  std::vector<Text> texts;

  void open(const std::string& name) override { inner_->open(name); }
  double readNumber(const std::string& s, const std::string& k, double f) override {
    return inner_->readNumber(s, k, f);
  }
  std::string readText(const std::string& s, const std::string& k, const std::string& f) override {
    return inner_->readText(s, k, f);
  }
  void writeNumber(const std::string& s, const std::string& k, double v) override {
    inner_->writeNumber(s, k, v);
  }
  void writeText(const std::string& s, const std::string& k, const std::string& v) override {
    inner_->writeText(s, k, v);
  }
  bool close() override {
    if (inner_->isOpen())
      texts.push_back({inner_->readNumber("EX1", "Diamonds", -1),
                       inner_->readNumber("EX1", "TotalEURSpend", -1),
                       inner_->readText("EX1", "GrantedPurchases", "")});
    return inner_->close();
  }
  bool isOpen() const override { return inner_->isOpen(); }
  void flush() override { inner_->flush(); }
  bool takeFailure() override { return inner_->takeFailure(); }

 private:
  std::unique_ptr<rt::IniFileStore> inner_;
};

TEST(PackSave, EveryFileHandedOverHoldsTheGrantAndItsIdTogether) {
  GameHarness g;
  auto log = std::make_unique<HandOverLog>(std::move(g.platform().ini));
  HandOverLog& texts = *log;
  g.platform().ini = std::move(log);
  g.bootToPlay();
  texts.texts.clear();
  buyPack(PackId::GemPack2);
  const rt::PurchaseReply r = g.answerPurchase(PurchaseOutcome::purchased, "tx-together");
  ASSERT_FALSE(texts.texts.empty());
  for (const HandOverLog::Text& t : texts.texts) {
    const bool granted = t.gems == 1350, booked = t.spend == 7, kept = t.ids == r.transactionId;
    EXPECT_TRUE(granted == kept && booked == kept) << t.gems << " " << t.spend << " '" << t.ids << "'";
  }
  EXPECT_EQ(texts.texts.back().ids, r.transactionId);
}

// The save file cannot be written while the grant is saved: the store is not told, so the
// purchase comes back at the next start, where the grant, saved by then, is only finished.
TEST(PackSave, AGrantWhoseSaveFailedIsFinishedOnlyOnceItIsOnTheDisk) {
  namespace fs = std::filesystem;
  const DataFolder folder;
  std::vector<rt::PurchaseReply> open;
  {
    GameHarness first(folder.options());
    first.bootToPlay();
    const fs::path file = first.saveFilePath();
    first.saveFileText();  // every write so far is on the disk
    fs::remove(file);
    fs::create_directories(file / "blocked");  // a rename over it fails
    buyPack(PackId::GemPack1);
    first.answerPurchase(PurchaseOutcome::purchased, "tx-late");
    EXPECT_EQ(Co().Diamonds, 800);
    EXPECT_TRUE(first.purchases().finished.empty());
    fs::remove_all(file);
    first.step(Controller::autoSaveFrames);  // the next check writes everything again
    EXPECT_EQ(savedNumber(first.saveFileText(), "Diamonds"), 800);
    open = first.purchases().open;
  }
  GameHarness next(folder.options());
  next.purchases().open = open;
  next.bootToPlay();
  EXPECT_EQ(Co().Diamonds, 800);
  EXPECT_EQ(Co().TotalEURSpend, 3);
  EXPECT_EQ(next.purchases().finished, std::vector<std::string>{"tx-late"});
}

TEST(PackStart, APurchaseOpenAtTheNextStartIsGrantedOnceAndFinished) {
  const DataFolder folder;
  GameHarness(folder.options()).bootToPlay();
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    GameHarness g(folder.options());
    g.purchases().open = {
        {PurchaseOutcome::purchased, "gems_pack_3", "tx-closed"}};  // the store still holds it
    g.bootToPlay();
    EXPECT_EQ(Co().Diamonds, 2700);
    EXPECT_EQ(Co().TotalEURSpend, 15);
    EXPECT_EQ(g.purchases().finished, std::vector<std::string>{"tx-closed"});
    EXPECT_EQ(g.world().count<PurchaseThanks>(), run == 0 ? 1 : 0);
    EXPECT_EQ(savedNumber(g.saveFileText(), "TotalEURSpend"), 15);
  }
}

// A store may hand an old purchase over again at any time, however many came since: the
// first of 300 grants, answered again in play and handed over at the next start, pays once.
TEST(PackStart, AnIdGrantedLongAgoNeverPaysAgain) {
  const DataFolder folder;
  rt::PurchaseReply first;
  double gems = 0;
  {
    GameHarness g(folder.options());
    g.bootToPlay();
    for (int i = 0; i < 300; ++i) {
      buyPack(PackId::GemPack1);
      const rt::PurchaseReply r = g.answerPurchase(PurchaseOutcome::purchased, "tx-" + std::to_string(i));
      if (i == 0) first = r;
    }
    gems = Co().Diamonds;
    ASSERT_EQ(gems, 500 + 300 * 300);
    g.purchases().send(first);
    g.step();
    EXPECT_EQ(Co().Diamonds, gems);
    EXPECT_EQ(Co().TotalIAPsBought[1], 300);
    g.saveFileText();
  }
  GameHarness next(folder.options());
  next.purchases().open = {first};
  next.bootToPlay();
  EXPECT_EQ(Co().Diamonds, gems);
  EXPECT_EQ(Co().TotalEURSpend, 300 * 3);
  EXPECT_EQ(next.purchases().finished, std::vector<std::string>{first.transactionId});
}

// A save of today's form, the newest 200 ids, loads as it always did.
TEST(PackStart, ASaveWithTheNewest200IdsLoadsAsBefore) {
  const DataFolder folder;
  std::string ids;
  for (int i = 100; i < 300; ++i) ids += (ids.empty() ? "tx-" : " tx-") + std::to_string(i);
  {
    GameHarness first(folder.options());
    first.bootToPlay();
    Co().GrantedPurchases = ids;
    Co().Saving();
    first.saveFileText();
  }
  GameHarness g(folder.options());
  g.purchases().open = {{PurchaseOutcome::purchased, "gems_pack_1", "tx-100"},
                        {PurchaseOutcome::purchased, "gems_pack_1", "tx-299"},
                        {PurchaseOutcome::purchased, "gems_pack_1", "tx-300"}};
  g.bootToPlay();
  EXPECT_EQ(Co().Diamonds, 800);  // tx-300 only
  EXPECT_EQ(Co().GrantedPurchases, ids + " tx-300");
}

// Ids read from a damaged save: the plain ones still match, the rest is dropped.
TEST(PackStart, DamagedSavedIdsLoadSafely) {
  const DataFolder folder;
  {
    GameHarness first(folder.options());
    first.bootToPlay();
    Co().GrantedPurchases = "tx-old \x01\x7f b@d;[x]  tx-older";
    Co().Saving();
    first.saveFileText();
  }
  GameHarness g(folder.options());
  g.purchases().open = {{PurchaseOutcome::purchased, "gems_pack_1", "tx-old"},
                        {PurchaseOutcome::purchased, "gems_pack_1", "tx-new"}};
  g.bootToPlay();
  EXPECT_EQ(Co().Diamonds, 800);  // tx-new only
  EXPECT_EQ(Co().GrantedPurchases, "tx-old tx-older tx-new");
  EXPECT_EQ(g.purchases().finished, (std::vector<std::string>{"tx-old", "tx-new"}));
}

}  // namespace
