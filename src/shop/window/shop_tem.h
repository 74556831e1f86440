#pragma once
// The shop window.
#include "presentation/focus_panel.h"

// Stand-in: the shop work adds the window itself, its tabs and the managers tab that creates
// the manager card; until then it is only the focus flag the manager panel holds.
class shopTem : public FocusPanel {};
