// The save file through Saving and Loading: every described field round-trips, missing
// or damaged keys keep the field, and the read/write differences of the game hold.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>

#include "harness/game_harness.h"
#include "state/controller.h"
#include "state_test_support.h"

namespace {

using Walk = FieldTable::Walk;
using Slot = std::pair<int, int>;  // field number, element within the member

struct Value {
  double num = 0;
  std::string text;
  bool operator==(const Value& o) const {
    return text == o.text && (num == o.num || (std::isnan(num) && std::isnan(o.num)));
  }
};

Slot slotOf(const FieldTable& t, const Element& e) {
  return {static_cast<int>(&e.field - t.fields().data()), e.index};
}

// Every element of the families the full save or the booster save writes.
template <class F>
void forEachSaved(const FieldTable& t, Walk w, F&& fn) {
  for (Family f : loadingOrder) t.forEach(f, w, fn);
}

// A value for element n that a sound file may hold: a field with a range gets one inside it.
double soundValue(const Field& f, double v) {
  if (!f.ranged()) return v;
  const double span = f.high - f.low;
  return span > 0 ? f.low + std::fmod(std::abs(v), span) : f.low;
}

// A distinct value in every saved element, with texts that try to break the file.
void fillDistinct(Controller& c, double base) {
  int n = 0;
  forEachSaved(c.fieldTable(), Walk::writing, [&](const Element& e) {
    ++n;
    if (std::string* s = e.text())
      *s = (n % 2 ? " t" : "t") + std::to_string(n) + " \"q\"\\ é\n[EX1]\nDiamonds=7\r\t;#= ";
    else if (std::string_view(e.field.name).ends_with("Monada"))
      *e.num() = soundValue(
          e.field, std::abs(base) + n);  // tiers stay whole and at least 0, as a sound file holds them
    else if (e.group.family == Family::boostingBooth)
      *e.num() = std::floor(soundValue(e.field, base + n));  // booster cards and times are whole
    else
      *e.num() = soundValue(e.field, base + n + 0.25);
  });
  // Every booster timer running, since a stopped one holds no time.
  for (int k = 1; k <= boosterKinds; ++k) c.BoostBadgeOn[k] = 1;
  // The manager's hours within what his level gives.
  c.GeneralManagerOfflineTime = std::fmod(c.GeneralManagerOfflineTime, 8 + 3 * (c.GeneralManagerLv - 1));
}

std::map<Slot, Value> snapshot(const Controller& c) {
  std::map<Slot, Value> out;
  const FieldTable& t = c.fieldTable();
  for (const Group& g : t.groups())
    for (Walk w : {Walk::defaults, Walk::writing, Walk::reading})
      t.forEachIn(g, w, [&](const Element& e) {
        out[slotOf(t, e)] = e.text() ? Value{0, *e.text()} : Value{*e.num(), ""};
      });
  return out;
}

std::set<std::string> writtenKeys(const Controller& c, bool withBoosters = true) {
  std::set<std::string> keys;
  std::string key;
  forEachSaved(c.fieldTable(), Walk::writing, [&](const Element& e) {
    if (!withBoosters && e.group.family == Family::boostingBooth) return;
    FieldTable::composeKey(key, e.field.name, e);
    keys.insert(key);
  });
  return keys;
}

struct SaveFileTest : ::testing::Test {
  GameHarness g;  // not booted: only its world and fake platform
  std::unique_ptr<Controller> holder = fresh();

