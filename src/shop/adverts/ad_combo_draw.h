#pragma once
// How the advert panels show the video combo: the chest a full combo brings, and the count
// toward it as a bar across the panel with "n/3" on it.
#include "runtime/draw/draw.h"

struct AdComboChestLook {
  double labelAbove;  // the "may contain" label above the chest
  double chestScale, raysScale;
};

// The label, the chest in the turning rays of the main screen, all at the panel's alpha.
void drawAdComboChest(rt::Draw& d, rt::Point chest, const AdComboChestLook& look, double alpha);

// The bar at this top, its count centred on centreX; leaves font23 centred set.
void drawAdComboBar(rt::Draw& d, double centreX, double top);
