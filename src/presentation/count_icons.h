#pragma once
// The small picture in front of an amount that tells what it counts: a coin on a price, a
// gem on a gem price, a clock on a time, a tower on a count of floors, a guest on guests.
#include <string>

namespace rt {
class Draw;
}

enum class Counts { cash, gems, time, floors, guests };

// Draws the picture of what the caption counts in front of it, sized to the caller's font
// and placed by the caller's alignment, and returns the x at which the caller then draws the
// caption: picture and caption together stand where the caption alone would have stood
// (centred captions move right by half the picture, left-aligned ones start after it,
// right-aligned ones keep their end).
double drawCountIcon(rt::Draw& d, Counts what, double x, double y, const std::string& caption);
