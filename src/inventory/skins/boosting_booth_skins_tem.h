#pragma once
// The skins tab's preview of the picked skin and the equip button beside it. The preview
// starts on skin 1 whatever is in use; equipping an owned skin puts it on the hotel at once.
#include "presentation/shown_later.h"

class BoostingBoothSkinsTem : public ShownLater {
 public:
  void onDraw(rt::Draw& d) override;

  static constexpr double previewDepth = -42, placeY = 640;

  int SelectedSkin = 1;
  int HotelSpr = rt::noSprite;
  double ExtraHotelSize = 1;

  // Its picture and scale from SelectedSkin.
  void showSelectedSkin();

 private:
  void onShow() override { showSelectedSkin(); }
};

class BoostingBoothEquipButton : public ShownLater {
 public:
  void onTap() override;

  static constexpr double buttonDepth = -43, placeX = 553, placeY = 453;

  // Locked while the picked skin is not owned, equipped while it is in use, else equip.
  void refreshEquipButton();

 private:
  void onShow() override;
};
