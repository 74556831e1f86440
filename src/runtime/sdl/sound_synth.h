#pragma once
// Stand-in sounds for names without a file: short tones for effects, soft chord loops
// for the music, all made from the name so each sound keeps its own voice.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

struct Tone {
  double frequency = 440;  // the pitch of an effect; the first chord's root for a loop
  double seconds = 0.15;
  bool music = false;      // a loop pattern rather than a blip
};

Tone toneFor(const std::string& name);

// Mono 16-bit samples of the sound at the given rate.
std::vector<int16_t> synthesise(const std::string& name, int sampleRate);

// A complete WAV file (RIFF, mono, 16-bit PCM) holding the samples.
std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace rt
