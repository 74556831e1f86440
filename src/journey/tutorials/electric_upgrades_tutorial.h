#pragma once
// The electricity upgrades tutorial, started by the first opening of the upgrades panel:
// it holds the panel while it explains the upgrades and hands it back 20 frames after.
#include "attack/electric/electric_upgrades_tem.h"
#include "journey/tutorials/panel_tutorial_box.h"
#include "journey/tutorials/picture_box.h"
#include "presentation/sprite_table.h"

class ElectricUpgradesTutorial : public PictureBox<PanelTutorialBox<ElectricUpgradesTem>> {
 public:
  static constexpr PictureBoxPlace place{spr_electricUpgradesTutorial,
                                         -35,
                                         860,
                                         1,
                                         869,
                                         0.97,
                                         50,
                                         "Spend cash for harder strikes and more power"};
  static constexpr int handBackFrames = 20;
  void onCreate() override;

 protected:
  void takeFocus() override;
  void handOff() override;
};
