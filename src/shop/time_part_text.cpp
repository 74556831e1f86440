/*
 * Formats one countdown part, leaving out counts of 0 or less.
 */
#include "shop/time_part_text.h"

#include "state/amount_text.h"

std::string timePartText(double n, const char* unit) { return n > 0 ? realText(n) + unit : ""; }
