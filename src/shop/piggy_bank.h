#pragma once
// The piggy bank: its left-side icon and its window.
#include "presentation/sprite_table.h"
#include "runtime/core/instance.h"
#include "shop/slide_out_stand_in.h"

// Stand-in: the piggy-bank work adds its gems display and the window a tap opens.
class piggyBank : public rt::Instance {
 public:
  void onCreate() override;
};

// Stand-in: the piggy-bank work adds its offer; until then the window slides out at once
// and hands the main screen back as the real one does when it has gone.
class PiggyBankTem : public SlideOutStandIn {
 public:
  PiggyBankTem() : SlideOutStandIn(15) {}
};
