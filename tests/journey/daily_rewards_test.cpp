// Daily rewards: the seven-day cycle claimed from the panel once per twelve hours of web
// time, what each day grants, and a claim that survives a restart or the end of the process.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "journey/daily_rewards/daily_master.h"
#include "journey/daily_rewards/daily_reward_claim_button.h"
#include "journey/daily_rewards/daily_reward_received_ui.h"
#include "journey/daily_rewards/daily_rewards_draw.h"
#include "journey/left_row/left_side_icons.h"
#include "journey/web_clock_game.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "state/controller.h"
#include "state/state_test_support.h"
#include "tower/play/vegas.h"

namespace {

constexpr const char* firstAnswer = "2024-06-01 08:00:00";
const rt::DateTimeValue firstTime = at(2024, 6, 1, 8, 0, 0);

// Web time as the service writes it, seconds after the first answer.
std::string webText(double secondsAfterFirst) {
  const rt::DateFields f = rt::splitDateTime(firstTime + secondsAfterFirst);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute,
                f.second);
  return buf;
}

// A game past its first tutorial with the daily rewards unlocked, the first reward ready and
// the web clock answered once.
struct DailyGame : WebClockGame {
  explicit DailyGame(bool answered = true, const std::function<void(Controller&)>& setup = {}) {
    Controller& c = Co();
    c.CompletedFirstTutorial = 1;
    c.DailyRewardsUnlocked = 1;
    c.CanReceiveDailyReward = 1;
    if (setup) setup(c);
    c.Saving();
    restartPlay();
    g.step(30);  // the left-side row has come in
    if (answered) answer(firstAnswer);
  }

  // The web time as the seconds after the first answer; device time runs along.
  void answerAt(double secondsAfterFirst) {
    answerAfter(secondsAfterFirst - webSeconds, webText(secondsAfterFirst));
    webSeconds = secondsAfterFirst;
  }

  // Opens the panel from the left-side icon, as the player does.
  void openPanel() {
    MasterDailysIcon* icon = g.world().first<MasterDailysIcon>();
    ASSERT_NE(icon, nullptr) << "no daily icon on the main screen";
    g.tap(icon->x, icon->y);
    g.step(4);
    ASSERT_NE(g.world().first<DailyRewardsDraw>(), nullptr);
  }
  // Opens the panel as the shop's shortcut does, with or without a ready reward.
  void openPanelAnyway() {
    g.world().create<DailyRewardsDraw>(0, 0, DailyRewardsDraw::panelDepth);
    g.step(4);
  }
  DailyRewardClaimButton* button() { return g.world().first<DailyRewardClaimButton>(); }
  void tapClaim() {
    DailyRewardClaimButton* b = button();
    ASSERT_NE(b, nullptr) << "no claim button";
    g.tap(b->x, b->y);
  }
  void closePanel() {
    g.tap(DailyRewardsDraw::closeX, DailyRewardsDraw::closeY);
    g.step(25);
  }
  // Opens the panel, claims and closes it again; the clock's next answer comes 5 s later.
  void claimFromPanel() {
    openPanel();
    tapClaim();
    closePanel();
    answerAt(webSeconds + 5);
  }
  double webSeconds = 0;
};

constexpr double twelveHours = 12 * 3600;

// How the last frame drew the claim button; -1 when it drew none.
double buttonAlpha(const GameHarness& g) {
  for (const auto& s : g.canvas().sprites)
    if (s.spr == spr_dailyRewardClaimButton) return s.alpha;
  return -1;
}

TEST(DailyRewardClaim, DayOneOnceThenDayTwoAfterTwelveHoursOfWebTime) {
  DailyGame d;
  Controller& c = Co();
  const double gems = c.Diamonds;
  d.openPanel();
  ASSERT_NE(d.button(), nullptr);
  EXPECT_EQ(d.button()->idd, 1);
  d.tapClaim();
  EXPECT_EQ(c.Diamonds, gems + 45);
  EXPECT_EQ(c.DailyRewardsReceived, 1);
  EXPECT_EQ(c.TotalDailyRewardsReceived, 1);
  EXPECT_EQ(c.CanReceiveDailyReward, 0);
  EXPECT_EQ(c.CountdownIsLive, 1);
  EXPECT_EQ(d.button(), nullptr);
  EXPECT_EQ(d.g.world().count<DailyRewardReceivedUI>(), 1);
  EXPECT_TRUE(d.g.world().first<DailyRewardsDraw>()->claimed[0]);
  auto file = fileEntries(d.g.saveFileText());
  EXPECT_EQ(file["Diamonds"], std::to_string(int(gems + 45)));
  EXPECT_EQ(file["CanReceiveDailyReward"], "0");
  d.closePanel();
  d.g.step(10);
  EXPECT_EQ(d.g.world().count<MasterDailysIcon>(), 0);

  // The answer after the claim starts the twelve hours from its own time.
  d.answerAt(5);
  for (const double s : {600.0, 5 + twelveHours - 1}) {
    d.answerAt(s);
    EXPECT_EQ(c.CanReceiveDailyReward, 0) << s;
  }
  d.answerAt(5 + twelveHours);
  EXPECT_EQ(c.CanReceiveDailyReward, 1);
  d.g.step(30);
  d.openPanel();
  EXPECT_EQ(d.button()->idd, 2);
  d.tapClaim();
  EXPECT_EQ(c.Diamonds, gems + 45 + 60);
  EXPECT_EQ(c.DailyRewardsReceived, 2);
}

