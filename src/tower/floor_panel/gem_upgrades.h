#pragma once
// The two permanent gem upgrades of a floor, bought on the gems tab of its upgrade panel:
// the income factor (EpicMoneyLevel, read by scr_floorMulti) and the serve-speed factor
// (EpicServeLevel, read by a guest's serve timer), with their gem prices.
#include "presentation/shown_later.h"
#include "shop/payment/gem_payment.h"
#include "shop/payment/gem_price.h"
#include "tower/common/press_bump.h"

enum class EpicButtonKind { money = 1, serve = 2 };

constexpr int maxEpicMoneyLevel = 4, maxEpicServeLevel = 5;
constexpr double epicServeStepBoost = 0.05;
constexpr int epicServeBarLength = 10;

// The gem price a purchase of the kind would charge now: halved and rounded while the gold
// credit card runs.
double epicPrice(EpicButtonKind kind, int f);
// Whether the kind's next step exists: below its maximum (and, for the income, at one of
// the factors of the step table, so a damaged save is never charged for nothing).
bool epicStepOpen(EpicButtonKind kind, int f);
// The steps themselves, with the tower and button refreshes that show them.
void epicMoneyStep(int f);
void epicServeStep(int f);

// One gem-upgrade button of the gems tab. The panel creates it and writes idd, ButtonId
// and, during the guided walk, EpicUpTutorial = 1 on the income button.
class trueUpgradesButton : public ShownLater, public GemBuyButton {
 public:
  void onCreate() override;
  void onStep() override;
  void onTap() override;
  void onDraw(rt::Draw& d) override;

  static constexpr double moneyY = 837, serveY = 1120, buttonX = 585;
  static constexpr double restDepth = -33, walkDepth = -36;

  int idd = 0;       // the floor
  int ButtonId = 1;  // EpicButtonKind
  int canBuy = 0;
  int Maxed = 0;
  int EpicUpTutorial = 0;

  void refreshEpicButton();  // Maxed, canBuy and the picture

 private:
  tower::PressBump bump_;
  void onShow() override;
  EpicButtonKind kind() const { return ButtonId == 2 ? EpicButtonKind::serve : EpicButtonKind::money; }
  void grantGemPurchase() override;  // the kind's step
  GemShopHost gemShopHost() override { return {}; }
  std::string spendReport() const;  // with the level the step reached
  void takeFreeWalkStep();
};
