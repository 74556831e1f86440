#pragma once
// How a booster's time left reads: "2d 5h" while days are left, else hours, minutes and
// seconds as "0:04:59" or "13:00:07".
#include <string>

#include "inventory/booster_timers.h"

std::string boosterTimeText(const BoosterTime& t);
