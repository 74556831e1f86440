#pragma once
// The shop's bottom-bar button and the gem counter of the top bar: both open the shop.
#include "runtime/core/instance.h"
#include "tower/common/press_bump.h"

// The shop button: hidden until the shop is unlocked, then it flashes now and then and
// marks a free chest waiting; lifting the finger over it opens the shop.
class boostersButton : public rt::Instance {
 public:
  static constexpr double homeX = 53, homeY = 1210, homeDepth = -28;
  static constexpr double freeMarkAbove = 62, freeMarkScale = 1.1;
  static constexpr int firstFlash = 5, flashEvery = 120;
  enum Timer { flash = 0 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({flash});

  void onCreate() override;
  void onStep() override { bump.step(); }
  void onTimer(int slot) override;
  void onTap() override;
  void onTapRelease() override;
  void onDraw(rt::Draw& d) override;
  // Shows the button once the shop is unlocked: at its creation and when the second floor
  // above the ground opens.
  void unlockShopButton();

  tower::PressBump bump;
};

// The gem counter: the gems owned less those still flying in, so the count climbs as they
// land; it bounces as each lands and turns the shared ray angles. Shown, and tappable, only
// with the top bar's extras; a tap opens the shop once the shop button shows.
class ShopButton : public rt::Instance {
 public:
  static constexpr double smallFontFrom = 10000;
  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  void onTimer(int slot) override;
  void onTap() override;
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
