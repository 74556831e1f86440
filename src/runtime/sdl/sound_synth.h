#pragma once
// Sounds for names without a file: short tones for effects, soft chord loops
// for the music, all made from the name so each sound keeps its own voice.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// Every loop shares key, chords and length, so loops started together stay in tune and in
// time; each plays them in its own voice.
enum class LoopVoice { pad, risingArpeggio, rockingArpeggio };

struct MusicLoop {
  std::string name;
  LoopVoice voice;
};

// What the game tells the synthesiser about its sound names: the loops, and the prefix of
// a ladder whose names PREFIX1, PREFIX2 ... climb a major scale one step per number (a
// streak of pickups); other names are short effects.
struct SynthVoices {
  std::vector<MusicLoop> loops;
  std::string ladder;  // empty: no ladder
};

struct Tone {
  double frequency = 440;  // the pitch of an effect; the first chord's root for a loop
  double seconds = 0.15;
  bool music = false;  // a loop pattern rather than a blip
};

Tone toneFor(const std::string& name, const SynthVoices& voices);

// Mono 16-bit samples of the sound at the given rate.
std::vector<int16_t> synthesise(const std::string& name, int sampleRate, const SynthVoices& voices);

// A complete WAV file (RIFF, mono, 16-bit PCM) holding the samples.
std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace rt
