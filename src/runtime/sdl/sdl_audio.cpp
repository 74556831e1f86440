/*
 * Plays named sounds on a fixed set of mixer channels, loading each name once into a map that owns
 * the chunks until destruction. A first play tries the sound files and then falls back to
 * synthesis; stopping and querying look only at what is already loaded. If the device cannot be
 * opened, open_ stays false and the public calls return early.
 */
#include "runtime/sdl/sdl_audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace rt {

namespace {
constexpr int channelCount = 32;
constexpr const char* fileKinds[] = {".ogg", ".wav"};

// ALSA reports its search for a missing sound card straight on stderr; a machine without
// sound runs quietly.
class QuietStderr {
 public:
  // The redirection works on the file descriptor, so it also catches output from libraries.
  // Flushing first sends text already buffered to the real stderr.
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};
}  // namespace

SdlAudio::SdlAudio(std::string soundDir, SynthVoices voices)
    : dir_(std::move(soundDir)), voices_(std::move(voices)) {
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(channelCount);
  Uint16 format = 0;
  int channels = 0;
  // The device may settle on another rate than the one requested, and synthesis uses the rate
  // reported here.
  Mix_QuerySpec(&rate_, &format, &channels);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Channels are halted first because they may still be reading the chunks freed below.
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::loaded(const std::string& name) const {
  auto it = chunks_.find(name);
  return it == chunks_.end() ? nullptr : it->second;
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  // Sound names are the game's own identifiers; anything path-like is not looked up as a file.
  if (name.find('/') == std::string::npos && name.find("..") == std::string::npos) {
    for (const char* kind : fileKinds) {
      const std::string path = dir_ + "/" + name + kind;
      std::error_code ec;
      // A file that exists but fails to load does not end the search: the next kind is tried, then
      // synthesis.
      if (std::filesystem::is_regular_file(path, ec) && (c = Mix_LoadWAV(path.c_str()))) break;
    }
  }
  if (!c) {
    const std::vector<uint8_t> wav = wavFile(synthesise(name, rate_, voices_), rate_);
    // The mixer decodes into its own buffer and the 1 makes it close the stream, so the local
    // bytes may go away afterwards.
    c = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
  }
  // A null result is stored too, so a name that failed is not tried again on each play.
  chunks_[name] = c;
  return c;
}

void SdlAudio::playSound(const std::string& name, bool loop) {
  if (!open_) return;
  // Channel -1 asks for a free one; with all 32 busy the sound is not played. A loop count of -1
  // repeats until halted.
  if (Mix_Chunk* c = chunk(name)) Mix_PlayChannel(-1, c, loop ? -1 : 0);
}

void SdlAudio::stopSound(const std::string& name) {
  if (!open_) return;
  Mix_Chunk* c = loaded(name);
  if (!c) return;
  // Channels are matched by chunk pointer. Mix_GetChunk can still report a finished sound, hence
  // the check that the channel is playing.
  for (int ch = 0; ch < channelCount; ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == c) Mix_HaltChannel(ch);
}

bool SdlAudio::isPlaying(const std::string& name) const {
  if (!open_) return false;
  Mix_Chunk* c = loaded(name);
  if (!c) return false;
  for (int ch = 0; ch < channelCount; ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == c) return true;
  return false;
}

}  // namespace rt
