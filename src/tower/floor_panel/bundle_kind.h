#pragma once
// The bundles of levels one tap of the level button buys: 1, 10, 50 or 250 levels.
enum class BundleKind { one, ten, fifty, twoHundredFifty };
constexpr int bundleKinds = 4;
constexpr int buyAmounts[bundleKinds] = {1, 10, 50, 250};

// The bundle of a buy amount; any other amount buys single levels.
constexpr BundleKind bundleOf(int amount) {
  for (int k = 0; k < bundleKinds; ++k)
    if (buyAmounts[k] == amount) return BundleKind(k);
  return BundleKind::one;
}
constexpr int levelsOf(BundleKind k) { return buyAmounts[int(k)]; }
