/*
 * The bird is created hidden, takes off from a timer two frames later, and sheds particles on two
 * timers that re-arm themselves while a path carries it across the sky. It ends in one of two
 * ways: a tap pays and destroys it, or the end of the path destroys it unpaid. The reward comes
 * from the guest controller's income per minute, worked out afresh at the tap.
 */
#include "tower/guests/gold_bird.h"

#include "presentation/art_suk.h"
#include "presentation/focus_panel.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "runtime/core/motion.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/window/shop_buttons.h"
#include "state/achievement_progress.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/guests/coin.h"
#include "tower/guests/play_controll.h"
#include "tower/play/vegas.h"

namespace {

constexpr double birdSize = 0.65, birdSpeed = 1.8;
constexpr double incomeMinutes = 2;
constexpr int coins = 6, tapShines = 7;
constexpr double raySize = 0.85;

// A gentle wave across the whole sky, from the start side to the other.
const rt::MotionPath& birdPath(bool toRight) {
  // The points are offsets from the starting place: a flight from x -100 ends at -100 + 920 = 820,
  // which is where the opposite flight starts.
  static const rt::MotionPath right{{{0, 0}, {230, -30}, {460, 10}, {690, -25}, {920, 0}}};
  static const rt::MotionPath left{{{0, 0}, {-230, -30}, {-460, 10}, {-690, -25}, {-920, 0}}};
  return toRight ? right : left;
}

}  // namespace

void GoldBird::onCreate() {
  sprite_index = spr_goldBird;
  image_xscale = image_yscale = birdSize;
  visible = false;
  arm(launch, 2);
}

void GoldBird::onTimer(int slot) {
  switch (slot) {
    case launch: takeOff(); break;
    case birdShine:
      emitParticles(Art().SnameM25, x, y, Art().BirdShinesP);
      arm(birdShine, tower::framesBetween(5, 9));
      break;
    case shine:
      // A busy main screen skips only the sparkle. The timer is armed either way, so the shine
      // returns by itself afterwards.
      if (mainScreenWaits()) emitParticles(Art().SnameM30, x, y, Art().ShinesP);
      arm(shine, tower::framesBetween(50, 100));
      break;
  }
}

void GoldBird::takeOff() {
  const bool toRight = tower::roundedRandom(1) == 0;
  y = tower::uniform(300, 400);
  x = toRight ? -100 : 820;
  // The negative horizontal scale mirrors the picture for flight to the right and keeps its size
  // at 0.65.
  if (toRight) image_xscale = -birdSize;
  startPath(birdPath(toRight), birdSpeed, true);
  visible = true;
  arm(birdShine, tower::framesBetween(5, 9));
  arm(shine, tower::framesBetween(50, 100));
}

// The floor upgrade panel keeps the main screen busy, but the bird still pays over it.
void GoldBird::onTap() {
  if (!visible) return;  // not in the sky yet
  const Vegas* v = rt::world().first<Vegas>();
  if (!v) return;
  if (v->State == Focus::Wait || (v->State == Focus::Busy && rt::world().first<UpgradeTem>())) pay();
}

void GoldBird::pay() {
  rt::World& w = rt::world();
  Controller& c = Co();
  if (playControll* flow = w.first<playControll>()) {
    // The refresh must come before GoldMin is read, or the reward would use the income of an
    // earlier refresh. The amount keeps its tier: 400 at tier 1 pays 800 at tier 1.
    flow->refreshGoldPerMinute();
    c.scr_addMoney(incomeMinutes * flow->GoldMin, flow->GoldMinMonada);
  }
  for (int i = 0; i < coins; ++i) w.create<Coin>(x, y, -27);
  emitParticles(Art().SnameM30, x, y, Art().ShinesP, tapShines);
  playEffectSound("snd_getMoney");
  countTowardAchievement(c.BirdsTapped, 1);
  destroy();
}

void GoldBird::onDraw(rt::Draw& d) {
  // The rays borrow their angles from the shop button and so turn in step with it; without one
  // they stand at angle 0. They are drawn first to lie behind the bird.
  const ShopButton* gems = rt::world().first<ShopButton>();
  const double rot = gems ? gems->rot : 0, rot2 = gems ? gems->rot2 : 0;
  d.sprite(spr_cinemaAds, 0, {x, y}, {.scale = rt::uniform(raySize), .angle = rot, .alpha = 0.25});
  d.sprite(spr_cinemaAds, 0, {x, y}, {.scale = rt::uniform(raySize), .angle = rot2, .alpha = 0.5});
  drawSelf(d);
}
