#pragma once
// Effect sounds, played only while the sound switch Aud is on.
#include <string>

void playEffectSound(const std::string& name);