// Seven claims run the whole cycle; the eighth is day 1 again, and a missed day only waits.
TEST(DailyRewardClaim, TheCycleWrapsAfterDaySeven) {
  DailyGame d;
  Controller& c = Co();
  const std::vector<int> receivedAfter = {1, 2, 3, 4, 5, 6, 0, 1};
  for (size_t claim = 0; claim < receivedAfter.size(); ++claim) {
    SCOPED_TRACE("claim " + std::to_string(claim + 1));
    const double gems = c.Diamonds;
    d.claimFromPanel();
    EXPECT_EQ(c.DailyRewardsReceived, receivedAfter[claim]);
    if (claim == 7) {
      EXPECT_EQ(c.Diamonds, gems + 45);
    }
    d.answerAt(d.webSeconds + twelveHours + (claim == 3 ? 3 * 24 * 3600 : 0));
    ASSERT_EQ(c.CanReceiveDailyReward, 1);
    d.g.step(30);
  }
  EXPECT_EQ(c.TotalDailyRewardsReceived, 8);
}

// Each day's grant lands once, in the state and in the save file at once, and nothing else.
TEST(DailyRewardClaim, EachDaysGrantLandsOnceAndIsSaved) {
  struct Case {
    const char* name;
    int received;
    const char* key;
    std::function<double(Controller&)> read;
    double gain;
  };
  const std::vector<Case> cases = {
      {"day1_gems", 0, "Diamonds", [](Controller& c) { return c.Diamonds; }, 45},
      {"day2_gems", 1, "Diamonds", [](Controller& c) { return c.Diamonds; }, 60},
      {"day3_treasure_chest", 2, "GoldChestsOwned", [](Controller& c) { return c.GoldChestsOwned; }, 1},
      {"day4_gems", 3, "Diamonds", [](Controller& c) { return c.Diamonds; }, 70},
      {"day5_gold_chest", 4, "ActualGoldChestOwned", [](Controller& c) { return c.ActualGoldChestOwned; }, 1},
      {"day6_gems", 5, "Diamonds", [](Controller& c) { return c.Diamonds; }, 100},
      {"day7_x100_booster", 6, "BoostHave5Min6", [](Controller& c) { return c.BoostHave5Min[6]; }, 1},
  };
  const std::vector<std::function<double(Controller&)>> all = {
      [](Controller& c) { return c.Diamonds; }, [](Controller& c) { return c.GoldChestsOwned; },
      [](Controller& c) { return c.ActualGoldChestOwned; }, [](Controller& c) { return c.BoostHave5Min[6]; }};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DailyGame d(true, [&](Controller& c) { c.DailyRewardsReceived = k.received; });
    Controller& c = Co();
    std::vector<double> before;
    for (const auto& read : all) before.push_back(read(c));
    const double mine = k.read(c);
    d.openPanel();
    ASSERT_NE(d.button(), nullptr);
    EXPECT_EQ(d.button()->idd, k.received + 1);
    const double bx = d.button()->x, by = d.button()->y;
    d.tapClaim();
    d.g.tap(bx, by);  // the button is gone: nothing more
    d.g.step(30);
    EXPECT_EQ(k.read(c), mine + k.gain);
    double otherGain = 0;
    for (size_t i = 0; i < all.size(); ++i) otherGain += all[i](c) - before[i];
    EXPECT_EQ(otherGain, k.gain);
    EXPECT_EQ(std::stod(fileEntries(d.g.saveFileText())[k.key]), mine + k.gain);
  }
}

