// The game's synthesised voices: its coin streak climbs and its three music loops play chords.
#include "presentation/sound_voices.h"

#include <gtest/gtest.h>

#include <string>

TEST(SoundVoices, CoinStreakClimbsAndTheMusicLoopsPlayInTime) {
  const rt::SynthVoices voices = gameSoundVoices();
  double last = 0;
  for (int n = 1; n <= 10; ++n) {
    const rt::Tone t = rt::toneFor("snd_candyCoin" + std::to_string(n), voices);
    EXPECT_GT(t.frequency, last) << n;
    last = t.frequency;
  }
  const double length = rt::toneFor("snd_lobbySound", voices).seconds;
  for (const char* loop : {"snd_lobbySound", "snd_casualMusic1", "snd_casualMusic2"}) {
    EXPECT_TRUE(rt::toneFor(loop, voices).music) << loop;
    EXPECT_EQ(rt::toneFor(loop, voices).seconds, length) << loop;
  }
  EXPECT_FALSE(rt::toneFor("snd_comeIn", voices).music);
}
