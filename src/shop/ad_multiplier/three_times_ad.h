#pragma once
// The head-up icon of the advert income multiplier, placed in the play scene: it slides
// in from the left, shows the step and the time left, and opens the multiplier panel.
#include "presentation/overshoot_slide.h"
#include "shop/adverts/ad_parent.h"

class threeTimesAd : public AdParent {
 public:
  static constexpr double startX = -150, restX = 0, restY = 325, homeDepth = -27;
  static constexpr double smallScale = 0.825;  // beside the piggy-bank icon
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void onTap() override;  // the panel, while the play screen takes taps

  enum Timer { slide = 0, burnFlames = 1, pinkGlow = 2, shine = 3 };
  static constexpr rt::TimerSlots timers = AdParent::timers.with({slide, burnFlames, pinkGlow, shine});

  void refreshAdMultiplierIcon();  // the lit picture while the multiplier runs
  void fitAdMultiplierIcon();      // smaller while a piggy-bank icon is on screen
  void refreshAdMultiplierDigits();

  enum SlidePhase { outward = slidingIn, back = slidingBack, resting = atRest };
  int Phase = outward;
  int GoldNumbersImg = 0;

 private:
  void stepSlide();
  // The middle of the icon, where its effects and rays sit.
  double midX() const { return x + 50 * image_xscale; }
  double midY() const { return y + 45 * image_yscale; }
};
