#pragma once
// The starter-pack offer: the pack and its time left, a close button and the buy button.
// The pack's grant ends the offer and closes the window.
#include <string>

#include "presentation/sprite_table.h"
#include "presentation/tem_parent.h"

class StarterPack : public temParent {
 public:
  static constexpr double restY = 550, panelDepth = -40;
  static constexpr double closeDx = 312, closeDy = -229, closeSize = 0.8;
  static constexpr int handBackFrames = 20;
  enum Timer { shine = 0 };
  static constexpr rt::TimerSlots timers = temParent::timers.with({shine});

  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;
  void onPanelLanded() override { showStarterPackButtons(); }
  void onPanelGone() override;

  void showStarterPackButtons();
  void refreshStarterPackTag();

  int TagSpr = spr_megaPurchaseTag;
  rt::InstanceId myBuyButton = rt::noInstance;
};

// Asks the store for the starter pack on any tap while it exists.
class StarterPackBuyButton : public rt::Instance {
 public:
  static constexpr double belowPanel = 188, buttonDepth = -41;
  void onCreate() override { sprite_index = spr_starterPackBuyButton; }
  void onTap() override;
};

// "1d 23h 59m ": the starter pack's time left, each part only while above 0.
std::string starterPackTimeLeft();
