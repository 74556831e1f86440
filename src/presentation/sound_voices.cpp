/*
 * Pairs each music loop with a chord pattern and names the coin streak's prefix.
 */
#include "presentation/sound_voices.h"

rt::SynthVoices gameSoundVoices() {
  return {{{"snd_lobbySound", rt::LoopVoice::pad},
           {"snd_casualMusic1", rt::LoopVoice::risingArpeggio},
           {"snd_casualMusic2", rt::LoopVoice::rockingArpeggio}},
          "snd_candyCoin"};
}
