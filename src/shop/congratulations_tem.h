#pragma once
#include "runtime/core/instance.h"

// Stand-in: the chests work adds the combo-bonus popup, its button and the chest it opens.
class congratulationsTem : public rt::Instance {};
