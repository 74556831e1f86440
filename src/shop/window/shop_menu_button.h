#pragma once
// A tab button of the shop window's bottom band: a tap shows its tab, unless it is the one
// shown. The shown tab's button has a small arrow over it; the chests tab's a mark while a
// free chest waits.
#include "presentation/shown_later.h"
#include "shop/window/shop_tab.h"
#include "tower/common/press_bump.h"

class shopMenuButton : public ShownLater {
 public:
  static constexpr double markerAbove = 78, freeMarkDx = 58, freeMarkDy = -40, nameDy = -18;

  void onStep() override { bump.step(); }
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  ShopTab idd = ShopTab::sales;  // written by the shop at once
  tower::PressBump bump;

 private:
  void onShow() override;
};
