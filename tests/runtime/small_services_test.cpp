// Notifications, recorded audio, the device log and the fake platform bundle.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/services/platform.h"

using namespace rt;

TEST(LocalNotifications, ScheduleGivesFreshIdsAndCancelRemovesOnlyThatOne) {
  LocalNotificationService n;
  const int a = n.schedule(100, "Your Hotel is Closed!", "Tap to Open!", "data:");
  const int b = n.schedule(200, "Daily", "Tap to Open!", "Daily_Reward");
  EXPECT_NE(a, b);
  n.cancel(a);
  // An id that matches nothing pending is ignored. After both cancels the second notification is
  // the one left, so its data is found at index 0.
  n.cancel(999);
  ASSERT_EQ(n.pending().size(), 1u);
  EXPECT_EQ(n.pending()[0].data, "Daily_Reward");
  const int c = n.schedule(300, "t", "m", "d");
  EXPECT_NE(c, a);  // ids are never handed out twice
}

TEST(RecordedAudio, LoopsPlayUntilStoppedAndRepeatsAreKept) {
  RecordingAudio audio;
  audio.playSound("snd_lobbySound", true);
  // A repeated looped start adds a second entry to played but none to looping, so one stopSound is
  // enough to end it.
  audio.playSound("snd_lobbySound", true);
  audio.playSound("snd_tapSound", false);
  audio.playSound("snd_tapSound", false);
  EXPECT_EQ(audio.played.size(), 4u);
  EXPECT_EQ(audio.looping, std::vector<std::string>{"snd_lobbySound"});
  EXPECT_TRUE(audio.isPlaying("snd_lobbySound"));
  // A one-shot sound is recorded in played yet counts as not playing; isPlaying answers for loops.
  EXPECT_FALSE(audio.isPlaying("snd_tapSound"));
  audio.stopSound("snd_lobbySound");
  EXPECT_FALSE(audio.isPlaying("snd_lobbySound"));
}

TEST(RecordedAudio, KeepsTheLatestSoundsOldestFirstAndLoopsRegardless) {
  RecordingAudio audio;
  audio.playSound("snd_lobbySound", true);
  for (int i = 0; i < 5000; ++i) audio.playSound("s" + std::to_string(i), false);
  // A range is checked because trimming may drop many entries at once: anything from half of
  // keptSounds up to keptSounds may remain.
  ASSERT_GE(audio.played.size(), RecordingAudio::keptSounds / 2);
  ASSERT_LE(audio.played.size(), RecordingAudio::keptSounds);
  // The newest entry is s4999, so the oldest kept is s(5000 - size). If 1000 were kept, the list
  // would run from s4000 to s4999.
  const int first = 5000 - static_cast<int>(audio.played.size());
  for (size_t k = 0; k < audio.played.size(); ++k)
    EXPECT_EQ(audio.played[k], "s" + std::to_string(first + k));
  // The lobby loop's own entry has been trimmed from played by now, so this answer cannot rest on
  // the play history.
  EXPECT_TRUE(audio.isPlaying("snd_lobbySound"));
}

TEST(DeviceLog, KeepsLinesAndEchoesOnlyWhenAsked) {
  SimpleDevice d;
  // The capture spans both calls, so the exact match below also shows that "quiet", logged with
  // echoLog off, wrote nothing to stderr.
  testing::internal::CaptureStderr();
  d.debugLog("quiet");
  d.echoLog = true;
  d.debugLog("V.1.0: Shop Open");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "V.1.0: Shop Open\n");
  EXPECT_EQ(d.log, (std::vector<std::string>{"quiet", "V.1.0: Shop Open"}));
  // This brings the total to 10002 lines, past the bound of 4096, so older lines must go while the
  // newest stays at the back.
  for (int i = 0; i < 10000; ++i) d.debugLog("x");
  EXPECT_LE(d.log.size(), 4096u);
  EXPECT_EQ(d.log.back(), "x");
}

TEST(FakePlatform, EveryServiceIsThereAndFilesLandInTheDataFolder) {
  const auto dir = std::filesystem::temp_directory_path() / "hotel_fake_platform" / "nested";
  // Removing the parent leaves neither folder level in place, so the save below works only if the
  // platform creates both.
  std::filesystem::remove_all(dir.parent_path());
  Platform p = makeFakePlatform(dir.string(), 1.7e9);
  EXPECT_TRUE(p.clock && p.random && p.ini && p.web && p.json && p.video && p.telemetry && p.notifications &&
              p.dialogs && p.device && p.audio);
  EXPECT_EQ(p.clock->now(), 1.7e9);
  EXPECT_EQ(p.osKind, osAndroid);
  EXPECT_EQ(p.dataDir, dir.string());
  p.ini->open("EX1.ini");
  p.ini->writeNumber("EX1", "Money", 1);
  EXPECT_TRUE(p.ini->close());
  p.ini->flush();
  EXPECT_TRUE(std::filesystem::exists(dir / "EX1.ini"));
  // Both generators must be at their first draw for this to hold; an earlier draw from p.random
  // would break the equality.
  EXPECT_EQ(makeFakePlatform(dir.string(), 0).random->raw(), p.random->raw());  // fixed seed
  std::filesystem::remove_all(dir.parent_path());
}
