#pragma once
// A guest strolling on an opponent floor: it only wanders, it is never served.
#include "runtime/core/instance.h"

class miniCustomer : public rt::Instance {
 public:
  int idd = 0;  // the floor, set by the creator
};
