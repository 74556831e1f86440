#pragma once
// The shop's bottom-bar button and the gem counter of the top bar.
#include <string>

#include "presentation/bottom_icons.h"
#include "presentation/sprite_table.h"
#include "runtime/core/instance.h"

// Stand-in: the shop work adds the shop window a tap opens, the gold picture and the flash.
class boostersButton : public rt::Instance {
 public:
  void onCreate() override;
  // Shows the button once the shop is unlocked: at its creation and when the second floor
  // above the ground opens.
  void unlockShopButton();
};

// Stand-in: the shop work adds the instant gem shop a tap opens; until then it shows the
// gems in the top bar's gem box, bounces as flying gems land and turns the shared ray angles.
class ShopButton : public rt::Instance {
 public:
  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  void onTimer(int slot) override;
  enum Timer { bounceGemCounter = 0, spinRays = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({bounceGemCounter, spinRays});
  // A flying gem landed: the gem icon pops, bounceGemCounter shrinks it back every 2
  // frames, then it sparkles.
  void gemLanded();
  double ExtraPosX = 0;      // 27 while the compact top bar makes room for the shield box
  double rot = 0, rot2 = 0;  // degrees; the ray pictures of the main screen turn with them
  double CashSize = 1, CashShrink = 0;

 private:
  void shrinkGemIcon();
};
