// The cash's own adding and paying: every change of Money through them is counted, so the
// play screen's money text can follow it. And the gems' paying, counted as spent.
#include "state/controller.h"
#include "state/tiered_routines.h"

void Controller::scr_addMoney(double value, double tier) {
  ::scr_addMoney(Money, MoneyMonada, value, tier);
  countMoneyChange();
}

void Controller::scr_payMoney(double value, double tier) {
  ::scr_payMoney(Money, MoneyMonada, value, tier);
  countMoneyChange();
}

void Controller::scr_payGems(double n) {
  Diamonds -= n;
  TotalGemsSpend += n;
}

void Controller::countMoneyChange() { moneyChange_ = {moneyChange_.count + 1, Money, MoneyMonada}; }
