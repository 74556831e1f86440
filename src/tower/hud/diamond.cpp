/*
 * Counts a grant of gems at once, then sends pictures that each carry a share of it. The sum of
 * the shares still in the air tells how many gems have yet to land. The inherited flight moves
 * each picture by the constants here, while this class chooses the burst direction, the sounds and
 * what happens on landing.
 */
#include "tower/hud/diamond.h"

#include <algorithm>

#include "presentation/art_suk.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "shop/window/shop_buttons.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/hud/gold_draw.h"

namespace {
constexpr double landingX = 555, landingY = 55;

constexpr HomingFlight::Flight gemFlight{
    .boxX = Diamond::boxX,
    .boxY = Diamond::boxY,
    .burstMin = 8,
    .burstMax = 16,
    .burstScale = 1,
    .brakeAfterMin = 1,
    .brakeAfterMax = 2,
    .burstGain = 0.135,
    .brakeBase = 0.125,
    .brakeGain = 0.00875,
    .homingStart = 0.2,
    .homingGain = 0.0085,
    .trailLayer = &ArtSUK::SnameM13,
};
}  // namespace

Diamond::Diamond() : HomingFlight(gemFlight) {}

void Diamond::onCreate() {
  sprite_index = spr_Diamond;
  depth = flightDepth;
  launch();
}

// Gems born near the right edge burst to the left, those in the middle toward the box.
double Diamond::burstDirection() {
  if (x > 510) return tower::uniform(90, 270);
  if (x > 210) return tower::uniform(-90, 90);
  return tower::uniform(0, 360);
}

void Diamond::onBrake() {
  if (SoundPlay == 1) playEffectSound("snd_diamondAppear");
}

void Diamond::arrive() {
  rt::World& w = rt::world();
  if (ShopButton* counter = w.first<ShopButton>()) counter->gemLanded();
  if (GoldDraw* gd = w.first<GoldDraw>()) gd->restartGemBump();
  playEffectSound("snd_currencyStore");
  playEffectSound("snd_coinCashInc");
  emitParticles(Art().SnameM45, landingX, landingY, Art().YellowCircleP);
  destroy();
}

void grantFlyingGems(double gems, double x, double y, int pictures) {
  Controller& c = Co();
  // The count is raised before any picture exists, so a grant with no pictures still pays in full.
  c.Diamonds += gems;
  c.saveSoon();
  double unsent = gems;
  for (int i = 0; i < pictures; ++i) {
    Diamond* d = rt::world().create<Diamond>(x, y, Diamond::flightDepth);
    // Each picture but the last takes at most one gem and the last takes the rest: 10 gems in 4
    // pictures travel as 1, 1, 1, 7, and 2 gems as 1, 1, 0, 0.
    d->Gems = i + 1 < pictures ? std::min(1.0, unsent) : unsent;
    unsent -= d->Gems;
  }
}

double gemsInFlight() {
  double n = 0;
  // Shares are summed rather than pictures counted, since one picture may stand for many gems or
  // none.
  rt::world().forEach<Diamond>([&n](const Diamond& d) { n += d.Gems; });
  return n;
}
