#pragma once
// The away detector of the play screen, created one frame after its start.
#include "runtime/core/instance.h"

// Stand-in: the offline-earnings work adds the absence check against the last visit.
class IdleController : public rt::Instance {};
