#include "runtime/sdl/sound_synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace rt {

namespace {

constexpr double tau = 6.283185307179586;

double semitones(double base, double steps) { return base * std::pow(2.0, steps / 12.0); }

uint32_t nameHash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// The ladder climbs a major scale, one step per pickup of a streak.
constexpr int majorSteps[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19};

constexpr double chordSeconds = 2.0;
constexpr int chordRoots[] = {0, 9, 5, 7};   // C, Am, F, G
constexpr int chordThirds[] = {4, 3, 4, 4};  // major or minor third above the root
constexpr double middleC = 261.6255653005986;

const MusicLoop* musicLoop(const std::string& name, const SynthVoices& voices) {
  for (const MusicLoop& m : voices.loops)
    if (name == m.name) return &m;
  return nullptr;
}

int ladderStep(const std::string& name, const std::string& ladder) {
  if (ladder.empty() || name.rfind(ladder, 0) != 0) return -1;
  const std::string digits = name.substr(ladder.size());
  if (digits.empty() || digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return -1;
  const int n = std::stoi(digits);
  return n >= 1 ? std::min(n, int(std::size(majorSteps))) - 1 : -1;
}

// A soft note: sine with a little second harmonic, rising and falling smoothly.
double note(double freq, double t, double length, double attack) {
  if (t < 0 || t >= length) return 0;
  const double env = std::min(1.0, t / attack) * std::pow(1.0 - t / length, 2.0);
  return env * (std::sin(tau * freq * t) + 0.25 * std::sin(tau * 2 * freq * t));
}

void addMusic(std::vector<double>& out, LoopVoice voice, int rate) {
  const int chords = int(std::size(chordRoots));
  for (int c = 0; c < chords; ++c) {
    const double start = c * chordSeconds;
    const double root = semitones(middleC, chordRoots[c]);
    const double tones[] = {root, semitones(root, chordThirds[c]), semitones(root, 7), root * 2};
    auto put = [&](double freq, double at, double length, double attack, double gain) {
      const size_t from = size_t(at * rate), n = size_t(length * rate);
      // A note ringing past the end wraps to the start, so the loop has no seam.
      for (size_t i = 0; i < n; ++i)
        out[(from + i) % out.size()] += gain * note(freq, double(i) / rate, length, attack);
    };
    if (voice == LoopVoice::pad) {
      for (int k = 0; k < 3; ++k) put(tones[k], start, chordSeconds, 0.4, 0.09);
      put(root / 2, start, chordSeconds, 0.3, 0.08);
    } else {
      static constexpr int rising[] = {0, 1, 2, 3, 2, 1, 2, 3};
      static constexpr int rocking[] = {0, 2, 1, 2, 3, 2, 1, 2};
      const int* order = voice == LoopVoice::risingArpeggio ? rising : rocking;
      const double beat = chordSeconds / 8;
      for (int b = 0; b < 8; ++b) put(tones[order[b]] * 2, start + b * beat, beat * 1.8, 0.01, 0.07);
    }
  }
}

}  // namespace

Tone toneFor(const std::string& name, const SynthVoices& voices) {
  if (musicLoop(name, voices)) return {middleC, chordSeconds * double(std::size(chordRoots)), true};
  if (int step = ladderStep(name, voices.ladder); step >= 0)
    return {semitones(523.2511306011972, majorSteps[step]), 0.12, false};
  // Other effects: a note of a pentatonic scale over two octaves and a length, both from the name.
  static constexpr int pentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
  const uint32_t h = nameHash(name);
  const double freq = semitones(392.0, pentatonic[h % std::size(pentatonic)]);
  const double seconds = 0.08 + 0.04 * double((h >> 8) % 6);
  return {freq, seconds, false};
}

std::vector<int16_t> synthesise(const std::string& name, int sampleRate, const SynthVoices& voices) {
  const Tone tone = toneFor(name, voices);
  std::vector<double> wave(size_t(tone.seconds * sampleRate), 0.0);
  if (const MusicLoop* loop = musicLoop(name, voices)) {
    addMusic(wave, loop->voice, sampleRate);
  } else {
    // A blip that slides a little upward, so it reads as a game sound rather than a beep.
    for (size_t i = 0; i < wave.size(); ++i) {
      const double t = double(i) / sampleRate;
      const double f = tone.frequency * (1.0 + 0.06 * t / tone.seconds);
      wave[i] = 0.35 * note(f, t, tone.seconds, 0.004);
    }
  }
  std::vector<int16_t> out(wave.size());
  for (size_t i = 0; i < wave.size(); ++i) out[i] = int16_t(std::clamp(wave[i], -1.0, 1.0) * 32767.0);
  return out;
}

std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples, int sampleRate) {
  std::vector<uint8_t> f;
  f.reserve(44 + samples.size() * 2);
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) f.push_back(uint8_t(s[i]));
  };
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) f.push_back(uint8_t(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    f.push_back(uint8_t(v));
    f.push_back(uint8_t(v >> 8));
  };
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  text("RIFF");
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(uint32_t(sampleRate));
  u32(uint32_t(sampleRate) * 2);
  u16(2);
  u16(16);
  text("data");
  u32(dataBytes);
  for (int16_t s : samples) u16(uint16_t(s));
  return f;
}

}  // namespace rt
