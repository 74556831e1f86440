#include "growth/gem_finish/gem_finish_price.h"

#include <cmath>

#include "runtime/services/random.h"

double gemFinishPrice(double hours, double mins, double secs, double factor, bool goldCard) {
  double p = (secs / 60 * 10 + mins * 10 + hours * 600) * factor;
  if (goldCard) p *= 0.5;
  p = rt::roundNearest(p);
  return std::isfinite(p) && p > 0 ? p : 1;
}
