#pragma once
// The gem buttons that finish a running construction or renovation at once: each shows
// the price of the time left, and a tap asks for confirmation in a popup.
#include "runtime/core/instance.h"
#include "tower/common/press_bump.h"

namespace rt {
class Draw;
}

struct FinishOwner;

class FinishGemButton : public rt::Instance {
 public:
  void onStep() override;
  void onTap() override;

  double Price = 1;  // gems; the confirm button charges this value
  int idd = 0;       // the floor under construction

 protected:
  explicit FinishGemButton(const FinishOwner& owner) : owner_(owner) {}
  void drawDiscountBadge(rt::Draw& d, double above) const;
  tower::PressBump bump_;

 private:
  const FinishOwner& owner_;
};

// On the tower, over the floor under construction. Its countdown creates it (never for the
// first floor above the ground), reprices it every tick and removes it on completion.
class BuildFloorWithGems : public FinishGemButton {
 public:
  static constexpr double homeX = 485, aboveBaseLine = 148, homeDepth = -15;
  static constexpr double topBarBottom = 215;  // taps on the top bar are not the button's
  enum Timer { firstPrice = 0 };
  static constexpr rt::TimerSlots timers = FinishGemButton::timers.with({firstPrice});
  BuildFloorWithGems();
  void onCreate() override;
  void onStep() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void priceConstructionFinish();  // Price from the construction time left
};

// On the renovation panel, right of the video offer, while a renovation runs. The panel
// creates it; the renovation's completion and the panel's close remove it.
class PrestigeBuildWIthGems : public FinishGemButton {
 public:
  static constexpr double homeX = 490, homeY = 1039, homeDepth = -32;
  static constexpr int repriceFrames = 15;
  enum Timer { reprice = 1 };
  static constexpr rt::TimerSlots timers = FinishGemButton::timers.with({reprice});
  PrestigeBuildWIthGems();
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void priceRenovationFinish();  // Price from the renovation time left
};
