#pragma once
// Sounds by name: play once or looping, stop. Callers check the sound switch themselves.
#include <cstddef>
#include <string>
#include <vector>

namespace rt {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void playSound(const std::string& name, bool loop) = 0;
  virtual void stopSound(const std::string& name) = 0;
  virtual bool isPlaying(const std::string& name) const = 0;
};

// For tests and silent runs: records what was asked. Only the latest one-shot sounds are
// kept, so a long headless run does not grow without end.
class RecordingAudio : public Audio {
 public:
  // Between keptSounds / 2 and keptSounds of the latest, oldest first.
  static constexpr size_t keptSounds = 512;
  std::vector<std::string> played;
  std::vector<std::string> looping;
  void playSound(const std::string& name, bool loop) override;
  void stopSound(const std::string& name) override;
  bool isPlaying(const std::string& name) const override;
};

}  // namespace rt
