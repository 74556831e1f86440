#pragma once
// The golden bird that flies across the sky now and then.
#include "runtime/core/instance.h"

// Stand-in: the golden-bird work adds the tap that pays two minutes of income, its rays
// and sparkles; until then the bird crosses the sky and leaves.
class GoldBird : public rt::Instance {
 public:
  enum Timer { launch = 0 };
  void onCreate() override;
  void onTimer(int slot) override;
  void onPathEnd() override { destroy(); }
};
