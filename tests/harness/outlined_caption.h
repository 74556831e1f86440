#pragma once
// How an outlined caption reads: its letters against the ring of passes drawn under them.
#include <string>

#include "runtime/draw/recording_canvas.h"

// The contrast of the caption's top pass against its outline ring in the frame; 0 when the
// caption is not drawn or stands on no ring (a plain or shadowed caption).
double outlineContrast(const rt::RecordingCanvas& frame, const std::string& text);
