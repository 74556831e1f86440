#pragma once
// The advert and offer timers of the play screen.
#include "runtime/core/instance.h"

// Stand-in: the adverts work adds the campaign, multiplier and fun-sales timers and the
// fun-sales rotation; the multiplier already loses the time away.
class AdManager : public rt::Instance {
 public:
  enum Timer { tickFunSales = 5 };  // armed by the third floor's opening, handled once the fun sales are built
  double TotalSecsGone = 0, TotalSecsGone_FunSales = 0;  // handed over by the offline report
  void catchUpAdMultiplier();
  void catchUpFunSales() { TotalSecsGone_FunSales = 0; }
};