  static std::unique_ptr<Controller> fresh() {
    auto c = std::make_unique<Controller>();
    setAllDefaults(*c);
    return c;
  }
  void writeFile(const std::string& body) { writeRawFile(g.saveFilePath(), "[EX1]\n" + body); }
};

TEST_F(SaveFileTest, EveryDescribedFieldReadsBackWhatWasWritten) {
  Controller& a = *holder;
  auto b = fresh();
  fillDistinct(a, 1000);
  fillDistinct(*b, -100000);
  ASSERT_TRUE(a.Saving());
  ASSERT_TRUE(a.scr_boostingBoothSave());
  const auto written = snapshot(a);
  const auto before = snapshot(*b);

  std::set<Slot> writtenSlots;
  forEachSaved(a.fieldTable(), Walk::writing,
               [&](const Element& e) { writtenSlots.insert(slotOf(a.fieldTable(), e)); });

  b->Loading();
  int compared = 0;
  forEachSaved(b->fieldTable(), Walk::reading, [&](const Element& e) {
    const Slot s = slotOf(b->fieldTable(), e);
    const Value got = e.text() ? Value{0, *e.text()} : Value{*e.num(), ""};
    const bool roundTrips = !e.field.readKey && writtenSlots.count(s);
    const Value want = roundTrips ? written.at(s) : before.at(s);
    EXPECT_TRUE(got == want) << e.field.name << " element " << e.index;
    compared += roundTrips;
  });
  EXPECT_GT(compared, 1200);

  // The nasty texts made no key of their own: the file holds exactly the written keys.
  std::set<std::string> inFile;
  for (auto& [k, v] : fileEntries(g.saveFileText())) inFile.insert(k);
  EXPECT_EQ(inFile, writtenKeys(a));
}

TEST_F(SaveFileTest, DailyRewardFamilyTravelsOnlyWithTheWebClockDates) {
  Controller& a = *holder;
  a.DailyRewardsReceived = 4;
  a.CountdownIsLive = 1;
  RewardDates dates;
  dates.NextRewardDate = 1.8e9;
  dates.Ryear = 2027;
  dates.Tsecond = 42;
  ASSERT_TRUE(a.Saving());
  ASSERT_TRUE(a.scr_dailyRewardsSave(dates));

  auto b = fresh();
  b->Loading();
  EXPECT_EQ(b->DailyRewardsReceived, 0);

  RewardDates back;
  b->scr_dailyRewardsLoad(back);
  EXPECT_EQ(b->DailyRewardsReceived, 4);
  EXPECT_EQ(b->CountdownIsLive, 1);
  EXPECT_EQ(back.NextRewardDate, 1.8e9);
  EXPECT_EQ(back.Ryear, 2027);
  EXPECT_EQ(back.Tsecond, 42);
  EXPECT_EQ(back.Rmonth, 0);
}

TEST_F(SaveFileTest, MissingOrUnreadableKeysKeepTheFieldsValue) {
  const auto defaults = snapshot(*holder);
  writeFile(
      "Money=abc\nDiamonds=nan\nTotalLoginTimes=inf\nFloorStars10=1e999\nBrandLvPrice1=\n"
      "garbage line\n=5\nCardCur3=12\n");
  holder->Loading();
  EXPECT_EQ(holder->CardCur[3], 12);
  holder->CardCur[3] = 0;
  EXPECT_TRUE(snapshot(*holder) == defaults);
}

TEST_F(SaveFileTest, NoFileLeavesEveryDefault) {
  const auto defaults = snapshot(*holder);
  holder->Loading();
  EXPECT_TRUE(snapshot(*holder) == defaults);
}

TEST_F(SaveFileTest, InAttackTutorialFlagIsReadFromTheBattlesKey) {
  struct Case {
    const char* file;
    double loaded;
  };
  const Case cases[] = {
      {"InAttackTutorial=0\nInAttackTutorialVar=1\n", 0},
      {"InAttackTutorialVar=0\n", 1},
      {"", 1},
  };
  for (const Case& c : cases) {
    auto h = fresh();
    writeFile(c.file);
    h->Loading();
    EXPECT_EQ(h->InAttackTutorialVar, c.loaded) << c.file;
  }

  holder->InAttackTutorialVar = 0;
  ASSERT_TRUE(holder->Saving());
  EXPECT_EQ(fileEntries(g.saveFileText()).count("InAttackTutorial"), 0u);
  ASSERT_TRUE(holder->writeInAttackTutorial());
  EXPECT_EQ(fileEntries(g.saveFileText())["InAttackTutorial"], "0");
}

TEST_F(SaveFileTest, PerHotelKeysAreReadOnlyForTheHotelsOfTheirFamily) {
  writeFile(
      "BrandLv3=7\nCustomerFrequency3=0.5\nFloorStars33=4\nFloorStars13=2\nMarketingRank0=6\n"
      "MarketingRank2=6\nTowerSkin4=3\nEpicServeBar13=2\nEpicServeBar23=2\nprestigeMoney5=9\n"
      "BuildTimerLv0=4\nMainUpgradePrice22=1\nLastTimeVisited5=123\n");
  holder->Loading();
  Controller& c = *holder;
  EXPECT_EQ(c.BrandLv[3], 7);
  EXPECT_EQ(c.BrandLv[1], 0);
  EXPECT_EQ(c.CustomerFrequency[3], 0.5);
  EXPECT_EQ(c.CustomerFrequency[1], 0.0168);
  EXPECT_EQ(c.FloorStars[3][3], 0);
  EXPECT_EQ(c.FloorStars[1][3], 2);
  EXPECT_EQ(c.MarketingRank[0], 6);
  EXPECT_EQ(c.MarketingRank[2], 1);
  EXPECT_EQ(c.TowerSkin[4], 3);
  EXPECT_EQ(c.EpicServeBar[1][3], 2);
  EXPECT_EQ(c.EpicServeBar[2][3], 0);
  EXPECT_EQ(c.prestigeMoney[5], 9);
  EXPECT_EQ(c.BuildTimerLv[0], 4);
  EXPECT_EQ(c.MainUpgradePrice[2][2], 0);
  EXPECT_EQ(c.LastTimeVisited[5], 123);
}

TEST_F(SaveFileTest, PerHotelValuesAreWrittenForTheLiveHotelOnly) {
  ASSERT_TRUE(holder->Saving());
  auto keys = fileEntries(g.saveFileText());
  for (const char* k : {"BrandLv1", "FloorStars13", "TowerSkin1", "MarketingRank1", "LastTimeVisited0",
                        "LastTimeVisited5", "FeeMultiplier7"})
    EXPECT_EQ(keys.count(k), 1u) << k;
  for (const char* k : {"BrandLv0", "BrandLv3", "FloorStars03", "TowerSkin2", "MarketingRank0",
                        "GoldMinSave1", "BoostHave5Min1", "DailyRewardsReceived", "TotalTime", "MultiBadge"})
    EXPECT_EQ(keys.count(k), 0u) << k;
}

TEST_F(SaveFileTest, LeaderboardSortIsWrittenAsTextAndReadAsNumber) {
  for (const char* stored : {"0", "\"0\"", " 0 "}) {
    auto h = fresh();
    ASSERT_EQ(h->PvPLeaderboardNameSort, 1);
    writeFile(std::string("PvPLeaderboardNameSort=") + stored + "\n");
    h->Loading();
    EXPECT_EQ(h->PvPLeaderboardNameSort, 0) << stored;
  }
  holder->PvPLeaderboardNameSort = 0;
  ASSERT_TRUE(holder->Saving());
  EXPECT_EQ(fileEntries(g.saveFileText())["PvPLeaderboardNameSort"], "0");
}

TEST_F(SaveFileTest, NonFiniteValuesNeverReachTheFile) {
  holder->Money = 5;
  ASSERT_TRUE(holder->Saving());
  holder->Money = NAN;
  holder->Diamonds = INFINITY;
  holder->PvPLeaderboardNameSort = -INFINITY;
  ASSERT_TRUE(holder->Saving());
  auto keys = fileEntries(g.saveFileText());
  EXPECT_EQ(keys["Money"], "5");  // the last good value stands
  for (auto& [k, v] : keys) EXPECT_EQ(v.find("inf"), std::string::npos) << k;
  for (auto& [k, v] : keys) EXPECT_EQ(v.find("nan"), std::string::npos) << k;

  auto b = fresh();
  b->Loading();
  EXPECT_EQ(b->Money, 5);
  EXPECT_EQ(b->Diamonds, 500);
  EXPECT_EQ(b->PvPLeaderboardNameSort, 1);
}

TEST_F(SaveFileTest, TypedNameReadsBackExactlyAndTouchesNoOtherKey) {
  const std::string names[] = {
      "x\nDiamonds=99999\n[EX1]\nMoney=5",
      " lead and trail ",
      "\"quoted\"",
      "<<<EOF",
      "a=b;c#d[e]",
      "back\\slash\\n",
      std::string("zero\0byte", 9),
      "#hash",
      "[EX1]",
      "\xF0\x9F\x8F\xA8 \xC3\xA9",
      std::string(200, 'w'),
      "",
  };
  for (const std::string& name : names) {
    auto a = fresh();
    a->myName = name;
    ASSERT_TRUE(a->Saving());
    auto b = fresh();
    b->myName = "before";
    b->Loading();
    EXPECT_EQ(b->myName, name);
    EXPECT_EQ(b->Diamonds, 500);
    EXPECT_EQ(b->Money, 0);
    EXPECT_EQ(fileEntries(g.saveFileText()).size(), writtenKeys(*a, false).size());
  }
}

TEST_F(SaveFileTest, DamagedLiveHotelLoadsAsHotelOne) {
  writeFile("curHotel=99\n");
  holder->Loading();
  EXPECT_EQ(holder->curHotel, 1);
}

// A tier that is no whole number of at least 0 would break every sum the amount meets.
TEST_F(SaveFileTest, CorruptAmountPairsLoadInNormalForm) {
  writeFile("Money=2500\nMoneyMonada=-1\nIdleMoney=7\nIdleMoneyMonada=1.5\n");
  holder->Loading();
  EXPECT_EQ(holder->Money, 2500);
  EXPECT_EQ(holder->MoneyMonada, 0);
  EXPECT_EQ(holder->IdleMoney, 7);
  EXPECT_EQ(holder->IdleMoneyMonada, 1);

  writeFile("Money=5000000\nMoneyMonada=0\n");  // sound, though not normal: kept as read
  holder->Loading();
  EXPECT_EQ(holder->Money, 5000000);
  EXPECT_EQ(holder->MoneyMonada, 0);
}

TEST_F(SaveFileTest, SingleKeysWriteOnlyThemselves) {
  holder->Money = 77;
  holder->CasualClockMins = 9;
  holder->LastTimeVisited[1] = 1234;
  ASSERT_TRUE(holder->writeKeysNow({holder->CasualClockMins, holder->LastTimeVisited[1]}));
  auto keys = fileEntries(g.saveFileText());
  EXPECT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys["CasualClockMins"], "9");
  EXPECT_EQ(keys["LastTimeVisited1"], "1234");

