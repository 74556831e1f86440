#pragma once
// A player with deep pockets: climbs a floor to the level cap in bundles of 250 through its
// upgrade panel and ascends it with gems, as often as a test likes.
#include <gtest/gtest.h>

#include <cmath>

#include "panel_game.h"
#include "tower/floor_panel/ascension.h"
#include "tower/guests/income.h"

namespace climb {

constexpr int h = PanelGame::h;
// Cash at this tier pays for any bundle of the first thirty climbs of every floor.
constexpr double cashTier = 40;

// The decimal exponent of an amount, to compare amounts of any size.
inline double magnitude(TieredAmount a) { return std::log10(a.value) + (a.tier == 0 ? 0 : 3 * a.tier + 3); }

// Bundles of 250 and no unlock reveal or tutorial that would take the screen between panels.
inline void deepPockets(Controller& c) {
  c.MultiSale = 250;
  c.Diamonds = 1e6;
  c.CompletedFirstTutorial = 1;
  c.EarlyRanksTutorial = 0;
  c.DurationTutorial = 0;
  c.MarketingLock = 1;
  c.AttackTutorialButtonPresses = 0;
  c.AttackIsUnlocked = 2;
  c.UnlockInventory = 1;
  c.PiggyBankUnlocked = 2;
  c.StarterPackOn = 2;
  c.CanShowArtifactIcon = 1;
}

inline void grantCash(Controller& c) {
  if (c.MoneyMonada >= cashTier) return;
  c.Money = 1;
  c.MoneyMonada = cashTier;
}

// Taps the level button of the open panel until its floor is maxed.
inline void toTheCap(PanelGame& p, int f) {
  for (int taps = 0; taps < 12 && p.c().FloorMaxed[h][f] == 0; ++taps) {
    grantCash(p.c());
    p.tapLevel();
    p.t.g.step();
  }
  ASSERT_EQ(p.c().FloorTotalLevel[h][f], 2549);
}

// Taps the pay button of the maxed floor once it takes taps; steps until the level button
// that replaces it takes taps.
inline void ascend(PanelGame& p, int f) {
  const double level = p.c().FloorAscesionLevel[h][f];
  p.t.g.step(AscensionButtonTiming::tapFrames);
  p.t.g.tap(ascesionPayButton::buttonX, ascesionPayButton::buttonY);
  ASSERT_EQ(p.c().FloorAscesionLevel[h][f], level + 1);
  p.t.g.step(16);
}

inline void closePanel(PanelGame& p) {
  p.t.g.tap(667, 504);
  p.t.g.step(40);
}

}  // namespace climb
