#pragma once
// The countdown of the floor under construction.
#include "runtime/core/instance.h"

// Stand-in: the floor-building work adds its tick, its drawing and the completion of the
// floor, and creates it when a construction starts; until then it only takes time away.
class BuildingDraw : public rt::Instance {
 public:
  double TotalSecsGone = 0;  // handed over by the offline report, capped to its limit
  void catchUpConstruction();
};
