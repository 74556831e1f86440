#pragma once
// A gem-pack card of the shop's gems tab, in a 2 x 2 grid that does not scroll: the pack's
// gems and price on its card back; a tap asks the store for the pack.
#include "presentation/shown_later.h"
#include "tower/common/press_bump.h"

class OrginalGemsCardButton : public ShownLater {
 public:
  static constexpr double cardDepth = -32, backAbove = 85;
  static constexpr double tapTop = 330, tapBottom = 1130;  // finger y the cards answer within

  void onStep() override;  // the card back, stamped
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  int idd = 1;  // the pack 1..4, written by the shop at once
  tower::PressBump bump;

 private:
  void onShow() override;
};
