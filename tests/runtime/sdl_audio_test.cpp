// Sounds: the stand-in tones and the mixer front, on SDL's dummy audio device.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sound_synth.h"

namespace {

TEST(SoundSynth, CoinStreakClimbsAndOtherNamesKeepTheirVoice) {
  double last = 0;
  for (int n = 1; n <= 10; ++n) {
    const rt::Tone t = rt::toneFor("snd_candyCoin" + std::to_string(n));
    EXPECT_GT(t.frequency, last) << n;
    EXPECT_FALSE(t.music);
    last = t.frequency;
  }
  EXPECT_EQ(rt::toneFor("snd_comeIn").frequency, rt::toneFor("snd_comeIn").frequency);
  EXPECT_NE(rt::toneFor("snd_comeIn").frequency, rt::toneFor("snd_comeOut").frequency);
  // Names that only look like the ladder are ordinary effects.
  EXPECT_LT(rt::toneFor("snd_candyCoinX").seconds, 1.0);
}

TEST(SoundSynth, MusicLoopsShareOneLengthAndLoopWithoutAClick) {
  const char* loops[] = {"snd_lobbySound", "snd_casualMusic1", "snd_casualMusic2"};
  constexpr int rate = 8000;
  const size_t length = rt::synthesise(loops[0], rate).size();
  for (const char* name : loops) {
    ASSERT_TRUE(rt::toneFor(name).music) << name;
    const std::vector<int16_t> s = rt::synthesise(name, rate);
    EXPECT_EQ(s.size(), length) << name;  // started together, they stay in time
    EXPECT_GT(s.size(), size_t(rate));
    EXPECT_LT(std::abs(int(s.back()) - int(s.front())), 3000) << name;
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 1000) << name;    // audible
    EXPECT_LT(peak, 16000) << name;   // and soft, under the effects
  }
}

TEST(SoundSynth, WavFileHoldsTheSamples) {
  const std::vector<int16_t> samples = {0, 1000, -1000, 32767};
  const std::vector<uint8_t> wav = rt::wavFile(samples, 22050);
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(wav[44 + 2] | (wav[44 + 3] << 8), 1000);
}

// Picks the audio driver for one test.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(SdlAudio, PlaysOverlapsLoopsAndStopsByName) {
  AudioDriver driver("dummy");
  rt::SdlAudio audio("/nonexistent");
  if (!audio.active()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  audio.playSound("snd_lobbySound", true);
  audio.playSound("snd_candyCoin1", false);
  audio.playSound("snd_candyCoin1", false);
  EXPECT_TRUE(audio.isPlaying("snd_lobbySound"));
  EXPECT_TRUE(audio.isPlaying("snd_candyCoin1"));
  EXPECT_EQ(Mix_Playing(-1), 3);  // the two coins overlap on their own channels
  audio.stopSound("snd_candyCoin1");
  EXPECT_FALSE(audio.isPlaying("snd_candyCoin1"));
  EXPECT_TRUE(audio.isPlaying("snd_lobbySound"));
  EXPECT_FALSE(audio.isPlaying("snd_neverPlayed"));
  audio.stopSound("snd_neverPlayed");
}

TEST(SdlAudio, WithoutADeviceEverythingIsSilent) {
  AudioDriver driver("no-such-driver");
  rt::SdlAudio audio;
  EXPECT_FALSE(audio.active());
  audio.playSound("snd_lobbySound", true);
  EXPECT_FALSE(audio.isPlaying("snd_lobbySound"));
  audio.stopSound("snd_lobbySound");
}

}  // namespace
