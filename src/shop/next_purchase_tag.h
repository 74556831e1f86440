#pragma once
// The next-purchase tag: its picture by the bonus the next purchase carries, and the tilted
// way the sales cards and the starter pack draw it, over its own shadow.
#include <string>

#include "runtime/draw/draw.h"

int nextPurchaseTagPicture(const std::string& tag);
void drawTiltedTag(rt::Draw& d, int picture, rt::Point at, double scale);
