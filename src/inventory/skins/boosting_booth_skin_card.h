#pragma once
// A card of the skins grid: its skin's roof on a card that tells whether the skin is in use
// or not owned; a locked event skin shows how many of its fragments are collected. The
// cards scroll up and down as one (SkinsMove) while the booth panel takes input, and a
// release over a resting card shows its skin in the preview.
#include "presentation/shown_later.h"
#include "runtime/core/events.h"

class BoostingBoothSkinCard : public ShownLater {
 public:
  void onStep() override;
  void onDraw(rt::Draw& d) override;
  void onTapRelease() override;
  void onGlobalHold() override;
  void onDragStart(const rt::Gesture& g) override;
  void onDragMove(const rt::Gesture& g) override;
  void onDragEnd(const rt::Gesture& g) override;

  static constexpr double cardDepth = -41;
  static constexpr double hiddenAtOrAbove = 375;  // under the preview
  static constexpr double pickableFrom = 520;     // no pick while scrolled up toward the preview
  static constexpr double scrollRun = 440;

  int idd = 1;  // the skin, written by the tab at once
  int HotelSpr = rt::noSprite;
  double HotelSkinSize = 1;
  int Selected = 0, Locked = 0;
  double ExtraSkinY = 0;
  // SkinsMove
  double flickVelY = 0, drag_offsetY = 0;
  double ylimitS = 0, ylimit = 0;  // the smallest and the largest y it may take

  void pickSkinCardPicture();
  void markSkinInUse();
  void markSkinLocked();
  void setSkinCardLook();

 private:
  void onShow() override;
  bool placed_ = false;
};
