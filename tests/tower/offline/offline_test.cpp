// Offline earnings: the away detector at the start of play and between its polls, the
// report and its capped pay, collect, the boosts, the hand-out of the time away to the
// countdowns, and clocks that jump.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "growth/building/building_draw.h"
#include "presentation/art_suk.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/view.h"
#include "shop/adverts/ad_button_parent.h"
#include "shop/adverts/idle_ad_button.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "state/amount_text.h"
#include "state/state_test_support.h"
#include "state/tiered_amount.h"
#include "state/time_away.h"
#include "tower/offline/idle_manager.h"
#include "tower/offline/income_boost_tem.h"
#include "tower/tower_game.h"

namespace fs = std::filesystem;

namespace {

constexpr double hours5 = 5 * 3600;
constexpr double closeX = 650, closeY = 205;
constexpr double panelInnerLeft = 70;  // the report's frame ends left of this

IdleManager* report(GameHarness& g) { return g.world().first<IdleManager>(); }

// Steps until a report has opened and its buttons stand (17 frames in); false if none came.
bool stepToOpenReport(GameHarness& g, int maxFrames = 400) {
  for (int i = 0; i < maxFrames && !report(g); ++i) g.step();
  if (!report(g)) return false;
  g.step(20);
  return report(g) != nullptr;
}

// The pay of s seconds at the income of the running play screen: gold per minute x minutes.
double expectedPay(GameHarness& g, double s) {
  const playControll* pc = g.world().first<playControll>();
  return pc->GoldMin * s / 60;
}

// A tiered amount as one number: tier t >= 1 counts in 10^(3t+3).
double plainAmount(double value, double tier) {
  return tier == 0 ? value : value * std::pow(10, 3 * tier + 3);
}

// A device game on its own data folder: it saves with its last visit at the start time,
// is closed, and is opened again with the clock moved on, so the absence is seen at the
// start of play.
class OfflineAtStart : public ::testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    dir =
        (fs::temp_directory_path() / ("offline_test_" + std::to_string(getpid()) + "_" + std::to_string(n++)))
            .string();
    freshSave();
  }
  void TearDown() override {
    game.reset();
    fs::remove_all(dir);
  }
  void freshSave() {
    game.reset();
    fs::remove_all(dir);
    fs::create_directories(dir);
    open(0);
    Co().CompletedFirstTutorial = 1;  // the first-play tutorial would take the screen
    Co().Saving();
  }
  // The game opened again, secondsAway after the start time, on a device whose wall clock
  // is zone seconds ahead of UTC.
  GameHarness& open(double secondsAway, double zone = 0) {
    game.reset();
    GameHarness::Options o;
    o.dataDir = dir;
    game = std::make_unique<GameHarness>(o);
    game->advanceClock(secondsAway);
    game->clock().setZoneOffset(zone);
    game->bootToPlay();
    return *game;
  }
  std::map<std::string, std::string> savedKeys() { return fileEntries(game->saveFileText()); }
  std::string dir;
  std::unique_ptr<GameHarness> game;
};

}  // namespace

TEST_F(OfflineAtStart, FiveHoursAwayPayTwoHoursOnceAndCollectSavesThem) {
  GameHarness& g = open(hours5);
  ASSERT_TRUE(stepToOpenReport(g));
  EXPECT_EQ(g.world().count<IdleManager>(), 1);
  IdleManager& r = *report(g);
  EXPECT_EQ(r.TotalSecsGoneTimers, hours5);
  EXPECT_EQ(r.TotalSecsGone, 7200);
  const double pay = expectedPay(g, 7200);
  ASSERT_GT(pay, 0);
  EXPECT_DOUBLE_EQ(r.myPrice, pay);
  EXPECT_EQ(r.myPriceMonada, 0);
  EXPECT_DOUBLE_EQ(Co().IdleMoney, pay);
  EXPECT_EQ(g.world().first<Vegas>()->State, Focus::Busy);

  g.step();
  EXPECT_TRUE(g.drewText(tieredText(pay, 0)));
  EXPECT_TRUE(g.drewText("5h "));
  EXPECT_TRUE(g.drewText("2h "));
  EXPECT_TRUE(g.drewText("You have been away for 5h  but your \nhotel can only stay open for 2h "));
  bool fullBar = false;
  for (auto& s : g.canvas().sprites) fullBar |= s.spr == spr_idleGreenBar && s.xs == IdleManager::barWidth;
  EXPECT_TRUE(fullBar);
  // The stamp was written by itself when the absence was seen.
  EXPECT_EQ(savedText(g.saveFileText(), "LastTimeVisited1"), realText(g.clock().now()));

  const double before = Co().Money;
  g.tap(closeX, closeY);
  EXPECT_EQ(report(g), nullptr);
  EXPECT_DOUBLE_EQ(Co().Money, before + pay);
  EXPECT_EQ(Co().IdleMoney, 0);
  EXPECT_EQ(savedText(g.saveFileText(), "IdleMoney"), "0");
  // The dispatcher hands the main screen back; no second report follows.
  g.step(60);
  EXPECT_EQ(g.world().first<Vegas>()->State, Focus::Wait);
  g.step(400);
  EXPECT_EQ(report(g), nullptr);
}

