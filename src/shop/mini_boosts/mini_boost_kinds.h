#pragma once
// The three mini boosters: a factor of the guests' coins, of their arrivals or of the
// serve speed, each running 1 minute 59 seconds with its icon in the timer stack.
#include "shop/mini_boosts/mini_booster_draw.h"
#include "state/controller.h"

struct MiniBoostKind {
  double Controller::*factor;  // 1 while off
  double Controller::*mins;
  double Controller::*secs;
  int picture;
  MiniBoosterDraw* (*icon)();  // the kind's icon on screen, or none
  void (*makeIcon)();
};

inline constexpr int miniBoostKinds = 3;
inline constexpr double miniBoostMinutes = 1, miniBoostSeconds = 59;

const MiniBoostKind& miniBoostKind(MiniBoost k);
