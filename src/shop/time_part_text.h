#pragma once
// The offers' countdown texts are built of parts such as "12m ", each shown only while
// its count is above 0.
#include <string>

// "12m " for (12, "m "); nothing at 0 or below.
std::string timePartText(double n, const char* unit);
