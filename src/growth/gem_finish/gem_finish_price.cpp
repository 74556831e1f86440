/*
 * Turns the time left into gems: 1:30:30 at factor 1 makes 600 + 300 + 5 = 905 before any card
 * discount.
 */
#include "growth/gem_finish/gem_finish_price.h"

#include <cmath>

#include "shop/payment/gem_price.h"

double gemFinishPrice(double hours, double mins, double secs, double factor, bool goldCard) {
  const double p = goldCardGemPrice((secs / 60 * 10 + mins * 10 + hours * 600) * factor, goldCard);
  return std::isfinite(p) && p > 0 ? p : 1;
}
