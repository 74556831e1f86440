#pragma once
// The mini-booster ticker of the play screen.
#include "runtime/core/instance.h"

// Stand-in: no mini booster is ever started, so its factors stay at 1 and it has nothing
// to count; the adverts work adds its timer icons.
class miniBoostsControll : public rt::Instance {};
