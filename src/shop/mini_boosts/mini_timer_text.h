#pragma once
// The time left on a small timer of the stack: minutes, a colon and two-digit seconds.
#include <string>

std::string miniTimerText(double mins, double secs);  // 4:05
