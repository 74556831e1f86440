#pragma once
// Reads one recorded frame as a player reads it: which captions can be seen, and whether two
// of them lie on each other, one runs past the plate it is written on, or off the screen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/draw/recording_canvas.h"

// One line per fault, naming the texts; empty when the frame reads cleanly. The passes of one
// caption (its shadow, its outline) count as that caption; a text under an opaque picture
// drawn later is not seen and takes no part.
std::vector<std::string> textLayoutFaults(const rt::RecordingCanvas& frame);

// The picture of the same frame drawn without its texts: 0xAARRGGBB at a pixel of the port.
using TextlessPixel = std::function<uint32_t(int x, int y)>;

// One line per caption that reads below a contrast of 4.5:1 against what lies behind its
// letters: its outline where it has one (blended by the outline's strength), else the median
// of the picture under its box.
std::vector<std::string> textContrastFaults(const rt::RecordingCanvas& frame, const TextlessPixel& behind);
