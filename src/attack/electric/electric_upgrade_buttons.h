#pragma once
// The three buy buttons of the electricity upgrades panel: one upgrade per tap, repeated
// while held, each purchase saved at once. Each button shows its price and what it raises.
#include <string>

#include "attack/electric/electric_upgrade_kind.h"
#include "tower/floor_panel/panel_money_button.h"

class ElectricUpgradeButton : public PanelMoneyButton {
 public:
  static constexpr double buttonDepth = -32;
  explicit ElectricUpgradeButton(ElectricUpgradeKind kind);
  void onDraw(rt::Draw& d) override;

  // The stored price in normal form, then its text.
  void refreshUpgradePrice();
  // The picture by whether the money pays the price.
  void refreshUpgradeAffordable() { testAffordability(); }

  const ElectricUpgradeKind kind;

 protected:
  TieredAmount price() const override;
  void buy(TieredAmount price) override;
  void placeButton() override;
  void refreshPriceTexts() override;
  bool panelWaits() const override;  // the electricity panel's
  void cannotPay() override {}       // the locked picture says it all

  // What one purchase raises, and how the button shows it.
  virtual void applyUpgrade() = 0;
  virtual void drawUpgradeValue(rt::Draw& d) = 0;
  virtual void emitPressFlashes();
};

class ElectricGeneratorUpgrade : public ElectricUpgradeButton {
 public:
  static constexpr double rateStep = 0.00875;
  ElectricGeneratorUpgrade() : ElectricUpgradeButton(ElectricUpgradeKind::Generator) {}

 protected:
  void applyUpgrade() override;
  void drawUpgradeValue(rt::Draw& d) override;
};

class ElectricLimitUpgrade : public ElectricUpgradeButton {
 public:
  ElectricLimitUpgrade() : ElectricUpgradeButton(ElectricUpgradeKind::Limit) {}
  void refreshLimitText();

  std::string LimitText;

 protected:
  void placeButton() override;
  void applyUpgrade() override;
  void drawUpgradeValue(rt::Draw& d) override;
};

class LightningBoltUpgrade : public ElectricUpgradeButton {
 public:
  static constexpr double damageStep = 5;
  static constexpr double hammerX = 102, hammerY = 374, hammerScale = 0.6, lastHammerScale = 0.875;
  static constexpr double barX = 160, barY = 357, barWide = 479, barHigh = 35;
  LightningBoltUpgrade() : ElectricUpgradeButton(ElectricUpgradeKind::LightningBolt) {}

  void levelUpHammer();
  void refreshHammerPicture();

  int HammerSprite = -1;
  double HammerScale = hammerScale, HammerBarWide = 0;

 protected:
  void placeButton() override;
  void applyUpgrade() override;
  void drawUpgradeValue(rt::Draw& d) override;
  void emitPressFlashes() override;
};

// The panel's three buttons, and their removal.
void createElectricUpgradeButtons();
void destroyElectricUpgradeButtons();
