#pragma once
// How the game writes numbers: the one real-to-text conversion, whole numbers with
// thousands separators, and the text of a tiered amount.
#include <string>
#include <string_view>

// Every number shown without formatting, and every tiered value at tier 1 and above:
// at most two decimals, rounded to the nearest with exact halves away from zero, trailing
// zeros dropped: 1.5 -> "1.5", 2 -> "2", 16.666 -> "16.67", 0.125 -> "0.13", -0.001 -> "0".
// Not-a-number and infinities read "nan", "inf" and "-inf".
std::string realText(double v);

// One part of a countdown's text, such as "12m " for (12, "m "): nothing at 0 or below.
std::string timePartText(double n, const char* unit);

// v rounded to the nearest whole number, halves away from zero, with "," between groups
// of three digits: 1234567 -> "1,234,567", -1500 -> "-1,500", 999.6 -> "1,000".
std::string groupedWholeText(double v);

// Tiers 0 to 211 have a suffix.
inline constexpr int tierSuffixCount = 212;
bool tierHasSuffix(double tier);

// The suffix of a tier: "" for 0, "m", "b", "t", then "aa" to "az" for 4 to 29 and seven
// more blocks of 26, first letter b to h, up to "hz" at 211. "" for a tier without one.
std::string_view scr_getEndingText(double tier);

// The text of an amount: at tier 0 the grouped whole number ("1,234,567"), otherwise the
// real text of the value, a blank and the suffix ("1.5 m", "2.99 aa"). The caller adds any
// sign or label. A whole tier beyond the table (or below 0) is written in scientific form
// of the amount it stands for ("5e639"); a fractional or non-finite tier shows the value
// and " ?", since its scale is unknown.
std::string tieredText(double value, double tier);
