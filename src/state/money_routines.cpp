// The cash's own adding and paying: every change of Money is followed by its text.
#include "runtime/core/world.h"
#include "state/controller.h"
#include "state/tiered_routines.h"
#include "tower/play/vegas.h"

namespace {
void refreshMoneyTexts() {
  rt::world().forEach<TowerControll>([](TowerControll& t) { t.refreshMoneyText(); });
}
}  // namespace

void Controller::scr_addMoney(double value, double tier) {
  ::scr_addMoney(Money, MoneyMonada, value, tier);
  refreshMoneyTexts();
}

void Controller::scr_payMoney(double value, double tier) {
  ::scr_payMoney(Money, MoneyMonada, value, tier);
  refreshMoneyTexts();
}
