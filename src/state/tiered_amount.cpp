#include "state/tiered_amount.h"

#include <cmath>
#include <limits>

namespace {

constexpr double million = 1'000'000;
constexpr double thousand = 1000;

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Stores (nv, nt) only when both are numbers, so an overflow never reaches the holder.
void store(double& v, double& t, double nv, double nt) {
  if (!finite(nv, nt)) return;
  v = nv;
  t = nt;
}

}  // namespace

void tieredAdd(double& v, double& t, double x, double tx) {
  if (tx == t) {
    store(v, t, v + x, t);
  } else if (t == 1 && tx == 0) {
    store(v, t, v + x / million, t);
  } else if (t == 0 && tx == 1) {
    store(v, t, v / million + x, 1);
  } else if (tx - t >= 2) {
    store(v, t, x, tx);
  } else if (t >= 1 && tx >= 1 && tx - t == 1) {
    store(v, t, v / thousand + x, tx);
  } else if (t >= 1 && tx >= 1 && t - tx == 1) {
    store(v, t, v + x / thousand, t);
  }
  // Otherwise the addend is two or more tiers below: too small to count.
}

void tieredPay(double& v, double& t, double x, double tx) {
  if (tx == t) {
    store(v, t, v - x, t);
  } else if (t == 1 && tx == 0) {
    store(v, t, v - x / million, t);
  } else if (tx >= 1 && t - tx == 1) {
    store(v, t, v - x / thousand, t);
  }
  // Otherwise the price is two or more tiers below (too small to count) or above.
}

void tieredNormaliseUp(double& v, double& t) {
  // An infinite value would divide by 1000 forever.
  if (!finite(v, t)) return;
  if (t == 0 && v >= million) {
    v /= million;
    t = 1;
  }
  if (t < 1) return;
  // Finite values fall below 1000 within about a hundred steps.
  while (v >= thousand) {
    v /= thousand;
    t += 1;
  }
}

void tieredNormaliseDown(double& v, double& t) {
  if (!finite(v, t) || !(t >= 1)) return;
  if (v == 0) {
    t = 0;
    return;
  }
  double nv = v, nt = t;
  // Each step multiplies a non-zero value by at least 1000, so a positive value passes 1
  // and a negative one overflows within a few hundred steps, whatever the tier.
  while (nv < 1 && nt > 0) {
    nv *= thousand;
    nt -= 1;
    if (nt == 0) nv *= thousand;
    if (!std::isfinite(nv)) {
      nv = std::numeric_limits<double>::lowest();
      nt = 0;
      break;
    }
  }
  v = nv;
  t = nt;
}

bool tieredCanBuy(double h, double th, double p, double tp) {
  if (!finite(h, th) || !finite(p, tp)) return false;
  if (tp == 0) return (th == 0 && h >= p) || th >= 1;
  if (tp >= 1) return (th == tp && h >= p) || th - tp >= 1;
  return false;
}

double tieredProductTier(double ta, double tb) { return ta == 0 ? tb : tb == 0 ? ta : ta + tb + 1; }

TieredAmount tieredProduct(TieredAmount a, TieredAmount b) {
  return {a.value * b.value, tieredProductTier(a.tier, b.tier)};
}

bool tieredClampLoaded(double& v, double& t) {
  const double oldV = v, oldT = t;
  if (!finite(v, t)) {
    v = 0;
    t = 0;
  } else {
    t = t < 0 ? 0 : std::floor(t);
    tieredNormaliseUp(v, t);
    tieredNormaliseDown(v, t);
  }
  return !(v == oldV && t == oldT);
}
