#include <algorithm>

#include "runtime/services/audio.h"

namespace rt {

// A one-shot sound is over as soon as it is recorded; only loops stay playing.
void RecordingAudio::playSound(const std::string& name, bool loop) {
  if (played.size() >= keptSounds) played.erase(played.begin(), played.begin() + keptSounds / 2);
  played.push_back(name);
  if (loop && !isPlaying(name)) looping.push_back(name);
}

void RecordingAudio::stopSound(const std::string& name) { std::erase(looping, name); }

bool RecordingAudio::isPlaying(const std::string& name) const {
  return std::find(looping.begin(), looping.end(), name) != looping.end();
}

}  // namespace rt
