#pragma once
// The one way to give booster cards: they wait in the inventory until activated.
#include "inventory/booster_kinds.h"

// Adds count cards of the kind and duration, raises the inventory icon's tick and writes the
// booster part of the save file at once (the full save does not hold the cards).
void grantBoosterCard(int kind, BoosterDuration duration, double count);