// The fault this guards: the next reward date was only set by the answer after a claim, so
// a restart in between kept the old date and the first answer opened the reward again.
TEST(DailyRewardClaim, ARestartOfPlayRightAfterAClaimKeepsItClaimed) {
  DailyGame d;
  Controller& c = Co();
  d.openPanel();
  d.tapClaim();
  const double gems = c.Diamonds;
  d.restartPlay();
  d.answerAt(60);
  EXPECT_EQ(c.CanReceiveDailyReward, 0);
  EXPECT_EQ(c.CountdownIsLive, 1);
  EXPECT_EQ(d.clock().NextRewardDate, firstTime + twelveHours - 1);
  d.g.step(30);
  EXPECT_EQ(d.g.world().count<MasterDailysIcon>(), 0);
  d.answerAt(twelveHours);
  EXPECT_EQ(c.CanReceiveDailyReward, 1);
  EXPECT_EQ(c.Diamonds, gems);
}

TEST(DailyRewardClaim, AKillRightAfterAClaimThenANewRunKeepsItClaimedAndTheGemsOnce) {
  DailyGame d;
  d.openPanel();
  d.tapClaim();
  const double gems = Co().Diamonds;
  d.g.saveFileText();  // the claim's writes are on disk; the process ends here

  GameHarness::Options sameDevice;
  sameDevice.dataDir = d.g.dataDir();
  GameHarness later(sameDevice);
  later.platform().settings.timeServiceAddress = address;
  later.platform().settings.timeServiceKey = key;
  later.bootToPlay();
  later.step(30);
  EXPECT_EQ(Co().Diamonds, gems);
  EXPECT_EQ(Co().CanReceiveDailyReward, 0);
  later.answerWeb(0, reply(webText(120)));
  EXPECT_EQ(Co().CanReceiveDailyReward, 0);
  later.step(30);
  EXPECT_EQ(later.world().count<MasterDailysIcon>(), 0);
  EXPECT_EQ(Co().Diamonds, gems);
}

// The cooldown runs on web time: the device clock moved either way opens nothing early.
TEST(DailyRewardClaim, ADeviceClockMovedForwardOrBackPaysNothingExtra) {
  for (const double moved : {13 * 3600.0, -13 * 3600.0}) {
    SCOPED_TRACE(moved);
    DailyGame d;
    Controller& c = Co();
    d.claimFromPanel();
    const double gems = c.Diamonds;
    d.g.advanceClock(moved);
    d.g.step(120);
    d.answer(webText(d.webSeconds + 60));
    d.g.step(30);
    EXPECT_EQ(c.CanReceiveDailyReward, 0);
    EXPECT_EQ(d.g.world().count<MasterDailysIcon>(), 0);
    EXPECT_EQ(c.Diamonds, gems);
    EXPECT_EQ(c.DailyRewardsReceived, 1);
  }
}

// Without the network, or before the clock's first good answer, a tap claims nothing: the
// button stands faded while it waits for the web time, and a tap says there is no connection.
TEST(DailyRewardClaim, OfflineOrWithoutAKnownWebTimeATapClaimsNothing) {
  for (const bool online : {false, true}) {
    SCOPED_TRACE(online ? "no answer yet" : "offline");
    DailyGame d(/*answered=*/false, [](Controller& c) { c.DailyRewardsReceived = 2; });
    Controller& c = Co();
    d.g.device().online = online;
    const double gems = c.Diamonds;
    d.openPanel();
    c.CanReceiveDailyReward = 0;  // the status line without "Ready"
    d.g.step();
    EXPECT_EQ(d.g.drewText("Offline"), !online);
    EXPECT_FALSE(d.g.drewText("Ready"));
    EXPECT_FALSE(d.g.drewText(dailyRewardTimeLeftText(0, 0)));  // no countdown without web time
    c.CanReceiveDailyReward = 1;
    d.g.step();
    EXPECT_EQ(buttonAlpha(d.g), DailyRewardClaimButton::waitingAlpha);
    d.tapClaim();
    d.tapClaim();
    d.g.step(5);
    EXPECT_EQ(d.g.world().count<ConnectionErrorUI>(), 1);
    EXPECT_EQ(c.Diamonds, gems);
    EXPECT_EQ(c.GoldChestsOwned, 0);
    EXPECT_EQ(c.DailyRewardsReceived, 2);
    EXPECT_EQ(c.CanReceiveDailyReward, 1);
    EXPECT_NE(d.button(), nullptr);

    d.g.device().online = true;
    d.answer(firstAnswer);
    EXPECT_EQ(buttonAlpha(d.g), 1);
    d.tapClaim();
    EXPECT_EQ(c.GoldChestsOwned, 1);
    EXPECT_EQ(c.DailyRewardsReceived, 3);
  }
}

