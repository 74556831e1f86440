// Sounds: the synthesised tones and the mixer front, on SDL's dummy audio device.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sound_synth.h"

namespace {

// A ladder and three loops, as a game would name them.
const rt::SynthVoices voices{{{"loopPad", rt::LoopVoice::pad},
                              {"loopRising", rt::LoopVoice::risingArpeggio},
                              {"loopRocking", rt::LoopVoice::rockingArpeggio}},
                             "pickup"};

TEST(SoundSynth, LadderClimbsAndOtherNamesKeepTheirVoice) {
  double last = 0;
  for (int n = 1; n <= 10; ++n) {
    const rt::Tone t = rt::toneFor("pickup" + std::to_string(n), voices);
    EXPECT_GT(t.frequency, last) << n;
    EXPECT_FALSE(t.music);
    last = t.frequency;
  }
  EXPECT_EQ(rt::toneFor("snd_comeIn", voices).frequency, rt::toneFor("snd_comeIn", voices).frequency);
  EXPECT_NE(rt::toneFor("snd_comeIn", voices).frequency, rt::toneFor("snd_comeOut", voices).frequency);
  // Names that only look like the ladder are ordinary effects, and so is every name when
  // the game names no ladder.
  EXPECT_LT(rt::toneFor("pickupX", voices).seconds, 1.0);
  EXPECT_EQ(rt::toneFor("pickup2", {}).frequency, rt::toneFor("pickup2", {{}, "other"}).frequency);
}

TEST(SoundSynth, MusicLoopsShareOneLengthAndLoopWithoutAClick) {
  const char* loops[] = {"loopPad", "loopRising", "loopRocking"};
  constexpr int rate = 8000;
  const size_t length = rt::synthesise(loops[0], rate, voices).size();
  for (const char* name : loops) {
    ASSERT_TRUE(rt::toneFor(name, voices).music) << name;
    EXPECT_FALSE(rt::toneFor(name, {}).music) << name;  // only the names the game gives
    const std::vector<int16_t> s = rt::synthesise(name, rate, voices);
    EXPECT_EQ(s.size(), length) << name;  // started together, they stay in time
    EXPECT_GT(s.size(), size_t(rate));
    EXPECT_LT(std::abs(int(s.back()) - int(s.front())), 3000) << name;
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 1000) << name;   // audible
    EXPECT_LT(peak, 16000) << name;  // and soft, under the effects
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
  rt::SdlAudio audio("/nonexistent", voices);
  if (!audio.active()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  audio.playSound("loopPad", true);
  audio.playSound("pickup1", false);
  audio.playSound("pickup1", false);
  EXPECT_TRUE(audio.isPlaying("loopPad"));
  EXPECT_TRUE(audio.isPlaying("pickup1"));
  EXPECT_EQ(Mix_Playing(-1), 3);  // the two pickups overlap on their own channels
  audio.stopSound("pickup1");
  EXPECT_FALSE(audio.isPlaying("pickup1"));
  EXPECT_TRUE(audio.isPlaying("loopPad"));
  EXPECT_FALSE(audio.isPlaying("snd_neverPlayed"));
  audio.stopSound("snd_neverPlayed");
}

TEST(SdlAudio, WithoutADeviceEverythingIsSilent) {
  AudioDriver driver("no-such-driver");
  rt::SdlAudio audio;
  EXPECT_FALSE(audio.active());
  audio.playSound("loopPad", true);
  EXPECT_FALSE(audio.isPlaying("loopPad"));
  audio.stopSound("loopPad");
}

}  // namespace