TEST_F(OfflineAtStart, EarningsLeftOnTheReportSurviveAClosedGame) {
  ASSERT_TRUE(stepToOpenReport(open(hours5)));
  const double pay = report(*game)->myPrice;
  GameHarness& g = open(hours5 + 10);  // ten seconds later: no new absence
  g.step(30);
  EXPECT_EQ(report(g), nullptr);
  EXPECT_DOUBLE_EQ(Co().IdleMoney, pay);
}

// Absences at the start of play, with clocks that went back or jumped a few centuries.
TEST_F(OfflineAtStart, OnlyAbsencesOfThirtySecondsOrMoreOpenAReport) {
  struct Case {
    double away;
    bool opens;
    double paidSeconds;
  };
  const Case cases[] = {{29, false, 0}, {30, true, 30}, {-86400, false, 0}, {1e10, true, 7200}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.away);
    freshSave();
    GameHarness& g = open(k.away);
    ASSERT_EQ(stepToOpenReport(g, 60), k.opens);
    if (!k.opens) {
      EXPECT_EQ(Co().IdleManagerHold, 0);
      continue;
    }
    EXPECT_EQ(report(g)->TotalSecsGone, k.paidSeconds);
    EXPECT_DOUBLE_EQ(report(g)->myPrice, expectedPay(g, k.paidSeconds));
    g.step(5);  // the hand-out has run and the game goes on
    EXPECT_EQ(g.world().count<IdleManager>(), 1);
  }
}

// The clock set back a day while the game is closed, played on, and set right again, twice:
// no time passed beyond the latest time seen, so nothing is paid.
TEST_F(OfflineAtStart, AClockSetBackAndForwardAgainBetweenRunsPaysNothing) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    GameHarness& back = open(-86400);
    back.step(700);  // past the polls and an autosave
    EXPECT_EQ(report(back), nullptr);
    GameHarness& again = open(0);
    EXPECT_FALSE(stepToOpenReport(again, 60));
    EXPECT_EQ(Co().IdleMoney, 0);
    EXPECT_EQ(savedKeys()["LastTimeVisited1"], realText(GameHarness::startTime()));
  }
  // Time that passes after the latest time seen still counts.
  ASSERT_TRUE(stepToOpenReport(open(60), 60));
  EXPECT_EQ(report(*game)->TotalSecsGoneTimers, 60);
}

// A saved report that a battle held back survives a close: the next start opens it, with
// the time the game was closed added, and pays it once.
TEST_F(OfflineAtStart, AHeldReportIsSavedAndPaidOnceAfterAClose) {
  // A close shorter than 30 seconds counts nothing, as at any start.
  struct Case {
    double closed, owed;
  };
  for (const Case& k : {Case{10, 600}, Case{3600, 4200}}) {
    SCOPED_TRACE(k.closed);
    freshSave();
    game->step(30);
    Co().AttackIdleDisable = 1;  // back from a battle that took ten minutes
    game->advanceClock(600);
    game->world().restartScene();
    EXPECT_FALSE(stepToOpenReport(*game, 200));
    ASSERT_EQ(Co().IdleManagerHold, 1);
    EXPECT_EQ(savedKeys()["IdleManagerHold"], "1");
    EXPECT_EQ(savedKeys()["TotalSecsGoneHold"], "600");

    GameHarness& g = open(600 + k.closed);
    ASSERT_TRUE(stepToOpenReport(g, 60));
    EXPECT_EQ(report(g)->TotalSecsGoneTimers, k.owed);
    const double pay = expectedPay(g, k.owed);
    EXPECT_DOUBLE_EQ(Co().IdleMoney, pay);
    EXPECT_EQ(savedKeys()["IdleManagerHold"], "0");
    EXPECT_EQ(savedKeys()["TotalSecsGoneHold"], "0");

    // Closed on the report and opened again: the earnings wait, nothing is added.
    GameHarness& later = open(600 + k.closed + 10);
    later.step(60);
    EXPECT_EQ(report(later), nullptr);
    EXPECT_DOUBLE_EQ(Co().IdleMoney, pay);
  }
}

