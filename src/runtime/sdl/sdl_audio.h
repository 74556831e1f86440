#pragma once
// Sounds through SDL2_mixer: assets/sounds/NAME.ogg or NAME.wav when present, else a
// sound synthesised in the game's voices. Each play takes its own channel, so repeats in a frame
// overlap. Without an audio device (tests, CI, servers) it stays silent and does nothing.
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>

#include "runtime/sdl/sound_synth.h"
#include "runtime/services/audio.h"

namespace rt {

class SdlAudio : public Audio {
 public:
  explicit SdlAudio(std::string soundDir = "assets/sounds", SynthVoices voices = {});
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool active() const { return open_; }
  void playSound(const std::string& name, bool loop) override;
  void stopSound(const std::string& name) override;  // every channel playing it
  bool isPlaying(const std::string& name) const override;

 private:
  Mix_Chunk* chunk(const std::string& name);
  Mix_Chunk* loaded(const std::string& name) const;

  bool open_ = false;
  int rate_ = 44100;
  std::string dir_;
  SynthVoices voices_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace rt
