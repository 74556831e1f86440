#pragma once
// The chest loading screen every opening goes through, wherever it starts: it takes the
// focus from the screen it opens over, prices the chest two frames later, shows it over a
// darkening screen while a bar fills ever faster, and hands it to the dealing screen when
// the bar is full. It ignores taps.
#include "inventory/chests/chest_backdrop.h"
#include "inventory/chests/chest_kind.h"
#include "runtime/draw/view.h"

class SoloChestOpening : public ChestBackdrop {
 public:
  static constexpr double screenX = rt::screenMidX, screenY = 640, screenDepth = -40;
  static constexpr double fullBar = 100;

  enum Timer { startChestLoading = 0, stepChestLoadingBar = 1 };
  static constexpr rt::TimerSlots timers =
      ChestBackdrop::timers.with({startChestLoading, stepChestLoadingBar});

  SoloChestOpening();
  void onCreate() override;  // takes the focus
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;

  ChestKind ChestType = ChestKind::Treasure;  // set by the opener right after creation
  int SendFromAd = 0;                         // 1: the reward of a rewarded video
  double myPrice = 0, myPriceMonada = 0;      // the chest's gold
  double LoadingBar = 0;                      // percent
  double loadingSped = 0.025;                 // growth per frame, itself growing
  int ChestSpr = rt::noSprite;

  void chestGoldValue();

 private:
  void beginLoading();
  void fillLoadingBar();
};

// Opens a chest at once. The opener has taken it from its source (a counter, gems, the free
// chest, a video) in the same step: the chest is kept in the save as the chest being opened,
// saved here at once with whatever the opener changed.
SoloChestOpening* openChestNow(ChestKind kind = ChestKind::Treasure, bool fromAd = false);
