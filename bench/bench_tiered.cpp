// Every payment, income tick and money text goes through these; they must stay far below
// a microsecond.
#include <benchmark/benchmark.h>

#include "state/amount_text.h"
#include "state/tiered_routines.h"

namespace {

void BM_TieredAdd(benchmark::State& state) {
  double money = 1.5, moneyMonada = 2;
  for (auto _ : state) {
    // The amount takes the balance's own tier, so it stays of a comparable size however far the
    // balance has climbed.
    double x = 350, tx = moneyMonada;
    benchmark::DoNotOptimize(x);
    scr_addMoney(money, moneyMonada, x, tx);
    if (moneyMonada > 150) moneyMonada = 2;  // stay in range of the suffix table
    benchmark::DoNotOptimize(money);
  }
}
BENCHMARK(BM_TieredAdd);

void BM_TieredPay(benchmark::State& state) {
  for (auto _ : state) {
    // The balance is set afresh on every pass. Carried over, it would be used up by the payments,
    // and later passes would time only the refusal.
    double money = 1.2, moneyMonada = 3, price = 900, priceTier = 2;
    // Makes the price opaque to the compiler, which could otherwise work out the whole purchase
    // from constants.
    benchmark::DoNotOptimize(price);
    if (scr_canBuyLoop(money, moneyMonada, price, priceTier))
      scr_payMoney(money, moneyMonada, price, priceTier);
    benchmark::DoNotOptimize(money);
    benchmark::DoNotOptimize(moneyMonada);
  }
}
BENCHMARK(BM_TieredPay);

void BM_TieredText(benchmark::State& state, double value, double tier) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(tieredText(value, tier));
  }
}
// The cases take tiers 0, 1, 150 and 300, so that a slow path in one range does not hide behind a
// fast one in another.
BENCHMARK_CAPTURE(BM_TieredText, units, 987'654.4, 0);
BENCHMARK_CAPTURE(BM_TieredText, millions, 1.499999, 1);
BENCHMARK_CAPTURE(BM_TieredText, twoLetterSuffix, 16.666666, 150);
BENCHMARK_CAPTURE(BM_TieredText, beyondTheTable, 125.5, 300);

void BM_RealText(benchmark::State& state) {
  // 16.666... has no finite decimal form, so the text cannot be made as if for a whole number.
  double v = 1000.0 / 60;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v);
    benchmark::DoNotOptimize(realText(v));
  }
}
BENCHMARK(BM_RealText);

}  // namespace