// A save from the days when the stamps held the device's wall time: read once into UTC, so
// neither the zone nor a second reading pays or loses time.
TEST_F(OfflineAtStart, AnOldSaveWithWallClockStampsIsBroughtToUtcOnce) {
  struct Case {
    double zone, away;
    bool opens;
  };
  for (const Case& k :
       {Case{7200, 10, false}, Case{-18000, 10, false}, Case{7200, 3600, true}, Case{-18000, 3600, true}}) {
    SCOPED_TRACE(testing::Message() << "zone " << k.zone << " away " << k.away);
    freshSave();
    // The file as the wall-clock stamps wrote it: no marker, every stamp zone seconds on.
    std::string old;
    for (auto& [key, value] : savedKeys()) {
      if (key == "StampsInUTC") continue;
      old += key + "=" +
             (key.rfind("LastTimeVisited", 0) == 0 ? realText(std::stod(value) + k.zone) : value) + "\n";
    }
    game.reset();
    writeRawFile(dir + "/EX1.ini", "[EX1]\n" + old);

    GameHarness& g = open(k.away, k.zone);
    ASSERT_EQ(stepToOpenReport(g, 60), k.opens);
    if (k.opens) {
      EXPECT_EQ(report(g)->TotalSecsGoneTimers, k.away);
    }
    g.step(700);  // past an autosave
    EXPECT_EQ(savedKeys()["StampsInUTC"], "1");
    EXPECT_EQ(savedKeys()["LastTimeVisited1"], realText(g.clock().now()));
    EXPECT_EQ(savedKeys()["LastTimeVisited3"], realText(GameHarness::startTime()));

    // Read again an hour later: the stamps are not moved a second time.
    ASSERT_TRUE(stepToOpenReport(open(k.away + 3600, k.zone), 60));
    EXPECT_EQ(report(*game)->TotalSecsGoneTimers, 3600);
  }
}

// A last visit stamped far back, or a held report of a far-off time: the report shows and
// hands out ten years, which ends every countdown at once, and the game goes on.
TEST_F(OfflineAtStart, AFarOffAbsenceHandsOutTenYearsAndEndsEveryCountdown) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> keys;
  };
  const Case cases[] = {
      {"farOffStamp", {{"LastTimeVisited1", "-1e18"}}},
      {"heldReportOfAFarOffTime", {{"IdleManagerHold", "1"}, {"TotalSecsGoneHold", "1e308"}}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    freshSave();
    Controller& c = Co();
    c.StarterPackOn = 1;
    c.BoostBadgeOn[3] = 1;
    c.BoostHours[3] = 2;
    c.CurrentAdMultiplier = 5;
    c.CurrentAdMultiplierHours = 3;
    c.GoldCreditCardOn = 1;
    c.SeasonPassOn = 1;
    c.FunSalesUnLocked = 1;
    c.Saving();
    c.scr_boostingBoothSave();
    std::map<std::string, std::string> keys = savedKeys();
    for (const auto& [key, value] : k.keys) keys[key] = value;
    std::string text = "[EX1]\n";
    for (const auto& [key, value] : keys) text += key + "=" + value + "\n";
    game.reset();
    writeRawFile(dir + "/EX1.ini", text);

    GameHarness& g = open(0);
    ASSERT_TRUE(stepToOpenReport(g, 60));
    g.step(5);  // past the hand-out
    EXPECT_EQ(report(g)->TotalSecsGoneTimers, timeAwayCeiling);
    EXPECT_EQ(report(g)->TotalSecsGone, 7200);
    EXPECT_EQ(Co().StarterPackOn, 2);
    EXPECT_EQ(Co().BoostBadgeOn[3], 0);
    EXPECT_EQ(Co().CurrentAdMultiplier, 1);
    EXPECT_EQ(Co().GoldCreditCardOn, 0);
    g.tap(closeX, closeY);
    g.step(600);
    EXPECT_EQ(g.world().sceneName(), "Play");
    EXPECT_EQ(report(g), nullptr);
  }
}

TEST(OfflineDuringPlay, PollsCountAbsencesOfTwoMinutesOrMoreAndIgnoreAClockSetBack) {
  struct Case {
    double away;
    bool opens;
  };
  for (const Case& k : {Case{119, false}, Case{120, true}, Case{200, true}, Case{-3600, false}}) {
    SCOPED_TRACE(k.away);
    TowerGame t;
    t.g.step(30);  // past the first poll
    t.g.advanceClock(k.away);
    ASSERT_EQ(stepToOpenReport(t.g, 200), k.opens);
    if (k.opens) {
      EXPECT_EQ(report(t.g)->TotalSecsGoneTimers, k.away);
      EXPECT_DOUBLE_EQ(Co().IdleMoney, expectedPay(t.g, k.away));
      continue;
    }
    // The stamp holds the latest time seen: it followed the clock forward, never back.
    EXPECT_EQ(Co().LastTimeVisited[1], t.g.clock().now() - std::min(k.away, 0.0));
    t.g.advanceClock(100);
    EXPECT_FALSE(stepToOpenReport(t.g, 200));
  }
}

