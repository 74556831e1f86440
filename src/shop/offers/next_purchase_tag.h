#pragma once
// The next-purchase tag: its picture by the bonus the next purchase carries, and the tilted
// way the sales cards and the starter pack draw it, over its own shadow, with the time of
// the booster card it stands for under it.
#include <string>

#include "runtime/draw/draw.h"

int nextPurchaseTagPicture(const std::string& tag);
void drawTiltedTag(rt::Draw& d, int picture, rt::Point at, double scale);

// What the tag's bonus card runs for, as the captions beside the tag read.
inline constexpr const char* purchaseBonusTime = "+10 min";
