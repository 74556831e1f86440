#pragma once
// The booth panel's two tab buttons; pressing the tab not shown shows it.
#include "inventory/boost_booth_tem.h"
#include "presentation/shown_later.h"

class InventoryButtons : public ShownLater {
 public:
  static constexpr double rowY = 171, buttonDepth = -33;
  void onTap() override;
  BoothTab idd = BoothTab::inventory;

 private:
  void onShow() override;
};