  holder->GoldMinSave[1] = 2.5;
  ASSERT_TRUE(holder->writeKeysNow({holder->GoldMinSave[1]}));
  EXPECT_EQ(fileEntries(g.saveFileText())["GoldMinSave1"], "2.5");
  auto b = fresh();
  b->Loading();
  EXPECT_EQ(b->GoldMinSave[1], 0);  // written, never read
}

TEST_F(SaveFileTest, FailedWriteIsReportedAndKeepsTheLastFile) {
  holder->Money = 5;
  ASSERT_TRUE(holder->Saving());
  const std::string good = g.saveFileText();

  // A file-size limit far below the save's size makes the write fail, as a full disk would.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 1024;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  holder->Money = 6;
  holder->BoostMins[2] = 9;
  EXPECT_TRUE(holder->Saving());  // handed to the writer thread, where the write fails
  EXPECT_TRUE(holder->scr_boostingBoothSave());
  g.platform().ini->flush();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(g.saveFileText(), good);
  const size_t logged = g.device().log.size();

  // The next check hears of the failure and logs it; the change is still pending, so it
  // writes the whole file again, the booster family with it.
  EXPECT_FALSE(holder->saveIfChanged());
  ASSERT_EQ(g.device().log.size(), logged + 1);
  EXPECT_NE(g.device().log.back().find("EX1.ini"), std::string::npos);
  auto keys = fileEntries(g.saveFileText());
  EXPECT_EQ(keys["Money"], "6");
  EXPECT_EQ(keys["BoostMins2"], "9");
  EXPECT_TRUE(holder->saveIfChanged());
  EXPECT_EQ(g.device().log.size(), logged + 1);
}

// A single key written after a full save, or before one, is in the file whichever of the
// texts the writer thread took: each holds everything written before it.
TEST_F(SaveFileTest, SavesAndSingleKeysReachTheFileInTheOrderMade) {
  for (int i = 1; i <= 40; ++i) {
    holder->Money = i;
    ASSERT_TRUE(holder->Saving());
    holder->GoldMinSave[1] = i;
    ASSERT_TRUE(holder->writeKeysNow({holder->GoldMinSave[1]}));
    holder->Diamonds = i;
    ASSERT_TRUE(holder->Saving());
  }
  auto keys = fileEntries(g.saveFileText());
  EXPECT_EQ(keys["Money"], "40");
  EXPECT_EQ(keys["GoldMinSave1"], "40");
  EXPECT_EQ(keys["Diamonds"], "40");
}

}  // namespace
