/*
 * Moves and draws a wandering guest built from a body and two hands that swing separately. A timer
 * picks a walk or a pause and re-arms itself, while each step fades the guest in, ties it to its
 * floor's base line, strolls and swings the hands. Drawing goes back hand, body, front hand, so
 * the body overlaps one and is overlapped by the other.
 */
#include "attack/opponent/mini_customer.h"

#include <algorithm>

#include "attack/opponent/enemy_tower_controll.h"
#include "presentation/sound.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "tower/common/chance.h"

namespace {
constexpr double swingLimit = 22, handBehind = 15, handBelowBack = 5, handAhead = 14, handBelowFront = 9;
constexpr double breathSpeed = 0.55;
}  // namespace

void miniCustomer::onCreate() {
  playEffectSound("snd_personSpawn");
  x = startX;
  startTimeline(tml_customerSize(), breathSpeed, true);
  pickGuestLook();
  image_speed = 0;
  image_alpha = 0;
  extraPos = tower::roundedRandom(4);
  // Guests with different draws get different depths: an extraPos of 3 gives -16.5.
  depth = -15 - extraPos / 2.0;
  pickWanderMove();
}

void miniCustomer::pickGuestLook() {
  const GuestLook& look = guestLook(tower::roundedRandom(5) + 1);
  sprite_index = look.body;
  backHandSpr = look.backHand;
  frontHandSpr = look.frontHand;
}

// A fresh guest heads for the middle of the floor; later it walks either way or stands.
void miniCustomer::pickWanderMove() {
  // Leaving here also skips the arm below, so the wander timer stops.
  if (Idle != 1) return;
  if (JustEntered == 1) {
    JustEntered = 0;
    Phase = x > rt::screenMidX ? 2 : 1;
  } else {
    Phase = tower::roundedRandom(2) + 1;
  }
  // Standing, Phase 3, changes neither, so the guest keeps looking the way it last faced.
  if (Phase == 1) facing = 1;
  if (Phase == 2) facing = -1;
  sped = tower::uniform(3.5, 5.5);
  arm(nextWanderMove, Phase == 3 ? tower::uniform(40, 65) : tower::uniform(50, 120));
}

void miniCustomer::onTimer(int slot) {
  if (slot == nextWanderMove) pickWanderMove();
}

void miniCustomer::onStep() {
  image_alpha = std::min(1.0, image_alpha + fadeInStep);
  y = EnemyTowerControll::floorBaseLine(idd) + aboveBaseLine;
  walkStep();
}

void miniCustomer::walkStep() {
  strollBetween(limit1, limit2);
  if (Phase != 3) swingHands();
}

void miniCustomer::swingHands() {
  // The angles mirror each other and turn only after passing the limit: at sped 5, angle2 climbs
  // 5, 10, 15, 20, 25 and then falls to -25.
  if (anglePhase == 1) {
    angle1 -= sped;
    angle2 += sped;
    if (angle2 > swingLimit) anglePhase = 2;
  } else {
    angle1 += sped;
    angle2 -= sped;
    if (angle2 < -swingLimit) anglePhase = 1;
  }
}

void miniCustomer::onDraw(rt::Draw& d) {
  const double xs = lookSize * facing, ys = lookSize * breath;
  const bool right = facing > 0;
  // Facing left mirrors the hand offsets and swaps the angles, to match the body flipped by the
  // negative xs.
  d.sprite(backHandSpr, 0, {right ? x + handBehind : x - handBehind, y + handBelowBack},
           {.scale = {xs, ys}, .angle = right ? angle1 : angle2, .alpha = image_alpha});
  d.sprite(sprite_index, 0, {x, y}, {.scale = {xs, ys}, .alpha = image_alpha});
  d.sprite(frontHandSpr, 0, {right ? x - handAhead : x + handAhead, y + handBelowFront},
           {.scale = {xs, ys}, .angle = right ? angle2 : angle1, .alpha = image_alpha});
}