// The absence seen on the way back from a battle, the battle's own time among it, is held
// once and reported at the start of Play after that; a return with nothing due ends the hold.
TEST(OfflineDuringPlay, TheAbsenceSeenBackFromABattleIsHeldToTheFollowingStart) {
  TowerGame t;
  t.g.step(30);
  Co().AttackIdleDisable = 1;  // as the opponent hotel leaves it
  t.start();                   // back at once: nothing due
  EXPECT_FALSE(stepToOpenReport(t.g, 60));
  EXPECT_EQ(Co().AttackIdleDisable, 0);

  Co().AttackIdleDisable = 1;
  t.g.advanceClock(600);  // the battle took ten minutes
  t.start();
  EXPECT_FALSE(stepToOpenReport(t.g, 100));
  EXPECT_EQ(Co().IdleManagerHold, 1);
  EXPECT_EQ(Co().AttackIdleDisable, 0);
  t.start();
  ASSERT_TRUE(stepToOpenReport(t.g, 5));
  EXPECT_EQ(report(t.g)->TotalSecsGoneTimers, 600);
}

// The red warning is for an absence longer than the limit only, and stands inside the panel.
struct WarningCase {
  const char* name;
  double away;
  bool warned;
};
void PrintTo(const WarningCase& k, std::ostream* os) { *os << k.name; }

class OfflineWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(OfflineWarning, ShowsOnlyPastTheLimit) {
  const WarningCase& k = GetParam();
  TowerGame t;
  t.g.step(30);
  t.g.advanceClock(k.away);
  ASSERT_TRUE(stepToOpenReport(t.g));
  const rt::RecordingCanvas::TextCall* warning = nullptr;
  for (const auto& text : t.g.canvas().texts)
    if (text.text.rfind("You have been away for ", 0) == 0) warning = &text;
  EXPECT_EQ(warning != nullptr, k.warned);
  if (warning) {
    EXPECT_GE(warning->x, panelInnerLeft);
  }
}

