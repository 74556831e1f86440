#pragma once
// The income factors that run on while the player is away, each for the time it had left
// when the player left: the boosters and the advert multiplier. The offline earnings pay
// each stretch of the absence at the factors that ran in it.
#include <vector>

struct RunningFactor {
  double factor = 1;   // the income factor while it runs
  double seconds = 0;  // the time it has left
};

struct AwayFactors {
  std::vector<RunningFactor> boosters;  // each running kind
  RunningFactor advert;                 // the advert multiplier's step and time left
};

// The factors as the saved timers hold them: the booster family and the multiplier.
AwayFactors awayFactorsNow();

// The minutes of income that [0, seconds) of absence pays, at the gold per minute that
// held the booster factor badge and the advert multiplier advert when the player left:
// a stretch in which all of them run counts its minutes, and a stretch after one ended
// counts them at the gold per minute without it (the ended booster's factor out of the
// sum, the multiplier back at 1). Gold per minute already holds both, so neither is
// added on top.
double awayIncomeMinutes(const AwayFactors& f, double seconds, double badge, double advert);
