#pragma once
// The panels a video's chest may open over: the floor panel, the renovation panel and the
// multiplier panel. They are held while the chest's popups are up and freed after.
#include "presentation/focus_panel.h"

// Every such panel open takes this state; true when there was one.
bool setPanelsUnderChestState(Focus state);
