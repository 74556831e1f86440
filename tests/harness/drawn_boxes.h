#pragma once
// Where the pictures of a recorded frame lie, for tests of how a screen is laid out.
#include <vector>

#include "runtime/draw/look.h"
#include "runtime/draw/recording_canvas.h"

// The box a sprite call covers in design space, its scale and origin applied.
rt::Box drawnBox(const rt::RecordingCanvas::SpriteCall& s);
// The boxes of every draw of the sprite in the frame, in drawing order.
std::vector<rt::Box> drawnBoxes(const rt::RecordingCanvas& frame, int spr);
// Whether inner lies within outer, allowing `slack` points on each side (a negative slack
// asks for that margin inside).
bool liesWithin(const rt::Box& inner, const rt::Box& outer, double slack = 0);
// Whether the two boxes share any area.
bool overlap(const rt::Box& a, const rt::Box& b);
