// The holder's creation and start-up, driven through a real boot of the game.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/game_harness.h"
#include "harness/timer_test_access.h"
#include "shop/packs/make_money.h"
#include "state/controller.h"
#include "state_test_support.h"

namespace {

// Looks for one recorded call that equals the whole text, so a differing value at its end is a
// miss. Neither the order nor the number of the calls matters here.
bool sent(GameHarness& g, const std::string& call) {
  const auto& calls = g.telemetry().calls;
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Counts the recorded calls that begin with the prefix. Searching backwards from position 0 can
// match only at the very start, so the comparison adds 1 for such a call and 0 for any other.
int count(GameHarness& g, const std::string& prefix) {
  int n = 0;
  for (const auto& c : g.telemetry().calls) n += c.rfind(prefix, 0) == 0;
  return n;
}

TEST(StartUp, FirstStartMakesAUserAndWritesTheWholeState) {
  GameHarness g;
  g.boot();
  Controller& c = Co();

  // The length is asserted before the letters are looked at, because the letter check would pass
  // on an empty id.
  ASSERT_EQ(c.UserID.size(), 25u);
  EXPECT_TRUE(std::all_of(c.UserID.begin(), c.UserID.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; }));
  EXPECT_EQ(c.canSetUserID, 0);
  EXPECT_EQ(c.TotalLoginTimes, 1);
  EXPECT_EQ(c.APKVersion, "12.1");
  EXPECT_TRUE(sent(g, "cloud|" + c.UserID + "|Total Logins|1"));
  EXPECT_TRUE(sent(g, "cloud|" + c.UserID + "|APK Version|12.1"));
  EXPECT_TRUE(sent(g, "appEventsStart"));
  EXPECT_TRUE(sent(g, "cloudStart"));
  EXPECT_EQ(count(g, "analyticsStart|"), 1);
  EXPECT_TRUE(sent(g, "analyticsStart||Idle Hotel Tower|1.0|"));  // the game names itself

  // The same values are now read back from the save file, since the fields in memory say nothing
  // about what was written.
  auto keys = fileEntries(g.saveFileText());
  EXPECT_GT(keys.size(), 1100u);
  EXPECT_EQ(keys["canSetUserID"], "0");
  EXPECT_EQ(keys["TotalLoginTimes"], "1");
  EXPECT_EQ(keys["UserID"], c.UserID);
  EXPECT_EQ(keys["Diamonds"], "500");
  EXPECT_EQ(g.world().count<MakeMoney>(), 1);
  EXPECT_TRUE(g.world().first<MakeMoney>()->persistent);
}

// Follows the start-up frame by frame: after one frame the booster entries are still missing and
// the first entry is not counted, and the second frame brings both.
TEST(StartUp, BoostersAndTheFirstEntryFollowTwoFramesLater) {
  GameHarness g;
  g.boot();
  const std::string id = Co().UserID;
  g.step();
  // Asks whether the key exists instead of comparing its value, because an entry that was written
  // with an empty value must also fail here.
  EXPECT_EQ(fileEntries(g.saveFileText()).count("BoostHave5Min1"), 0u);
  EXPECT_EQ(Co().FirstEntered, 0);
  g.step();
  auto keys = fileEntries(g.saveFileText());
  EXPECT_EQ(keys.count("BoostHave5Min1"), 1u);
  EXPECT_EQ(keys.count("BoostingBoothSkin"), 1u);
  EXPECT_EQ(keys["FirstEntered"], "1");
  EXPECT_TRUE(sent(g, "cloud|" + id + "|Time Spend|0 (Just Entered)"));
  EXPECT_TRUE(sent(g, "cloud|" + id + "|Total Gems Gained|500"));
  EXPECT_TRUE(sent(g, "cloud|" + id + "|Total Floors|1"));
}

TEST(StartUp, SecondStartLoadsTheSameUserAndCountsTwoLogins) {
  GameHarness first;
  first.boot();
  // Three frames take the first game past its first entry, which comes in the second frame and is
  // saved. That is why the second game must not report "Just Entered" again.
  first.step(3);
  // Copied before the second game boots, because Co() is read again afterwards for the second
  // game's holder.
  const std::string id = Co().UserID;
  // A sum set by hand: the second game can show 123 only if it loaded what the first one saved.
  Co().Money = 123;
  ASSERT_TRUE(Co().Saving());
  first.platform().ini->flush();  // on the disk before the second game reads it

  // The second game opens the first one's data directory, so its start finds an existing save.
  GameHarness second(GameHarness::Options{rt::osAndroid, true, first.dataDir()});
  second.boot();
  second.step(3);
  EXPECT_EQ(Co().UserID, id);
  EXPECT_EQ(Co().TotalLoginTimes, 2);
  EXPECT_EQ(Co().Money, 123);
  EXPECT_EQ(count(second, "cloud|" + id + "|Time Spend|0 (Just Entered)"), 0);
  EXPECT_TRUE(sent(second, "cloud|" + id + "|Total Logins|2"));
}

// Both desktop systems start on a directory that already holds a device game's save. A login count
// of 1, where a loading start would reach 2, shows that the save was not read.
TEST(StartUp, DesktopBuildNeverLoadsAndStartsSilent) {
  GameHarness first;
  first.boot();
  first.step(3);
  first.platform().ini->flush();  // the first game's saves land before the others write
  // The games run one after the other on the same directory, so the macOS start also finds what
  // the Windows game wrote, and must still count a single login.
  for (int os : {rt::osWindows, rt::osMacOS}) {
    GameHarness g(GameHarness::Options{os, true, first.dataDir()});
    g.boot();
    Controller& c = Co();
    EXPECT_EQ(c.TotalLoginTimes, 1);
    EXPECT_EQ(c.Aud, 0);
    EXPECT_EQ(c.CompletedFirstTutorial, 1);
    EXPECT_EQ(c.TestMode, 1);
    EXPECT_EQ(c.AnalTesting, 1);
    EXPECT_EQ(c.depth, -400);
    EXPECT_EQ(count(g, "analyticsStart|"), 0);
    EXPECT_TRUE(g.platform().audio->isPlaying("snd_lobbySound") == false);
    EXPECT_EQ(fileEntries(g.saveFileText())["Aud"], "0");  // written as usual
  }
}

TEST(StartUp, DeviceStartsWithSoundAndOneOfTheTwoMusicLoops) {
  GameHarness g;
  g.boot();
  auto& audio = *g.platform().audio;
  EXPECT_TRUE(audio.isPlaying("snd_lobbySound"));
  // Comparing two truth values for being unequal means exactly one loop plays: the test fails when
  // both are on and also when both are off.
  EXPECT_NE(audio.isPlaying("snd_casualMusic1"), audio.isPlaying("snd_casualMusic2"));
  EXPECT_EQ(Co().TestMode, 0);
  EXPECT_EQ(Co().depth, -500);
}

TEST(StartUp, EveryStartCountsThreeMinutesOfPlayInItsFirstFrame) {
  GameHarness g;
  g.boot();
  // Boot alone counts nothing; the text is still empty until the first frame has run.
  EXPECT_EQ(Co().TotalTime, "");
  g.step();
  EXPECT_EQ(Co().CasualClockMins, 3);
  EXPECT_EQ(Co().TotalTime, "(0d 0h 3m)");
  EXPECT_EQ(fileEntries(g.saveFileText())["CasualClockMins"], "3");
  EXPECT_TRUE(sent(g, "analytics|V.12.1: Time Path|Total Time I Played (0d 0h 3m)"));
  // 10800 frames are three minutes at 60 frames a second. Stopping one frame short and then
  // running the last one pins the next count to that exact frame.
  g.step(10800 - 1);
  EXPECT_EQ(Co().CasualClockMins, 3);
  g.step();
  EXPECT_EQ(Co().CasualClockMins, 6);
}

TEST(StartUp, PlayClockCarriesMinutesIntoHoursAndHoursIntoDays) {
  GameHarness g;
  g.boot();
  // This frame uses up the count that every start makes at once, so the values set below are not
  // disturbed by it.
  g.step();
  Controller& c = Co();
  // Three more minutes make 57 into 60, which becomes 0 and carries an hour; 23 hours become 24,
  // which becomes 0 and carries a day, so 4 days become 5.
  c.CasualClockMins = 57;
  c.CasualClockHours = 23;
  c.CasualClockDays = 4;
  // Makes the play clock due in the next frame, instead of after the rest of its 10800.
  rt::TimerTestAccess::arm(c, Controller::tickCasualClock, 1);
  g.step();
  EXPECT_EQ(c.CasualClockMins, 0);
  EXPECT_EQ(c.CasualClockHours, 0);
  EXPECT_EQ(c.CasualClockDays, 5);
  EXPECT_EQ(c.TotalTime, "(5d 0h 0m)");
  auto keys = fileEntries(g.saveFileText());
  EXPECT_EQ(keys["CasualClockDays"], "5");
  EXPECT_EQ(keys["CasualClockHours"], "0");
}

TEST(StartUp, AndroidKeepsThreeCallBackNotificationsAndTheDailyReward) {
  GameHarness g;
  auto& n = *g.platform().notifications;
  // Two notifications are already waiting before the boot. The one marked Daily_Reward must
  // survive it, while the one marked "data:" must be gone and the three call-back ones stand in
  // the list.
  n.schedule(GameHarness::startTime() + 500, "daily", "msg", "Daily_Reward");
  n.schedule(GameHarness::startTime() + 600, "old", "msg", "data:");
  g.boot();
  g.step(5);
  auto titles = [&] {
    std::vector<std::string> t;
    for (auto& p : n.pending()) t.push_back(p.title);
    return t;
  };
  EXPECT_EQ(titles(), (std::vector<std::string>{"daily", "Your Hotel is Closed!",
                                                "Your hotel has been closed for a while",
                                                "Your hotel has stopped making money"}));
  // Entry 0 is the daily reward, so the call-back notifications begin at 1: the first is due two
  // hours after the start and the last two days after it.
  EXPECT_EQ(n.pending()[1].at, GameHarness::startTime() + 2 * 3600);
  EXPECT_EQ(n.pending()[3].at, GameHarness::startTime() + 2 * 86400);
  // The device clock moves on a minute and then 3600 frames run. The count stays at 4 and the
  // first due time moves by the same 60 seconds, so newly scheduled call-backs replace the old
  // ones instead of piling up.
  g.advanceClock(60);
  g.step(3600);
  EXPECT_EQ(n.pending().size(), 4u);
  EXPECT_EQ(n.pending()[1].at, GameHarness::startTime() + 60 + 2 * 3600);
}

TEST(StartUp, OtherSystemsScheduleNoNotifications) {
  GameHarness g(GameHarness::Options{rt::osIOS, true, ""});
  g.boot();
  // Runs as many frames as the Android test does in all, so that both the scheduling at the start
  // and the later renewal would have had time to show.
  g.step(5 + 3600);
  EXPECT_TRUE(g.platform().notifications->pending().empty());
}

TEST(StartUp, DefaultsOfANewGame) {
  GameHarness g;
  g.boot();
  Controller& c = Co();
  struct Check {
    const char* what;
    // Fields of different number types are all turned into double here, which lets one table and
    // one comparison serve them.
    double got, want;
  };
  const Check checks[] = {
      {"Diamonds", c.Diamonds, 500},
      {"TotalGemsGained", c.TotalGemsGained, 500},
      {"prestigeMoney", c.prestigeMoney[1], 1},
      {"prestigeMoneyMonada", c.prestigeMoneyMonada[1], 4},
      {"PrestigeAchievements", c.PrestigeAchievements[1], 15},
      {"SeasonStars", c.SeasonStars, 20},
      {"RewardTiersUnlocked", c.RewardTiersUnlocked, 1},
      {"SeasonPassDays", c.SeasonPassDays, 1},
      {"SeasonPassHours", c.SeasonPassHours, 23},
      {"SeasonPassMins", c.SeasonPassMins, 59},
      {"target of kind 13", c.CurrentAchievementProgressMax[13], 30},
      {"step of kind 13", c.AchievementIncRate[13], 50},
      {"target of kind 18", c.CurrentAchievementProgressMax[18], 50},
      {"level of kind 1", c.AchievementLv[1], 1},
      {"ElectricPower", c.ElectricPower, 100},
      {"ElectricLimit", c.ElectricLimit, 100},
      {"LightningBoltDamage", c.LightningBoltDamage, 38},
      {"place of row 7", c.PvpLeaderboardActualRanking[7], 7},
      {"skin 1 owned", c.HotelSkinUnlocked[1], 1},
      {"skin 2 owned", c.HotelSkinUnlocked[2], 0},
      {"first level price", c.MainUpgradePrice[1][0], 3.7},
      {"first level tier", c.MainUpgradePriceMonada[1][0], 0},
      {"fee of floor 4", c.FloorStructureFee[1][4], 388800000},
      {"fee tier of floor 4", c.FloorStructureFeeMonada[1][4], 4},
      {"serve time of floor 7", c.FloorLoadingBarMax[7], 6144},
      {"fragments for kind 10", c.BoosterFragmentMax[10], 2000},
      {"achievement of floor 4", c.AchFloorUpgradeAchID[4], 15},
      {"tier plate", c.BronzeTemId[1][2], -4},
      {"last visit", c.LastTimeVisited[3], GameHarness::startTime()},
      {"curHotel", c.curHotel, 1},
      {"maxHotels", c.maxHotels, 5},
      {"trueMaxFloors", c.trueMaxFloors, 7},
      {"TheNotchY", c.TheNotchY, 37},
      {"MultiSale", c.MultiSale, 1},
      {"VisibleAds", c.VisibleAds, 1},
      {"MultiBadge", c.MultiBadge, 1},
  };
  // A mismatch does not end the loop, so one run reports each wrong default under its label.
  for (const Check& k : checks) EXPECT_EQ(k.got, k.want) << k.what;
  EXPECT_EQ(c.myName, "Guest12538");
  EXPECT_EQ(c.RankText, "Unranked");
  EXPECT_EQ(c.NextPurchaseTag, "x50");
  // The indices sit on both sides of a change: 7 to 8 goes from Common to Rare, and 17 to 18 from
  // Epic to Legendary.
  EXPECT_EQ(c.CardRarity[7], "Common");
  EXPECT_EQ(c.CardRarity[8], "Rare");
  EXPECT_EQ(c.CardRarity[17], "Epic");
  EXPECT_EQ(c.CardRarity[18], "Legendary");
  EXPECT_EQ(c.PvPLeaderboardName[3], "");
}

}  // namespace
