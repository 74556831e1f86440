#pragma once
// How the synthesiser voices the game's sounds that have no file.
#include "runtime/sdl/sound_synth.h"

// The three music loops play chords; the coin streak ("snd_candyCoin1", "2" ...) climbs.
rt::SynthVoices gameSoundVoices();
