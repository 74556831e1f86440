#include "tower/hud/diamond.h"

#include <algorithm>
#include <cmath>

#include "presentation/art_suk.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "shop/shop_buttons.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/hud/gold_draw.h"

namespace {
constexpr double arrivalDistance = 15;
constexpr double landingX = 555, landingY = 55;

// Gems born near the right edge burst to the left, those in the middle toward the box.
double firstDirection(double x) {
  if (x > 510) return tower::uniform(90, 270);
  if (x > 210) return tower::uniform(-90, 90);
  return tower::uniform(0, 360);
}
}  // namespace

void Diamond::onCreate() {
  sprite_index = spr_Diamond;
  depth = flightDepth;
  Phase = 1;
  Sped = tower::uniform(8, 16);
  speeding = 0.2;
  Dir = firstDirection(x);
  arm(startBraking, tower::framesBetween(1, 2));
  arm(trail, 1);
}

void Diamond::onTimer(int slot) {
  if (slot == startBraking) {
    Phase = 2;
    if (SoundPlay == 1) playEffectSound("snd_diamondAppear");
  } else if (slot == trail) {
    emitParticles(Art().SnameM13, x, y, Art().MainCashTrashP);
    arm(trail, 3);
  }
}

void Diamond::onStep() {
  switch (Phase) {
    case 1:
      Sped += 0.135;
      speed = Sped;
      direction = Dir;
      break;
    case 2:
      DecSpeed += 0.00875;
      Sped -= 0.125 + DecSpeed;
      if (Sped < 0) {
        Sped = tower::uniform(4, 6);
        Phase = 3;
      }
      speed = Sped;
      direction = Dir;
      break;
    case 3: {
      speeding += 0.0085;
      Sped += speeding;
      if (distanceToPoint(FinalX, FinalY) < arrivalDistance) {
        arrive();
        return;
      }
      // Never past the box: a fast gem would swing around it instead of landing.
      const double left = std::hypot(FinalX - x, FinalY - y);
      motionToward(FinalX, FinalY, std::min(Sped, left));
      break;
    }
  }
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
  c.Diamonds += gems;
  c.saveSoon();
  double unsent = gems;
  for (int i = 0; i < pictures; ++i) {
    Diamond* d = rt::world().create<Diamond>(x, y, Diamond::flightDepth);
    d->Gems = i + 1 < pictures ? std::min(1.0, unsent) : unsent;
    unsent -= d->Gems;
  }
}

double gemsInFlight() {
  double n = 0;
  rt::world().forEach<Diamond>([&n](const Diamond& d) { n += d.Gems; });
  return n;
}
