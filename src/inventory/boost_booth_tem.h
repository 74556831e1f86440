#pragma once
// The boosting booth panel: boosters, the inventory with its chests, fragments and skins.
#include "presentation/focus_panel.h"

// Stand-in: the booth work adds the panel, its tabs and rows; until then it is only the
// focus flag that a chest opened from its inventory holds.
class boostBoothTem : public FocusPanel {};
