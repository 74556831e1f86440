#pragma once
// The pack-granting object: the start-up creates exactly one and it lives for the whole
// run; the shop's buttons set BuyId to a pack and raise its grant.
#include "runtime/core/instance.h"

// Stand-in: the shop work completes it with grantPack and the pack contents.
class MakeMoney : public rt::Instance {
 public:
  double BuyId = 0;
};
