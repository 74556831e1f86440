// The web clock: its requests to the time service, the answers it takes or ignores, and
// the reward, chest, leaderboard and raid dates it drives from each good answer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "journey/daily_rewards/daily_master.h"
#include "journey/daily_rewards/daily_reward_claim_button.h"
#include "journey/daily_rewards/daily_rewards_draw.h"
#include "journey/left_row/left_side_icons.h"
#include "journey/web_clock_game.h"
#include "shop/chests/free_treasure_chest.h"
#include "state/controller.h"
#include "state/state_test_support.h"
#include "tower/hud/gold_draw.h"

namespace {

// ---- Requests

TEST(WebClockRequest, AsksAtOnceAndNextFrameThenEvery600FramesWithTheQueryInOrder) {
  // The boot already sends the first request and the next frame the second, so the 600-frame count
  // runs from that second one: 599 more frames add nothing and the 600th sends the third.
  WebClockGame w;
  ASSERT_EQ(w.requests().size(), 1u);
  EXPECT_EQ(w.requests()[0], expectedUrl);
  w.g.step();
  ASSERT_EQ(w.requests().size(), 2u);
  w.g.step(599);
  EXPECT_EQ(w.requests().size(), 2u);
  w.g.step();
  EXPECT_EQ(w.requests().size(), 3u);
  // 1200 frames hold exactly two more periods, so the count goes from 3 to 5.
  w.g.step(1200);
  EXPECT_EQ(w.requests().size(), 5u);
  for (const std::string& url : w.requests()) EXPECT_EQ(url, expectedUrl);
}

// The key is part of the request's query, so a log line that echoed the address asked for would
// give it away. 700 frames cover the two requests at the start and one periodic request, and the
// answer adds the reply path.
TEST(WebClockRequest, TheKeyIsNeverLogged) {
  WebClockGame w;
  w.g.step(700);
  w.answer("2024-03-09 17:05:00");
  for (const std::string& line : w.g.device().log) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

// The harness is built by hand here because WebClockGame fills in both settings. They have to be
// set before bootToPlay, since the first request goes out during the boot.
TEST(WebClockRequest, NothingIsSentWithoutAnAddressOrAKey) {
  for (const bool keepAddress : {false, true}) {
    GameHarness g;
    g.platform().settings.timeServiceAddress = keepAddress ? address : "";
    g.platform().settings.timeServiceKey = keepAddress ? "" : key;
    g.bootToPlay();
    // Long enough for the two early requests and two periodic ones, so an empty list means that
    // none of those chances was used.
    g.step(1300);
    EXPECT_TRUE(g.web().requests.empty()) << (keepAddress ? "no key" : "no address");
  }
}

// The key travels in the query: it goes over https only, or plain http to this machine.
TEST(WebClockRequest, NothingIsSentOverPlainHttpToAnotherMachine) {
  struct Case {
    const char* address;
    bool sent;
  };
  const std::vector<Case> cases = {{"http://time.example", false},
                                   {"http://127.0.0.1.time.example", false},
                                   {"http://localhost@time.example", false},
                                   {"https://time.example", true},
                                   {"HTTPS://time.example", true},
                                   {"http://127.0.0.1:8080", true},
                                   {"http://[::1]:8080", true}};
  for (const Case& k : cases) {
    GameHarness g;
    g.platform().settings.timeServiceAddress = k.address;
    g.platform().settings.timeServiceKey = key;
    g.bootToPlay();
    g.step(700);
    // One check serves both outcomes: the request list must be empty exactly when the case says
    // nothing is sent.
    EXPECT_EQ(g.web().requests.empty(), !k.sent) << k.address;
  }
}

// The poll timer keeps running while the device is offline and just skips the sending. Had it
// stopped at the first offline turn, the 600 frames after the connection returns would bring no
// request; as it runs on, exactly one turn falls within them.
TEST(WebClockRequest, PollsOnlyWhileOnlineAndKeepsPolling) {
  WebClockGame w(rt::osAndroid, /*online=*/false);
  w.g.step(1300);
  EXPECT_TRUE(w.requests().empty());
  w.g.device().online = true;
  w.g.step(600);
  EXPECT_EQ(w.requests().size(), 1u);
  w.g.device().online = false;
  w.g.step(1200);
  EXPECT_EQ(w.requests().size(), 1u);
}

// The claim sends its request directly instead of waiting for the timer, so the online check that
// holds back the polls does not apply. It also leaves a mark, SetEndingTimeForDaily, for the
// answer to act on, and CanDraw stays 0 until a good answer has come.
TEST(WebClockRequest, ADailyClaimAsksAtOnceEvenOffline) {
  WebClockGame w(rt::osAndroid, /*online=*/false);
  w.clock().restartDailyRewardCooldown();
  EXPECT_EQ(w.requests().size(), 1u);
  EXPECT_EQ(w.clock().SetEndingTimeForDaily, 1);
  EXPECT_EQ(w.clock().CanDraw, 0);
}

// ---- Answers

TEST(WebClockAnswer, AGoodAnswerSetsTheWebTime) {
  WebClockGame w;
  w.answer("2024-03-09 17:05:00");
  const DailyMaster& c = w.clock();
  EXPECT_EQ(c.world_year, 2024);
  EXPECT_EQ(c.world_month, 3);
  EXPECT_EQ(c.world_day, 9);
  EXPECT_EQ(c.world_hour, 17);
  EXPECT_EQ(c.world_minute, 5);
  EXPECT_EQ(c.world_second, 0);
  // The six separate fields and the single date value have to name the same moment, as the
  // countdowns read the fields while the readiness checks compare whole dates.
  EXPECT_EQ(c.CurDateTime, at(2024, 3, 9, 17, 5, 0));
  EXPECT_EQ(c.CanDraw, 1);
}

// One clock is given the whole list in turn, so a bad answer that slipped through would leave its
// year behind and fail the later checks as well.
TEST(WebClockAnswer, BadAnswersChangeNothingAndTheGameRuns) {
  WebClockGame w;
  // With battles played and both features unlocked, an accepted answer would have raids, chest and
  // reward to work on, and the file would change. Without this the unchanged file would prove
  // little.
  Co().TotalBattlesPlayed = 3;
  Co().ShopUnlocked = 1;
  Co().DailyRewardsUnlocked = 1;
  Co().Saving();
  const std::string fileBefore = w.g.saveFileText();
  const double saveDateBefore = Co().TotalSaveDate;
  struct Bad {
    int status;
    std::string body;
  };
  // Most entries spoil one thing in an otherwise usable answer, so that no other check can reject
  // it first. The first carries a perfectly good body and is refused for its status alone;
  // 2023-02-29 has fields that are each in range and fails only as a date.
  const std::vector<Bad> bad = {
      {7, reply("2024-03-09 17:05:00")},            // the request failed
      {0, "<html>busy</html>"},                     // not JSON
      {0, R"(["2024-03-09 17:05:00"])"},            // JSON, not an object
      {0, R"({"status":"FAILED","message":"x"})"},  // no "formatted"
      {0, reply("1000-11-03 06:42:27")},            // the service's placeholder
      {0, reply("undefined")},
      {0, reply("2024-03-09 17:05")},     // too short for the seconds
      {0, reply("abcd-ef-gh ij:kl:mn")},  // no digits
      {0, reply("2024-03-09 17:05:--")},  // one field without digits
      {0, reply("2024-13-09 17:05:00")},  // month 13
      {0, reply("2023-02-29 10:00:00")},  // no leap day in 2023
      {0, reply("2024-04-31 10:00:00")},
      {0, reply("2024-03-09 24:00:00")},
      {0, reply("2024-03-09 17:60:00")},
      {0, reply("0999-03-09 17:05:00")},
      {0, ""},
  };
  for (const Bad& b : bad) {
    w.g.answerWeb(b.status, b.body);
    EXPECT_EQ(w.clock().world_year, 0) << b.body;
    EXPECT_EQ(w.clock().CurDateTime, 0) << b.body;
    EXPECT_EQ(w.clock().CanDraw, 0) << b.body;
  }
  // A good answer stamps TotalSaveDate and writes the file at once, so both being untouched shows
  // that the answers were dropped before any of that work began.
  EXPECT_EQ(Co().TotalSaveDate, saveDateBefore);
  EXPECT_EQ(w.g.saveFileText(), fileBefore);
  w.g.step(60);
  EXPECT_EQ(w.g.world().sceneName(), "Play");
}

// The seconds start after 17 characters, so an 18-character text still holds one digit of them and
// reads as 7. The 16-character text among the bad answers ends before the seconds and is refused.
TEST(WebClockAnswer, AnEighteenCharacterTextStillCounts) {
  WebClockGame w;
  w.answer("2024-03-09 17:05:7");
  EXPECT_EQ(w.clock().world_second, 7);
}

TEST(WebClockAnswer, AGoodAnswerUpdatesTheDatesInTheGamesOrder) {
  WebClockGame w;
  Controller& co = Co();
  co.ShopUnlocked = 1;
  co.DailyRewardsUnlocked = 1;
  co.CountdownIsLive = 1;  // a daily reward was just claimed
  co.FreeTreasureChestTimeSet = 1;
  co.FreeTChestCountdownIsLive = 1;  // the free chest was just taken
  // The restart has to come before the claim below: it replaces the web clock, and the claim's
  // mark has to be on the clock that receives the answer.
  w.restartPlay();
  w.clock().restartDailyRewardCooldown();
  // Half an hour before the new year, so both additions carry through day, month and year. The
  // reward gets 11:59:59, which gives 11:30:14 on January 1; the chest gets 59 minutes, which
  // gives 00:29:15.
  w.answer("2024-12-31 23:30:15");

  const DailyMaster& c = w.clock();
  // The new reward date is set before its countdown runs, so the claim is not ready again.
  EXPECT_EQ(std::vector<double>({c.Ryear, c.Rmonth, c.Rday, c.Rhour, c.Rminute, c.Rsecond}),
            std::vector<double>({2025, 1, 1, 11, 30, 14}));
  EXPECT_EQ(c.NextRewardDate, at(2025, 1, 1, 11, 30, 14));
  // Worked from the times of day with borrows: 14 - 15 gives 59 seconds, 30 - 30 - 1 gives 59
  // minutes, and 11 - 23 - 1 = -13 becomes 11 hours after adding 24.
  EXPECT_EQ(std::vector<int>({c.DrawHours, c.DrawMins, c.DrawSecs}), std::vector<int>({11, 59, 59}));
  EXPECT_EQ(co.CanReceiveDailyReward, 0);
  EXPECT_EQ(co.CountdownIsLive, 1);
  // The chest comes back 59 minutes after the answer that follows its take.
  EXPECT_EQ(std::vector<double>({c.Tyear, c.Tmonth, c.Tday, c.Thour, c.Tminute, c.Tsecond}),
            std::vector<double>({2025, 1, 1, 0, 29, 15}));
  EXPECT_EQ(co.FreeTreasureChestNextDate, at(2025, 1, 1, 0, 29, 15));
  EXPECT_EQ(std::vector<int>({c.DrawTHours, c.DrawTMins, c.DrawTSecs}), std::vector<int>({0, 59, 0}));
  // The request to set a chest date is used up by the answer that sets it; if it stayed at 1,
  // later answers would keep pushing the date ahead and the chest would not come back.
  EXPECT_EQ(co.FreeTreasureChestTimeSet, 0);
  EXPECT_EQ(c.CanDrawTreasureChestTime, 1);
  // The raid stamp drops the seconds, 23:30:15 becoming 23:30:00, while the reward and chest dates
  // keep theirs.
  EXPECT_EQ(co.TotalSaveDate, at(2024, 12, 31, 23, 30, 0));

  // Written at once: the dates with the daily-reward family, and the raid stamp.
  auto file = fileEntries(w.g.saveFileText());
  EXPECT_EQ(std::stod(file["NextRewardDate"]), at(2025, 1, 1, 11, 30, 14));
  EXPECT_EQ(file["Ryear"], "2025");
  EXPECT_EQ(file["Tminute"], "29");
  EXPECT_EQ(file["CountdownIsLive"], "1");
  EXPECT_EQ(std::stod(file["TotalSaveDate"]), at(2024, 12, 31, 23, 30, 0));

  // A new web clock reads the dates back.
  w.restartPlay();
  // The dates survive because they were saved, but the current web time does not: it stays 0 until
  // the new clock gets an answer of its own.
  EXPECT_EQ(w.clock().NextRewardDate, at(2025, 1, 1, 11, 30, 14));
  EXPECT_EQ(w.clock().Rhour, 11);
  EXPECT_EQ(w.clock().Tminute, 29);
  EXPECT_EQ(w.clock().CurDateTime, 0);
}

TEST(WebClockAnswer, TheRewardAndTheChestComeBackOnceTheirDatesPass) {
  WebClockGame w;
  Controller& co = Co();
  co.ShopUnlocked = 1;
  co.DailyRewardsUnlocked = 1;
  co.CountdownIsLive = 1;
  co.DailyRewardsReceived = 3;
  co.CanReceiveTreasureChest = 0;  // the free chest was just taken
  co.FreeTreasureChestTimeSet = 1;
  co.FreeTChestCountdownIsLive = 1;
  w.restartPlay();
  // The chest card and the rewards panel are created by hand, as if the shop and the panel were
  // open, so the test can watch an answer change what they show.
  w.g.world().create<FreeTreasureChest>(0, 0, 0);
  w.g.world().create<DailyRewardsDraw>(0, 0, 0);
  w.clock().restartDailyRewardCooldown();
  w.answer("2024-12-31 23:30:15");
  EXPECT_EQ(w.g.world().first<FreeTreasureChest>()->text, "59m ");

  // The chest's date is 23:30:15 plus 59 minutes, exactly this moment. The comparison is strict,
  // so it takes the next second to free the chest.
  w.answerAfter(59 * 60, "2025-01-01 00:29:15");  // equal is not later
  EXPECT_EQ(co.CanReceiveTreasureChest, 0);
  w.answerAfter(1, "2025-01-01 00:29:16");
  EXPECT_EQ(co.CanReceiveTreasureChest, 1);
  EXPECT_EQ(co.FreeTChestCountdownIsLive, 0);
  EXPECT_EQ(w.g.world().first<FreeTreasureChest>()->text, "Free");
  EXPECT_EQ(co.CanReceiveDailyReward, 0);
  EXPECT_EQ(w.g.world().count<DailyRewardClaimButton>(), 0);

  // From 00:29:16 this leads to 11:30:15, one second past the reward's date of 11:30:14.
  w.answerAfter(11 * 3600 + 59, "2025-01-01 11:30:15");
  EXPECT_EQ(co.CanReceiveDailyReward, 1);
  EXPECT_EQ(co.CountdownIsLive, 0);
  ASSERT_EQ(w.g.world().count<DailyRewardClaimButton>(), 1);
  // Three rewards were received before, so the button that appears is for the fourth.
  EXPECT_EQ(w.g.world().first<DailyRewardClaimButton>()->idd, 4);
  // The left-side row needs some frames before the daily icon stands in it.
  w.g.step(30);
  EXPECT_EQ(w.g.world().count<MasterDailysIcon>(), 1);
  EXPECT_EQ(fileEntries(w.g.saveFileText())["CanReceiveDailyReward"], "1");
}

// The gold card's icon is already in the row when the reward becomes ready and the row is built
// again. The rebuild has to replace the old icons; adding to them would leave two gold card icons.
TEST(WebClockAnswer, TheRebuiltLeftSideRowHoldsEachIconOnce) {
  WebClockGame w;
  Controller& co = Co();
  co.DailyRewardsUnlocked = 1;
  co.CountdownIsLive = 1;
  co.GoldCreditCardUnlocked = 1;
  w.restartPlay();
  w.g.step(30);
  ASSERT_EQ(w.g.world().count<GoldCreditCardMiniAd>(), 1);
  w.clock().restartDailyRewardCooldown();
  w.answer("2024-06-01 08:00:00");
  // The claim at 08:00:00 sets the date to 19:59:59, so this answer is one second past it and
  // makes the reward ready.
  w.answerAfter(12 * 3600, "2024-06-01 20:00:00");
  w.g.step(30);
  EXPECT_EQ(w.g.world().count<GoldCreditCardMiniAd>(), 1);
  EXPECT_EQ(w.g.world().count<MasterDailysIcon>(), 1);
}

// A saved date further ahead than a claim sets is held to that reach: it neither opens the
// reward at once nor keeps it shut for good.
TEST(WebClockAnswer, ADamagedSavedDateFarAheadIsHeldToWhatAClaimSets) {
  // The three values break in different ways: 1e15 is an ordinary number far out of reach, NaN
  // makes ordered comparisons false, so a plain "later than the limit" test would let it through,
  // and infinity cannot be turned into calendar fields.
  for (const double damaged : {1e15, double(NAN), double(INFINITY)}) {
    WebClockGame w;
    Controller& co = Co();
    co.DailyRewardsUnlocked = 1;
    co.CountdownIsLive = 1;
    co.ShopUnlocked = 1;
    co.CanReceiveTreasureChest = 0;  // taken, its next date damaged
    co.FreeTChestCountdownIsLive = 1;
    co.FreeTreasureChestNextDate = damaged;
    // The damage is put straight on the running clock and state holder, with no restart, so it is
    // the answer that has to deal with it. Rhour gets a value far beyond an int, which has to be
    // replaced before a countdown is worked from it.
    w.clock().NextRewardDate = damaged;
    w.clock().Rhour = 1e300;
    w.answer("2024-06-01 08:00:00");
    const DailyMaster& c = w.clock();
    EXPECT_EQ(co.CanReceiveDailyReward, 0) << damaged;
    // The limit is a round 12 hours from the answer, one second more than a claim adds, so a date
    // set by a real claim is not shortened. The chest's limit is likewise one hour against its 59
    // minutes.
    EXPECT_EQ(c.NextRewardDate, at(2024, 6, 1, 20, 0, 0)) << damaged;
    EXPECT_EQ(std::vector<int>({c.DrawHours, c.DrawMins, c.DrawSecs}), std::vector<int>({12, 0, 0}))
        << damaged;
    EXPECT_EQ(co.CanReceiveTreasureChest, 0) << damaged;
    EXPECT_EQ(co.FreeTreasureChestNextDate, at(2024, 6, 1, 9, 0, 0)) << damaged;
    EXPECT_EQ(std::vector<int>({c.DrawTHours, c.DrawTMins, c.DrawTSecs}), std::vector<int>({1, 0, 0}))
        << damaged;
    auto file = fileEntries(w.g.saveFileText());
    EXPECT_EQ(std::stod(file["NextRewardDate"]), at(2024, 6, 1, 20, 0, 0)) << damaged;
    // The fields are rebuilt from the held date and saved with it, so the damaged value does not
    // come back at the next start.
    EXPECT_EQ(file["Rhour"], "20") << damaged;

    // One second past the chest's held date of 09:00:00; the 11 hours after it lead to one second
    // past the reward's 20:00:00. Both open on time, so the hold has not locked them.
    w.answerAfter(3601, "2024-06-01 09:00:01");
    EXPECT_EQ(co.CanReceiveTreasureChest, 1) << damaged;
    EXPECT_EQ(co.CanReceiveDailyReward, 0) << damaged;
    w.answerAfter(11 * 3600, "2024-06-01 20:00:01");
    EXPECT_EQ(co.CanReceiveDailyReward, 1) << damaged;
  }
}

// ---- Countdowns and dates

TEST(WebClockCountdown, DailyAndChestCountdownsBorrowAndFoldTheirHours) {
  struct Case {
    const char* now;
    int h, m, s;            // the target time of day
    int hours, mins, secs;  // what the countdown reads
    bool chest;
  };
  // The two countdowns differ once the hours fall below zero. For the reward at 09:30:00 with
  // target 09:00:00, the minutes borrow to 30 and the hours become -1, then 23 by adding 24. For
  // the chest at 23:45:00 with target 00:29:15, the minutes become 44 and the hours -24, which is
  // held at 0.
  const std::vector<Case> cases = {
      {"2024-03-09 10:30:30", 22, 0, 0, 11, 29, 30, false},
      {"2024-03-09 09:30:00", 9, 0, 0, 23, 30, 0, false},   // the next day: hours + 24
      {"2024-03-09 23:45:00", 0, 29, 15, 0, 44, 15, true},  // after midnight: hours held at 0
      {"2024-03-09 10:00:00", 9, 0, 0, 0, 0, 0, true},
  };
  for (const Case& k : cases) {
    WebClockGame w;  // each its own first answer: web time does not run back
    Co().DailyRewardsUnlocked = 1;
    Co().ShopUnlocked = 1;
    // Just the time-of-day fields are given and no whole date, which shows that the countdown is
    // worked from these fields.
    DailyMaster& c = w.clock();
    (k.chest ? c.Thour : c.Rhour) = k.h;
    (k.chest ? c.Tminute : c.Rminute) = k.m;
    (k.chest ? c.Tsecond : c.Rsecond) = k.s;
    w.answer(k.now);
    const std::vector<int> got = k.chest ? std::vector<int>{c.DrawTHours, c.DrawTMins, c.DrawTSecs}
                                         : std::vector<int>{c.DrawHours, c.DrawMins, c.DrawSecs};
    EXPECT_EQ(got, std::vector<int>({k.hours, k.mins, k.secs})) << k.now;
  }
}

// The sum has to carry from seconds up to years and may cross more than one month end. January 31,
// 2024 plus 35 days uses 29 days to reach February 29 and 6 more to reach March 6. 1461 days are
// four years with their leap day, so three times that plus one leads from March 1, 2024 to March
// 2, 2036.
TEST(WebClockDates, CarryOverDaysMonthsAndYears) {
  struct Case {
    rt::DateFields start;
    int days, hours, minutes, seconds;
    rt::DateFields want;
  };
  const std::vector<Case> cases = {
      {{2024, 12, 31, 23, 30, 15}, 0, 11, 59, 59, {2025, 1, 1, 11, 30, 14}},
      {{2024, 2, 29, 23, 30, 15}, 0, 0, 59, 0, {2024, 3, 1, 0, 29, 15}},  // leap year
      {{2023, 2, 28, 23, 30, 15}, 0, 0, 59, 0, {2023, 3, 1, 0, 29, 15}},
      {{2024, 1, 31, 0, 0, 0}, 35, 0, 0, 0, {2024, 3, 6, 0, 0, 0}},   // over two months
      {{2023, 11, 28, 9, 0, 0}, 35, 0, 0, 0, {2024, 1, 2, 9, 0, 0}},  // into the next year
      {{2024, 12, 28, 0, 0, 0}, 7, 0, 0, 0, {2025, 1, 4, 0, 0, 0}},
      {{2024, 4, 30, 23, 59, 59}, 0, 0, 0, 1, {2024, 5, 1, 0, 0, 0}},
      {{2024, 3, 1, 0, 0, 0}, 1461 * 3 + 1, 0, 0, 0, {2036, 3, 2, 0, 0, 0}},  // long spans
  };
  for (const Case& k : cases) {
    WebTime now;
    now.world_year = k.start.year;
    now.world_month = k.start.month;
    now.world_day = k.start.day;
    now.world_hour = k.start.hour;
    now.world_minute = k.start.minute;
    now.world_second = k.start.second;
    const rt::DateFields got = webTimePlus(now, k.days, k.hours, k.minutes, k.seconds);
    EXPECT_EQ(
        std::vector<int>({got.year, got.month, got.day, got.hour, got.minute, got.second}),
        std::vector<int>({k.want.year, k.want.month, k.want.day, k.want.hour, k.want.minute, k.want.second}))
        << k.start.year << "-" << k.start.month << "-" << k.start.day << " + " << k.days << "d";
  }
}

// The second argument counts months on from the given one, and the year used for the leap rule has
// to move with it. From December 2023, 14 months on is 12 + 14 = 26, which is month 2 after two
// full years, so February 2025 with 28 days.
TEST(WebClockDates, MonthLengthsRunOnIntoTheFollowingYears) {
  WebTime dec2023;
  dec2023.world_year = 2023;
  dec2023.world_month = 12;
  EXPECT_EQ(days_in_month(dec2023), 31);
  EXPECT_EQ(days_in_month2(dec2023, 1), 31);   // January 2024
  EXPECT_EQ(days_in_month2(dec2023, 2), 29);   // February 2024, a leap year
  EXPECT_EQ(days_in_month2(dec2023, 14), 28);  // February 2025
  WebTime feb2100;
  feb2100.world_year = 2100;
  feb2100.world_month = 2;
  EXPECT_EQ(days_in_month(feb2100), 29);  // the game's rule: every fourth year
  EXPECT_EQ(monthLength(2024, 11), 30);
}

// ---- Leaderboard growth

TEST(WebClockLeaderboard, OpponentsGainCrownsByThePlayersPlace) {
  struct Case {
    int place, lo, hi;
  };
  // The places are the edges of the bands: 1 alone, 2 to 4, 5 to 9, 10 to 19, and 20. Both ends of
  // a band are tried so that a shifted boundary shows. lo and hi are crowns per minute.
  const std::vector<Case> cases = {{1, 32, 44}, {2, 21, 27}, {4, 21, 27}, {5, 4, 9},
                                   {9, 4, 9},   {10, 2, 3},  {19, 2, 3},  {20, 0, 1}};
  WebClockGame w;
  Controller& co = Co();
  // A single battle is below the two that raids need, so the answers here do not count raids.
  co.TotalBattlesPlayed = 1;
  co.PvPLeaderboardNameSort = 0;
  int hour = 0;
  for (const Case& k : cases) {
    for (int i = 0; i <= lastLeaderboardRow; ++i) co.PvPLeaderboardCrowns[i] = 0;
    co.myActualCrowns = 10000;  // the player stays first after the ranking
    // Growth uses the place held before the answer, and the ranking that follows overwrites it
    // with 1. It therefore has to be set again for each case.
    co.PvpLeaderboardActualRanking[0] = k.place;
    hour += 1;
    const rt::DateTimeValue now = at(2024, 5, 1, hour, 0, 0);
    co.ScalePvPLeaderboardLastDate = now - 3 * 60;  // three minutes' worth
    // Each case is answered an hour after the last so that web time moves forward. The hour is
    // padded to two digits because the fields are read at fixed positions in the text.
    w.answerAfter(3600, "2024-05-01 " + std::string(hour < 10 ? "0" : "") + std::to_string(hour) + ":00:00");
    for (int i = 1; i <= lastLeaderboardRow; ++i) {
      EXPECT_GE(co.PvPLeaderboardCrowns[i], 3 * k.lo) << "place " << k.place << " row " << i;
      EXPECT_LE(co.PvPLeaderboardCrowns[i], 3 * k.hi) << "place " << k.place << " row " << i;
      // A gain divisible by three fits one random amount per opponent multiplied by the minutes,
      // not a fresh amount for each minute.
      EXPECT_EQ(std::fmod(co.PvPLeaderboardCrowns[i], 3), 0);
    }
    EXPECT_EQ(co.ScalePvPLeaderboardLastDate, now);  // restamped by the ranking
    EXPECT_EQ(co.PvpLeaderboardActualRanking[0], 1);
  }
}

// The gain is the per-minute amount times the rounded minutes since the stamp, at most 20. Three
// hours are 180 minutes but count as 20, so at first place a row gains between 640 and 880.
TEST(WebClockLeaderboard, MinutesAreCappedAt20AndUnderAMinuteWaits) {
  WebClockGame w;
  Controller& co = Co();
  co.TotalBattlesPlayed = 1;
  co.PvPLeaderboardNameSort = 0;
  co.PvpLeaderboardActualRanking[0] = 1;
  co.ScalePvPLeaderboardLastDate = at(2024, 5, 1, 9, 0, 0);  // three hours away
  w.answer("2024-05-01 12:00:00");
  for (int i = 1; i <= lastLeaderboardRow; ++i) {
    EXPECT_GE(co.PvPLeaderboardCrowns[i], 20 * 32);
    EXPECT_LE(co.PvPLeaderboardCrowns[i], 20 * 44);
  }
  EXPECT_EQ(co.PvpLeaderboardActualRanking[0], 20);  // the player has 0 crowns

  const double before = co.PvPLeaderboardCrowns[5];
  // 20 seconds are a third of a minute. Leaving the stamp where it is lets short waits add up: ten
  // seconds later the distance is 30 seconds, which rounds to one minute.
  w.answer("2024-05-01 12:00:20");  // rounds to 0 minutes: the stamp stays
  EXPECT_EQ(co.PvPLeaderboardCrowns[5], before);
  EXPECT_EQ(co.ScalePvPLeaderboardLastDate, at(2024, 5, 1, 12, 0, 0));
  // The last ranking put the player at place 20, where a minute may bring 0 crowns. First place
  // brings at least 32, so the growth checked below does not depend on luck.
  co.PvpLeaderboardActualRanking[0] = 1;
  w.answer("2024-05-01 12:00:30");  // half a minute rounds up
  EXPECT_GT(co.PvPLeaderboardCrowns[5], before);
}

TEST(WebClockLeaderboard, NoGrowthBeforeTheFirstRanking) {
  WebClockGame w;
  Co().TotalBattlesPlayed = 1;
  // With this flag at 1 the ranking has not been made yet. The answer then leaves both crowns and
  // stamp alone, although three hours lie between them.
  Co().PvPLeaderboardNameSort = 1;
  Co().ScalePvPLeaderboardLastDate = at(2024, 5, 1, 9, 0, 0);
  w.answer("2024-05-01 12:00:00");
  EXPECT_EQ(Co().PvPLeaderboardCrowns[1], 0);
  EXPECT_EQ(Co().ScalePvPLeaderboardLastDate, at(2024, 5, 1, 9, 0, 0));
}

// Web time only moves forward: a stamp later than it (a damaged file, or a bad answer an
// older game believed) would stop the growth until its date, so it is stamped anew.
TEST(WebClockLeaderboard, AStampLaterThanTheWebTimeIsStampedAnewWithoutGrowth) {
  // The year 9999 is a valid date that is simply too late, while NaN is neither earlier nor later
  // than the web time in a comparison, so it has to be caught in its own right.
  for (const double stamp : {at(9999, 12, 31, 23, 59, 59), double(NAN)}) {
    WebClockGame w;
    Controller& co = Co();
    co.TotalBattlesPlayed = 1;
    co.PvPLeaderboardNameSort = 0;
    co.PvpLeaderboardActualRanking[0] = 1;
    co.ScalePvPLeaderboardLastDate = stamp;
    w.answer("2024-05-01 12:00:00");
    EXPECT_EQ(co.ScalePvPLeaderboardLastDate, at(2024, 5, 1, 12, 0, 0)) << stamp;
    EXPECT_EQ(co.PvPLeaderboardCrowns[1], 0) << stamp;
    EXPECT_EQ(std::stod(fileEntries(w.g.saveFileText())["ScalePvPLeaderboardLastDate"]),
              at(2024, 5, 1, 12, 0, 0));
    // Place 1 is set again so that the expected range is known. Three minutes then bring at least
    // 96 crowns, which shows that growth has resumed from the new stamp.
    co.PvpLeaderboardActualRanking[0] = 1;
    w.answerAfter(3 * 60, "2024-05-01 12:03:00");
    EXPECT_GE(co.PvPLeaderboardCrowns[1], 3 * 32) << stamp;
  }
}

// ---- Raids while away

TEST(WebClockRaids, WholePeriodsInTheMinutesAway) {
  struct Case {
    double minutes;
    int period, raids;
  };
  // The count is the minutes divided by the period, rounded down: 45 / 18 gives 2. Minutes are
  // capped at 400, so 1000 / 18 is worked as 400 / 18 and gives 22. Negative time, as after a
  // clock set back, and NaN give 0, which also keeps NaN from being converted to an int.
  const std::vector<Case> cases = {{45, 18, 2},   {45, 30, 1}, {10, 18, 0}, {1000, 18, 22},
                                   {400, 3, 133}, {-5, 18, 0}, {NAN, 18, 0}};
  for (const Case& k : cases)
    EXPECT_EQ(awayRaidCount(k.minutes, k.period), k.raids) << k.minutes << "/" << k.period;
}

TEST(WebClockRaids, CountedOnceAtTheFirstAnswerAndStampedAtEvery) {
  WebClockGame w;
  Co().TotalBattlesPlayed = 2;
  Co().TotalSaveDate = at(2024, 5, 1, 11, 15, 0);
  // The seconds are dropped before the time away is measured, so 12:00:42 counts as 12:00 and
  // gives exactly 45 minutes since 11:15.
  w.answer("2024-05-01 12:00:42");  // 45 minutes: one or two periods of 18 to 30
  GoldDraw& hud = *w.g.world().first<GoldDraw>();
  EXPECT_GE(hud.GotAttacked_TotalAttackers, 1);
  EXPECT_LE(hud.GotAttacked_TotalAttackers, 2);
  EXPECT_EQ(hud.GotAttackedTemLaunch, 1);
  // The check is used up by the first answer, which is why the answer two hours later adds no
  // raids.
  EXPECT_EQ(w.clock().GotAttackedCheck, 0);
  EXPECT_EQ(Co().TotalSaveDate, at(2024, 5, 1, 12, 0, 0));
  EXPECT_EQ(std::stod(fileEntries(w.g.saveFileText())["TotalSaveDate"]), at(2024, 5, 1, 12, 0, 0));

  const double counted = hud.GotAttacked_TotalAttackers;
  w.answerAfter(2 * 3600, "2024-05-01 14:00:00");
  EXPECT_EQ(hud.GotAttacked_TotalAttackers, counted);
  // The stamp still moves with later answers. As time away is measured from it, hours spent
  // playing would otherwise be counted as absence at the next start.
  EXPECT_EQ(Co().TotalSaveDate, at(2024, 5, 1, 14, 0, 0));
}

// The stamp does not depend on the battle count. If it waited for the second battle, that battle
// would make the time before it count as time away.
TEST(WebClockRaids, FewerThanTwoBattlesCountNothingButStamp) {
  WebClockGame w;
  Co().TotalBattlesPlayed = 1;
  Co().TotalSaveDate = at(2024, 5, 1, 6, 0, 0);
  w.answer("2024-05-01 12:00:00");
  EXPECT_EQ(w.g.world().first<GoldDraw>()->GotAttacked_TotalAttackers, 0);
  EXPECT_EQ(Co().TotalSaveDate, at(2024, 5, 1, 12, 0, 0));
}

TEST(WebClockRaids, DesktopPeriodIsThreeMinutesWithTheDeveloperMessage) {
  WebClockGame w(rt::osWindows);
  Co().TotalBattlesPlayed = 2;
  Co().TotalSaveDate = at(2024, 5, 1, 11, 15, 0);
  w.answer("2024-05-01 12:00:00");
  // The desktop period is fixed, not drawn at random, so the count is exact: 45 / 3 = 15.
  EXPECT_EQ(w.g.world().first<GoldDraw>()->GotAttacked_TotalAttackers, 15);
  ASSERT_FALSE(w.g.dialogs().messages.empty());
  EXPECT_EQ(w.g.dialogs().messages.back(), "Attack Confirmed");
}

// The shield is tested before the same answer ends it: a shield that ran out while away
// still keeps that return's raids panel shut, though the raids are counted.
TEST(WebClockRaids, AShieldThatRanOutWhileAwayStillKeepsThePanelShut) {
  WebClockGame w;
  Controller& co = Co();
  co.TotalBattlesPlayed = 2;
  co.TotalSaveDate = at(2024, 5, 1, 6, 0, 0);
  co.ActiveShield = 1;
  // The shield ended four hours before the answer, but its flag is still 1 because it takes an
  // answer to clear it. The same answer thus finds the flag set when it decides on the panel and
  // clears it afterwards, and the two checks at the end depend on that order.
  co.ShieldEndingDate = at(2024, 5, 1, 8, 0, 0);
  w.answer("2024-05-01 12:00:00");
  GoldDraw& hud = *w.g.world().first<GoldDraw>();
  EXPECT_GE(hud.GotAttacked_TotalAttackers, 13);  // 400 minutes at most, 30 a period at most
  EXPECT_EQ(hud.GotAttackedTemLaunch, 0);
  EXPECT_EQ(co.ActiveShield, 0);
}

}  // namespace