INSTANTIATE_TEST_SUITE_P(Report, OfflineWarning,
                         ::testing::Values(WarningCase{"OneHour", 3600, false},
                                           WarningCase{"JustTheLimit", 7200, false},
                                           WarningCase{"FiveHours", hours5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The report reads on its blue panel: every caption stands on a dark outline ring that
// its letters stand out from, and the bar lies inside the panel's frame.
namespace {

double luminance(int bgr) {
  const auto lin = [](int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(bgr & 0xFF) + 0.7152 * lin(bgr >> 8 & 0xFF) + 0.0722 * lin(bgr >> 16 & 0xFF);
}

double contrast(int a, int b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast of the caption against the passes drawn close around it, or 0 when
// fewer than four passes ring it.
double ringContrast(const rt::RecordingCanvas& frame, const rt::RecordingCanvas::TextCall& caption) {
  int ring = 0;
  double least = 1e9;
  for (const auto& t : frame.texts)
    if (t.seq < caption.seq && t.text == caption.text && std::fabs(t.x - caption.x) <= 8 &&
        std::fabs(t.y - caption.y) <= 8) {
      ++ring;
      least = std::min(least, contrast(t.colour, caption.colour));
    }
  return ring >= 4 ? least : 0;
}

}  // namespace

TEST_F(OfflineAtStart, TheReportsCaptionsAndBarReadOnItsPanel) {
  GameHarness& g = open(hours5);
  ASSERT_TRUE(stepToOpenReport(g));
  g.step();
  const rt::RecordingCanvas& frame = g.canvas();
  const std::string captions[] = {tieredText(report(g)->myPrice, report(g)->myPriceMonada), "5h ", "2h ",
                                  "You have been away for 5h  but your \nhotel can only stay open for 2h "};
  for (const std::string& caption : captions) {
    const rt::RecordingCanvas::TextCall* shown = nullptr;
    for (const auto& t : frame.texts)
      if (t.text == caption) shown = &t;
    ASSERT_NE(shown, nullptr) << caption;
    EXPECT_GE(ringContrast(frame, *shown), 4.5) << caption;
  }
  const rt::RecordingCanvas::SpriteCall* bar = nullptr;
  for (const auto& s : frame.sprites)
    if (s.spr == spr_idleGreenBar) bar = &s;
  ASSERT_NE(bar, nullptr);
  EXPECT_GE(bar->x, panelInnerLeft);
  EXPECT_LE(bar->x + bar->xs, rt::designWidth - panelInnerLeft);
}

// Set back a day and forward again, three times, while playing: no report, and the
// countdowns that an offline report would hand time to lose none.
TEST(OfflineDuringPlay, AClockSetBackAndForwardAgainPaysNothingAndMovesNoCountdown) {
  TowerGame t;
  t.start([](Controller& c) {
    c.PrestigeBuilding[1] = 1;
    c.PrestigeHours[1] = 8;
    c.PrestigeMins[1] = c.PrestigeSecs[1] = 0;
    c.CurrentAdMultiplier = 2;
    c.CurrentAdMultiplierHours = 10;
  });
  t.g.step(30);
  for (int round = 0; round < 3; ++round) {
    t.g.advanceClock(-86400);
    t.g.step(200);
    t.g.advanceClock(86400);
    EXPECT_FALSE(stepToOpenReport(t.g, 200)) << round;
  }
  EXPECT_EQ(Co().IdleMoney, 0);
  EXPECT_EQ(Co().PrestigeBuilding[1], 1);
  EXPECT_EQ(Co().PrestigeHours[1], 7);  // 8 hours less the seconds played
  EXPECT_EQ(Co().CurrentAdMultiplier, 2);
  EXPECT_EQ(Co().LastTimeVisited[1], t.g.clock().now());
}

// A report that a battle holds back keeps its time when the player is away again before it
// opens; the pay of the two together is capped once.
TEST(OfflineDuringPlay, ALaterAbsenceAddsToAHeldReportWithinTheLimit) {
  struct Case {
    double held, later, paid;
  };
  for (const Case& k : {Case{600, 900, 1500}, Case{5000, 5000, 7200}}) {
    SCOPED_TRACE(k.held);
    TowerGame t;
    t.g.step(30);
    Co().AttackIdleDisable = 1;  // back from a battle that took the held time
    t.g.advanceClock(k.held);
    t.start();
    EXPECT_FALSE(stepToOpenReport(t.g, 200));
    ASSERT_EQ(Co().IdleManagerHold, 1);
    t.g.step(30);
    t.g.advanceClock(k.later);
    ASSERT_TRUE(stepToOpenReport(t.g, 200));
    EXPECT_EQ(report(t.g)->TotalSecsGoneTimers, k.held + k.later);
    EXPECT_EQ(report(t.g)->TotalSecsGone, k.paid);
    EXPECT_DOUBLE_EQ(Co().IdleMoney, expectedPay(t.g, k.paid));
    EXPECT_EQ(Co().IdleManagerHold, 0);
    EXPECT_EQ(Co().TotalSecsGoneHold, 0);
  }
}

class OfflineReport : public ::testing::Test {
 protected:
  explicit OfflineReport(int osKind = rt::osWindows) : t(osKind) {}
  // A desktop play screen with a report for seconds away, its buttons standing.
  IdleManager& open(double seconds, const std::function<void(Controller&)>& setup = {}) {
    if (setup) setup(Co());
    t.g.step(30);
    t.g.advanceClock(seconds);
    EXPECT_TRUE(stepToOpenReport(t.g, 200));
    return *report(t.g);
  }
  TowerGame t;
};

TEST_F(OfflineReport, BoostsPayTenTimesForGemsOrThreeTimesForAVideoThenThankThePlayer) {
  struct Case {
    double x, y, gems, factor, gemsLeft;
  };
  for (const Case& k : {Case{485, 570, 120, 10, 20}, Case{235, 568, 0, 3, 0}}) {
    SCOPED_TRACE(k.factor);
    IdleManager& r = open(3600, [&](Controller& c) { c.Diamonds = k.gems; });
    const double pay = r.myPrice, payTier = r.myPriceMonada, before = Co().Money;
    t.g.tap(k.x, k.y);
    EXPECT_EQ(report(t.g), nullptr);
    EXPECT_NEAR(Co().Money, before + k.factor * pay, 1e-6 * pay);
    EXPECT_EQ(Co().Diamonds, k.gemsLeft);
    ASSERT_NE(t.g.world().first<IncomeBoostTem>(), nullptr);
    EXPECT_EQ(t.screen().State, Focus::Busy);
    t.g.step(30);
    // The landed popup says what the boost gave: the factor and the cash paid.
    EXPECT_TRUE(t.g.drewText("x" + realText(k.factor)));
    double paid = k.factor * pay, paidTier = payTier;
    tieredNormaliseUp(paid, paidTier);
    EXPECT_TRUE(t.g.drewText("+" + tieredText(paid, paidTier)));
    t.g.tap(360, 710);  // its button, 160 below the landed popup
    t.g.step(90);
    EXPECT_EQ(t.g.world().first<IncomeBoostTem>(), nullptr);
    EXPECT_EQ(t.screen().State, Focus::Wait);
  }
}

// On a phone, where the advert network is asked for videos.
class PhoneOfflineReport : public OfflineReport {
 protected:
  PhoneOfflineReport() : OfflineReport(rt::osAndroid) {}
};

TEST_F(PhoneOfflineReport, TheVideoButtonAsksForAVideoAndOneWatchedTriplesThePayAndLoadsOneNext) {
  IdleManager& r = open(3600);
  EXPECT_FALSE(t.g.video().loads.empty());  // the button asked for a video untapped
  const double pay = r.myPrice, before = Co().Money;
  const double watched = Co().TotalAdsWatched, seen = Co().TotalAdsIHaveWatched;
  t.g.video().ready = true;
  t.g.step(AdButtonParent::refreshEvery);
  t.g.tap(235, 568);
  EXPECT_EQ(t.g.video().shows, 1);
  const size_t loads = t.g.video().loads.size();
  t.g.finishAdvert();
  EXPECT_EQ(report(t.g), nullptr);
  EXPECT_NEAR(Co().Money, before + 3 * pay, 1e-6 * pay);
  EXPECT_EQ(t.g.video().loads.size(), loads + 1);
  // Counted like every other video: toward the achievement as well as in all.
  EXPECT_EQ(Co().TotalAdsWatched, watched + 1);
  EXPECT_EQ(Co().TotalAdsIHaveWatched, seen + 1);
}

// The report pays once: three times after a watched video, plainly when closed without
// one; a second watched reply afterwards pays nothing more, and nothing is left pending.
TEST_F(PhoneOfflineReport, PaysThreeTimesOnceAfterAVideoAndPlainlyWhenClosedWithoutOne) {
  struct Case {
    const char* name;
    bool video;
    double factor;
  };
  for (const Case& k : {Case{"watchedVideo", true, 3}, Case{"closedWithoutVideo", false, 1}}) {
    SCOPED_TRACE(k.name);
    IdleManager& r = open(3600);
    const double pay = r.myPrice, before = Co().Money;
    ASSERT_GT(pay, 0);
    if (k.video) {
      t.g.video().ready = true;
      t.g.tap(IdleAdButton::homeX, IdleAdButton::homeY);
      t.g.finishAdvert();
    } else {
      t.g.tap(closeX, closeY);
    }
    EXPECT_EQ(report(t.g), nullptr);
    t.g.finishAdvert();  // a watched reply for no video shown since
    t.g.step(60);
    EXPECT_NEAR(Co().Money, before + k.factor * pay, 1e-6 * pay);
    EXPECT_EQ(Co().IdleMoney, 0);
    EXPECT_EQ(savedText(t.g.saveFileText(), "IdleMoney"), "0");
    t.start();
  }
}

// Once a video is loaded the report's video button stays ready, whatever the network
// says afterwards.
TEST_F(PhoneOfflineReport, TheVideoButtonStaysReadyOnceAVideoLoaded) {
  open(3600);
  const IdleAdButton& button = *t.g.world().first<IdleAdButton>();
  EXPECT_FALSE(button.showsReady());
  t.g.video().ready = true;
  t.g.step(AdButtonParent::refreshEvery);
  EXPECT_TRUE(button.showsReady());
  t.g.video().ready = false;
  t.g.step(2 * AdButtonParent::refreshEvery);
  EXPECT_TRUE(button.showsReady());
}

TEST_F(OfflineReport, TooFewGemsOpenTheInstantShopAndKeepTheReport) {
  IdleManager& r = open(3600, [](Controller& c) { c.Diamonds = 99; });
  t.g.tap(485, 570);
  ASSERT_NE(t.g.world().first<InstantShopTem>(), nullptr);
  EXPECT_EQ(t.g.world().first<InstantShopTem>()->placeID, InstantShopPlace::idle);
  EXPECT_EQ(r.State, Focus::Busy);
  t.g.tap(485, 570);  // a busy report opens no second shop
  EXPECT_EQ(t.g.world().count<InstantShopTem>(), 1);
  // The shop's close button covers the report's: the tap closes the shop, not the report,
  // which gets its focus back 30 frames later.
  t.g.tap(closeX, closeY);
  EXPECT_EQ(t.g.world().first<InstantShopTem>(), nullptr);
  EXPECT_EQ(report(t.g), &r);
  EXPECT_EQ(Co().Diamonds, 99);
  t.g.step(29);
  EXPECT_EQ(r.State, Focus::Busy);
  t.g.step();
  EXPECT_EQ(r.State, Focus::Wait);
  EXPECT_EQ(t.screen().State, Focus::Busy);
}

// Construction gets the time capped to the limit, every other countdown the whole time.
TEST_F(OfflineReport, HandsTheTimeAwayToEachCountdownTwentyFramesAfterTheReport) {
  Controller& c = Co();
  c.PrestigeBuilding[1] = 1;
  c.PrestigeHours[1] = 8;
  c.CurrentAdMultiplier = 2;
  c.CurrentAdMultiplierHours = 10;
  c.GoldCreditCardOn = 1;
  c.GoldCreditCardDays = 3;
  c.GoldCreditCardHours = 0;
  c.GoldCreditCardMins = 0;
  t.g.step(30);
  t.g.advanceClock(hours5 + 30);
  for (int i = 0; i < 200 && !report(t.g); ++i) t.g.step();
  ASSERT_NE(report(t.g), nullptr);
  t.g.step(2);  // into the report, before its hand-out
  c.BuildingHours[1] = 5;
  c.BuildingMins[1] = c.BuildingSecs[1] = 0;
  t.g.world().create<BuildingDraw>(0, 0, 0);
  const double cardMins = c.GoldCreditCardDays * 1440 + c.GoldCreditCardHours * 60 + c.GoldCreditCardMins;
  t.g.step(20);
  EXPECT_EQ(c.PrestigeHours[1], 2);
  EXPECT_EQ(c.PrestigeMins[1], 59);
  EXPECT_EQ(c.PrestigeSecs[1], 30);
  EXPECT_EQ(c.BuildingHours[1], 3);
  EXPECT_EQ(c.CurrentAdMultiplierHours, 4);
  EXPECT_EQ(c.CurrentAdMultiplier, 2);
  EXPECT_EQ(c.GoldCreditCardDays * 1440 + c.GoldCreditCardHours * 60 + c.GoldCreditCardMins, cardMins - 300);
  // The pay used the gold per minute of when the player left, the multiplier in it.
  EXPECT_DOUBLE_EQ(report(t.g)->myPrice, expectedPay(t.g, 7200));
}

// Gold per minute already holds the booster factor and the advert multiplier: the report
// pays it for the minutes away and multiplies by neither again.
TEST_F(OfflineReport, PaysTheIncomePerMinuteTheGameShowsWhateverBoostsRun) {
  struct Case {
    const char* name;
    std::vector<int> boosters;  // the kinds running
    double badge, advert;
  };
  const double base = t.flow().GoldMin;
  ASSERT_GT(base, 0);
  for (const Case& k : {Case{"none", {}, 1, 1}, Case{"strongest booster", {10}, 2000, 1},
                        Case{"advert", {}, 1, 3}, Case{"both", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3887, 2}}) {
    SCOPED_TRACE(k.name);
    IdleManager& r = open(3600, [&](Controller& c) {
      for (int b = 1; b <= boosterKinds; ++b) {
        c.BoostBadgeOn[b] = 0;
        c.BoostHours[b] = 0;
      }
      for (int b : k.boosters) {
        c.BoostBadgeOn[b] = 1;
        c.BoostHours[b] = 5;
      }
      c.CurrentAdMultiplier = k.advert;
      c.CurrentAdMultiplierHours = 10;
    });
    const playControll& pc = t.flow();
    const double perMinute = plainAmount(pc.GoldMin, pc.GoldMinMonada);
    EXPECT_NEAR(perMinute, base * k.badge * k.advert, 1e-9 * perMinute);
    EXPECT_NEAR(plainAmount(r.myPrice, r.myPriceMonada), perMinute * 60, 1e-9 * perMinute);
    t.g.tap(closeX, closeY);
  }
}

// The play screen refills electricity too, so the gain is taken from the report's opening.
TEST_F(OfflineReport, ElectricityRefillsAtHalfRateForTheCappedTimeUpToItsLimit) {
  for (double limit : {5000.0, 100.0}) {
    SCOPED_TRACE(limit);
    Controller& c = Co();
    c.ElectricPower = 0;
    c.ElectricityPerSec = 0.4875;
    c.ElectricLimit = limit;
    t.g.step(30);
    t.g.advanceClock(hours5);
    ASSERT_TRUE(t.stepUntil([&] { return report(t.g) != nullptr; }, 200));
    const double before = c.ElectricPower;
    t.g.step(20);
    EXPECT_DOUBLE_EQ(c.ElectricPower, std::min(before + 1755.0, limit));
    t.g.tap(closeX, closeY);
  }
}

TEST_F(OfflineReport, AManagerHiredOnThePanelLengthensTheLimitShownButNotThePay) {
  IdleManager& r = open(hours5);
  const double pay = r.myPrice;
  Co().GeneralManagerLv = 1;
  Co().GeneralManagerOfflineTime = 8;
  r.computeIdleEarnings();
  t.g.step();
  EXPECT_EQ(r.limitText(), "10h ");
  EXPECT_TRUE(t.g.drewText("10h "));
  EXPECT_EQ(r.myPrice, pay);
  EXPECT_EQ(r.TotalSecsGone, 7200);
  bool managerTab = false;
  for (auto& s : t.g.canvas().sprites) managerTab |= s.spr == spr_managerTabOn;
  EXPECT_TRUE(managerTab);
  t.g.tap(closeX, closeY);
  EXPECT_DOUBLE_EQ(Co().IdleMoney, 0);
}

namespace {

struct Running {
  int kind;        // a booster kind, or 0 for the advert multiplier
  double factor;   // the multiplier's step (a booster's factor is its kind's)
  double seconds;  // its time left when the player left
};

struct StretchCase {
  const char* name;
  std::vector<Running> running;
  double away;
  double minutes;  // the pay in minutes of the plain income per minute
};
void PrintTo(const StretchCase& k, std::ostream* os) { *os << k.name; }

void setRunning(Controller& c, const Running& r) {
  const double s = r.seconds;
  if (r.kind == 0) {
    c.CurrentAdMultiplier = r.factor;
    c.CurrentAdMultiplierHours = std::floor(s / 3600);
    c.CurrentAdMultiplierMins = std::floor(std::fmod(s, 3600) / 60);
    c.CurrentAdMultiplierSecs = std::fmod(s, 60);
    return;
  }
  c.BoostBadgeOn[r.kind] = 1;
  c.BoostDays[r.kind] = std::floor(s / 86400);
  c.BoostHours[r.kind] = std::floor(std::fmod(s, 86400) / 3600);
  c.BoostMins[r.kind] = std::floor(std::fmod(s, 3600) / 60);
  c.BoostSecs[r.kind] = std::fmod(s, 60);
}

}  // namespace

class OfflineStretches : public ::testing::TestWithParam<StretchCase> {};

// Each stretch of the absence pays at the boosters and the multiplier that still ran in it,
// from the moment the player left up to the limit; the report shows what it paid.
TEST_P(OfflineStretches, PayEachBoosterAndTheMultiplierOnlyForTheTimeTheyRan) {
  const StretchCase& k = GetParam();
  TowerGame t;
  t.flow().refreshGoldPerMinute();
  const double plain = t.flow().GoldMin;
  ASSERT_EQ(t.flow().GoldMinMonada, 0);
  t.start([&](Controller& c) {
    for (const Running& r : k.running) setRunning(c, r);
    c.IdleManagerHold = 1;  // the report of an absence, opened at this start of Play
    c.TotalSecsGoneHold = k.away;
  });
  ASSERT_TRUE(stepToOpenReport(t.g, 5));
  const IdleManager& r = *report(t.g);
  const double paid = plainAmount(r.myPrice, r.myPriceMonada);
  EXPECT_NEAR(paid, plain * k.minutes, 1e-9 * paid);
  EXPECT_EQ(Co().IdleMoney, r.myPrice);
  EXPECT_TRUE(t.g.drewText(tieredText(r.myPrice, r.myPriceMonada)));
}

INSTANTIATE_TEST_SUITE_P(
    Absences, OfflineStretches,
    ::testing::Values(
        StretchCase{"nothingRuns", {}, 3600, 60},
        StretchCase{"aBoosterOutlastsTheAbsence", {{8, 0, 3 * 3600}}, 3600, 60 * 500},
        // Three hours away with one minute of x500 left: two hours paid, one minute of them at x500.
        StretchCase{"aBoosterEndsAfterAMinute", {{8, 0, 60}}, 3 * 3600, 500 + 119},
        StretchCase{"aBoosterEndsPastTheLimit", {{8, 0, 9000}}, 3 * 3600, 120 * 500},
        StretchCase{"aBoosterEndsAtTheLimit", {{8, 0, 7200}}, 7200, 120 * 500},
        StretchCase{"aBoosterEndsWithinSeconds", {{6, 0, 90}}, 600, 1.5 * 100 + 8.5},
        StretchCase{"aBoosterAtZeroAddsNothing", {{8, 0, 0}}, 3600, 60},
        StretchCase{"aBoosterThatRanDaysOn", {{5, 0, 4 * 86400}}, 5 * 3600, 120 * 50},
        // x2 for 10 and x10 for 30 minutes of an hour: 10 at x12, 20 at x10, 30 plain.
        StretchCase{"twoBoostersEndApart", {{1, 0, 600}, {3, 0, 1800}}, 3600, 10 * 12 + 20 * 10 + 30},
        StretchCase{"theMultiplierEndsBeforeTheAbsence", {{0, 25, 1800}}, 7200, 30 * 25 + 90},
        // x5 for 20 and x20 for 40 minutes: 20 at x100, 20 at x20, 20 plain.
        StretchCase{
            "theMultiplierEndsBeforeABooster", {{0, 5, 1200}, {4, 0, 2400}}, 3600, 20 * 100 + 20 * 20 + 20},
        StretchCase{"bothOutlastTheAbsence", {{0, 2, 10 * 3600}, {9, 0, 5 * 3600}}, 1800, 30 * 2 * 1000}),
    [](const auto& info) { return std::string(info.param.name); });
