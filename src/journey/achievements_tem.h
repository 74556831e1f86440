#pragma once
// The achievements panel.
#include "presentation/focus_panel.h"

// Stand-in: the journey work adds the panel, its medals and the achievement chest; until
// then it is only the focus flag that a chest opened from it holds.
class AchievementsTem : public FocusPanel {};
