#pragma once
// The popups that confirm finishing a construction or a renovation with gems, and their
// confirm buttons. A popup holds its owner Busy from the gem button's tap until it has
// slid out; the confirm button pays, or opens the instant gem shop when the gems fall short.
#include <string>

#include "presentation/tem_parent.h"
#include "runtime/draw/view.h"
#include "shop/payment/gem_payment.h"
#include "tower/common/press_bump.h"

namespace rt {
class Draw;
}

class FinishGemButton;
struct FinishOwner;

class FinishConfirmPopup : public temParent {
 public:
  static constexpr double popupY = 550, popupDepth = -40;
  static constexpr double closeDx = 182, closeDy = -161, confirmX = rt::screenMidX, confirmDy = 140;
  void onCreate() override;
  void onDraw(rt::Draw& d) override;
  void closePanel() override;     // takes the confirm button away, then slides out
  void onPanelLanded() override;  // the close and confirm buttons
  void onPanelGone() override;    // hands the owner back, unless a gem shop is over it

  int idd = 0;  // the floor under construction, from the gem button

  // The gem button whose price is confirmed, or nullptr when it has gone.
  FinishGemButton* gemButton() const;

 protected:
  explicit FinishConfirmPopup(const FinishOwner& owner) : owner_(owner) {}

 private:
  const FinishOwner& owner_;
  rt::InstanceId confirmButton_ = rt::noInstance;
};

// Over the play screen, for the construction.
class ConfirmPurchaseBuildFloor : public FinishConfirmPopup {
 public:
  ConfirmPurchaseBuildFloor();
};

// Over the renovation panel.
class ConfirmPurchaseBuildPrestige : public FinishConfirmPopup {
 public:
  ConfirmPurchaseBuildPrestige();
};

class FinishConfirmButton : public rt::Instance, public GemBuyButton {
 public:
  static constexpr double buttonDepth = -41;
  void onCreate() override;
  void onStep() override;
  void onTap() override;

  int idd = 0;                            // the floor under construction
  rt::InstanceId popup = rt::noInstance;  // the popup it sits in

 protected:
  virtual bool canFinish() const { return true; }  // besides the gems
  virtual void finishNow() = 0;                    // the owner's finish operation
  virtual std::string spendReport(double price) const = 0;

 private:
  void grantGemPurchase() override;
  GemShopHost gemShopHost() override { return {}; }
  tower::PressBump bump_;
};

class BuildFloorGemsConfirm : public FinishConfirmButton {
 protected:
  bool canFinish() const override;  // only while a construction countdown exists
  void finishNow() override;
  std::string spendReport(double price) const override;
};

class BuildPrestigeGemsConfirm : public FinishConfirmButton {
 protected:
  void finishNow() override;
  std::string spendReport(double price) const override;
};
