#pragma once
// What finishing a running countdown at once costs in gems.

// The price factor: 1 makes 10 gems a remaining minute (construction), 0.5 makes 5
// (renovation); the seconds count as a fraction of a minute.
constexpr double constructionPriceFactor = 1;
constexpr double renovationPriceFactor = 0.5;

// The price for hours:mins:secs left: halved while the gold credit card runs, then made
// whole, and at least 1. Damaged time fields price as nothing left, so the price is 1.
double gemFinishPrice(double hours, double mins, double secs, double factor, bool goldCard);