// A reward that turns ready in the two frames the panel takes to show gets a button from the
// clock and one from the panel, one over the other: a tap there claims the day once, and
// the button left behind, tapped while the reward is not ready, claims nothing.
TEST(DailyRewardClaim, AButtonTappedWhileTheRewardIsNotReadyClaimsNothing) {
  DailyGame d;
  Controller& c = Co();
  d.claimFromPanel();
  d.g.world().create<DailyRewardsDraw>(0, 0, DailyRewardsDraw::panelDepth);
  d.answerAt(d.webSeconds + twelveHours);
  ASSERT_EQ(c.CanReceiveDailyReward, 1);
  d.g.step(4);
  ASSERT_EQ(d.g.world().count<DailyRewardClaimButton>(), 2);
  const double gems = c.Diamonds;
  const rt::DateTimeValue next = d.clock().NextRewardDate;
  const int toasts = d.g.world().count<DailyRewardReceivedUI>();

  d.tapClaim();
  EXPECT_EQ(c.Diamonds, gems + 60);
  EXPECT_EQ(c.DailyRewardsReceived, 2);
  EXPECT_EQ(c.TotalDailyRewardsReceived, 2);
  EXPECT_EQ(d.g.world().count<DailyRewardReceivedUI>(), toasts + 1);
  d.g.step();
  ASSERT_EQ(d.g.world().count<DailyRewardClaimButton>(), 1);
  d.answerAt(d.webSeconds + 5);  // the cooldown of this claim is fixed
  const rt::DateTimeValue cooled = d.clock().NextRewardDate;
  EXPECT_GT(cooled, next);

  d.tapClaim();
  d.g.step(5);
  EXPECT_EQ(c.Diamonds, gems + 60);
  EXPECT_EQ(c.DailyRewardsReceived, 2);
  EXPECT_EQ(c.TotalDailyRewardsReceived, 2);
  EXPECT_EQ(c.CanReceiveDailyReward, 0);
  EXPECT_EQ(c.CountdownIsLive, 1);
  EXPECT_EQ(d.clock().NextRewardDate, cooled);
  EXPECT_EQ(d.g.world().count<DailyRewardReceivedUI>(), toasts + 1);
  auto file = fileEntries(d.g.saveFileText());
  EXPECT_EQ(file["Diamonds"], std::to_string(int(gems + 60)));
  EXPECT_EQ(file["DailyRewardsReceived"], "2");
}

TEST(DailyRewardPanel, StatusReadsReadyThenTheTimeLeftAfterTheNextAnswer) {
  DailyGame d;
  d.openPanel();
  EXPECT_TRUE(d.g.drewText("Ready"));
  d.tapClaim();
  d.g.step();
  EXPECT_FALSE(d.g.drewText("Ready"));
  EXPECT_FALSE(d.g.drewText("11h 59m"));  // the countdown waits for the next answer
  d.answerAt(5);                          // the next reward: 5 s + 11:59:59
  d.answerAt(5 + twelveHours - 1 - (7 * 3600 + 5 * 60 + 30));
  d.g.step();
  EXPECT_TRUE(d.g.drewText("7h 05m"));
  EXPECT_EQ(dailyRewardTimeLeftText(11, 0), "11h 00m");
  EXPECT_EQ(dailyRewardTimeLeftText(0, 9), "0h 09m");
}

// A reward that turns ready while the panel is open gets its one button at once.
TEST(DailyRewardPanel, AReadyRewardWhileOpenAddsOneButtonAndTheCardsFollowTheCycle) {
  DailyGame d(true, [](Controller& c) { c.DailyRewardsReceived = 4; });
  d.claimFromPanel();
  d.openPanelAnyway();
  const DailyRewardsDraw& panel = *d.g.world().first<DailyRewardsDraw>();
  EXPECT_EQ(std::vector<bool>(panel.claimed.begin(), panel.claimed.end()),
            std::vector<bool>({true, true, true, true, true, false}));
  EXPECT_EQ(d.button(), nullptr);
  d.answerAt(d.webSeconds + twelveHours);
  d.g.step(3);
  ASSERT_EQ(d.g.world().count<DailyRewardClaimButton>(), 1);
  EXPECT_EQ(d.button()->idd, 6);
  EXPECT_EQ(d.button()->y, 670 + DailyRewardClaimButton::belowCard);
  d.answerAt(d.webSeconds + 10);
  EXPECT_EQ(d.g.world().count<DailyRewardClaimButton>(), 1);
  EXPECT_TRUE(d.g.drewText("Ready"));
}

}  // namespace
