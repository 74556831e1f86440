#pragma once
// The VIP guest's icon at the right edge of the head-up display: it slides in, blinks
// from its fifteenth second and goes at its nineteenth unless its offer takes it first.
// Its tap offers a Treasure chest for a video; until the first tap an arrow points at it.
#include "presentation/overshoot_slide.h"
#include "shop/adverts/ad_parent.h"

class VipCustomerAD : public AdParent {
 public:
  static constexpr double startX = 870, restX = 720, overshootX = 700, restY = 325, homeDepth = -27;
  static constexpr int hiddenBlinkFrames = 2, shownBlinkFrames = 5;

  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void onTap() override;
  void onDestroy() override;
  // The gold its video's chest would grant now, at the multiplier the video raises it to,
  // handed to the offer.
  void priceVipChest();

  enum Timer { slideInVipIcon = 0, blinkVipIcon = 1, expireVipIcon = 2, burnFlames = 3, glow = 4, shine = 5 };
  static constexpr rt::TimerSlots timers =
      AdParent::timers.with({slideInVipIcon, blinkVipIcon, expireVipIcon, burnFlames, glow, shine});

  enum SlidePhase { inward = slidingIn, back = slidingBack, resting = atRest };
  int Phase = inward;
  int On = 1;  // the blink: 0 for its hidden frames
  double myPrice = 0, myPriceMonada = 0;
  rt::InstanceId TutorialArrowHold = rt::noInstance;
  static constexpr double arrowScale = 0.8, arrowDx = -55, arrowDy = 20;

 private:
  void stepSlide();
  void blink();
  // The middle of the picture, which hangs left and down from the icon's place.
  double midX() const { return x - 55; }
  double midY() const { return y + 55; }
};
