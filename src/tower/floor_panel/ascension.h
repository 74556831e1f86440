#pragma once
// Floor ascension: a floor at the level cap starts its ladder again from level 1 while its
// income factor grows tenfold and every floor's by a tenth. Bought with gems or a video on
// the general tab of a maxed floor.
#include "shop/adverts/ad_button_parent.h"
#include "tower/common/press_bump.h"

constexpr double ascensionGemPrice = 50;  // the same with the gold credit card
constexpr double ascensionFloorFactor = 10, ascensionGlobalFactor = 1.1;

// Ascends floor f: bonuses, the ladder reset, the tower's and the floor button's pictures,
// then saves. Seats, FeeMultiplier and the gem upgrades stay.
void ascendFloor(int f);
// The ascension of the open panel's floor, which then shows its level button again.
void scr_ascesionReward();

// What the two ascension buttons share: hidden, placed 2 frames after creation, taps from
// 50 frames on while the floor panel is Wait, and the press bump. Each button arms its
// own two slots for these counts.
struct AscensionButtonTiming {
  static constexpr int placeFrames = 2, tapFrames = 50;
  AscensionButtonTiming(int placeAt, int tapsAt, double x, double y)
      : placeSlot(placeAt), tapSlot(tapsAt), buttonX(x), buttonY(y) {}
  int placeSlot, tapSlot;
  double buttonX, buttonY;
  int canTap = 0;
  tower::PressBump bump;

  void start(rt::Instance& self);
  void step(rt::Instance& self);
  bool onTimer(rt::Instance& self, int slot);  // false: not one of its slots
  bool press();                                // true when the tap counts; bumps it
};

class ascesionPayButton : public rt::Instance {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  enum Timer { place = 0, enableTaps = 1 };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with({place, enableTaps});
  static constexpr double buttonX = 585, buttonY = 758;
  AscensionButtonTiming timing{place, enableTaps, buttonX, buttonY};
};

class ascesionAdButton : public AdButtonParent {
 public:
  ascesionAdButton();
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;

  enum Timer { place = 1, enableTaps = 2 };  // slot 0 is the ready-picture refresh
  static constexpr rt::TimerSlots timers = AdButtonParent::timers.with({place, enableTaps});
  static constexpr double buttonX = 585, buttonY = 855;
  AscensionButtonTiming timing{place, enableTaps, buttonX, buttonY};

  void grantReward() override { grantAscensionAd(); }
  void grantAscensionAd();

 protected:
  bool takesTap() override { return timing.press(); }
  std::function<void()> rewardOnceGone() override;
};
