#pragma once
// Comparisons for values stepped by decimal fractions (0.2, 0.085, 0.05): a sum that is
// mathematically on the bound counts as on it, so the step counts come out whole.
namespace fuzzy {
constexpr double eps = 1e-5;
constexpr bool above(double a, double b) { return a - b > eps; }
constexpr bool below(double a, double b) { return b - a > eps; }
}  // namespace fuzzy
