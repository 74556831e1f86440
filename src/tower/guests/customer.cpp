/*
 * Takes one guest through its visit: it wanders on a floor until its ticket comes up, walks to a
 * seat, is served in ticks, pays, then climbs to repeat this on the next floor or fades out after
 * the last. Timers make the decisions, while onStep moves and fades the guest according to Idle,
 * State and Moving. Seats in CurrentSpots and the ticket queue are shared between guests, so a
 * seat taken in checkQueue must be given back in finishService, and a guest that leaves bored must
 * give up its ticket.
 */
#include "tower/guests/customer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "journey/tutorials/first_play_tutorial.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "state/achievement_progress.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/common/tower_events.h"
#include "tower/guests/bored_emote.h"
#include "tower/guests/coin.h"
#include "tower/guests/income.h"
#include "tower/guests/money_message.h"
#include "tower/guests/play_controll.h"
#include "tower/guests/serve_speed.h"
#include "tower/guests/tutorial_arrow.h"
#include "tower/play/tower_geometry.h"

namespace {

constexpr double lookSize = 0.85;
constexpr double fadeInStep = 0.025;
constexpr int coinsInFlightLimit = 7;
constexpr int coinsPerPayment = 3;
// Thirtieths summed in floating point can fall a hair short of whole seconds; without this
// slack a 4-second service at speed 1 would take a 121st tick.
constexpr double serveSlack = 1e-6;

constexpr GuestLook looks[] = {
    {spr_Customer1, spr_CustomerBackHand1, spr_CustomerFrontHand1},
    {spr_Customer2, spr_CustomerBackHand2, spr_CustomerFrontHand2},
    {spr_Customer3, spr_CustomerBackHand3, spr_CustomerFrontHand3},
    {spr_Customer4, spr_CustomerBackHand4, spr_CustomerFrontHand4},
    {spr_Customer5, spr_CustomerBackHand5, spr_CustomerFrontHand5},
    {spr_Customer6, spr_CustomerBackHand6, spr_CustomerFrontHand6},
};

// Timelines pass a plain instance, so the cast picks out breathing guests and ignores anything
// else.
void setBreath(rt::Instance& in, double scale) {
  if (auto* g = dynamic_cast<BreathingGuest*>(&in)) g->breath = scale;
}

playControll* controller() { return rt::world().first<playControll>(); }

}  // namespace

// Looks count from 1. A number outside the table gives the nearest entry, so 0 yields the first
// look.
const GuestLook& guestLook(int look) { return looks[std::clamp(look, 1, int(std::size(looks))) - 1]; }

const rt::Timeline& tml_customerSize() {
  static const rt::Timeline tl{{
      {0, [](rt::Instance& in) { setBreath(in, 0.975); }},
      {1, [](rt::Instance& in) { setBreath(in, 0.95); }},
      {2, [](rt::Instance& in) { setBreath(in, 0.975); }},
      {3, [](rt::Instance& in) { setBreath(in, 1); }},
  }};
  return tl;
}

void Customer::onCreate() {
  playEffectSound("snd_personSpawn");
  x = rt::screenMidX;
  countTowardAchievement(Co().CustomersVisited, 1);
  startTimeline(tml_customerSize(), 0.55, true);
  look = tower::roundedRandom(5) + 1;
  sprite_index = guestLook(look).body;
  mask_index = spr_CustomerMask;  // a narrow box: a walking guest snaps onto its seat from close by
  image_speed = 0;
  image_xscale = image_yscale = lookSize;
  image_alpha = 0;
  // One random offset of 0 to 8 both lifts the guest and sets its depth between -9 and -13, so
  // guests on the same floor don't all line up.
  extraPos = int(rt::roundNearest(tower::uniform(0, 8)));
  depth = -9 - extraPos / 2.0;
  followTower();
  chooseWander();
  arm(boredom, tower::framesBetween(BoredTime1, BoredTime2));
  arm(queueCheck, 35);
}

void Customer::enterAtDoor(int side) {
  if (side == 0) {
    x = 87;
  } else {
    x = 633;
    facing = -1;
  }
}

void Customer::onDestroy() {
  if (rt::Instance* e = rt::world().find(BoredEmoteObject)) e->destroy();
}

// The height is worked out afresh from massY on each step, which keeps the guest on its floor
// while the tower scrolls. Anything else written to y is lost.
void Customer::followTower() { y = massY + 1012 - extraPos - tower::floorH * CurrentFloor; }

void Customer::onStep() {
  followTower();
  // Fading out wins over fading in, and the return after destroy keeps a finished guest from
  // moving.
  if (fadingOut_) {
    image_alpha -= fadeSpeed;
    if (image_alpha < 0) {
      destroy();
      return;
    }
  } else if (fadingIn_) {
    image_alpha = std::min(1.0, image_alpha + fadeInStep);
    if (image_alpha >= 1) fadingIn_ = false;
  }
  if (Idle == 1)
    wanderStep();
  else if (State == GuestState::Walk && Moving == 1)
    walkToSeat();
}

// Phase 1 walks right, 2 walks left and 3 stands still; a new guest's first choice is 1. The
// choice re-arms its own timer, and the chain ends when the timer fires with Idle at 0, so climbTo
// has to call this again.
void Customer::chooseWander() {
  if (JustEntered == 1) {
    JustEntered = 0;
    Phase = 1;
  } else {
    Phase = tower::roundedRandom(2) + 1;
  }
  if (Phase == 1) facing = 1;
  if (Phase == 2) facing = -1;
  sped = tower::uniform(spedMin, spedMax);
  arm(wanderChoice, Phase == 3 ? tower::framesBetween(40, 65) : tower::framesBetween(50, 120));
}

void BreathingGuest::strollBetween(double limit1, double limit2) {
  if (Phase == 1) {
    x += sped / 2;
    if (x > limit2) {
      Phase = 2;
      facing = -1;
    }
  } else if (Phase == 2) {
    x -= sped / 2;
    if (x < limit1) {
      Phase = 1;
      facing = 1;
    }
  }
}

void Customer::wanderStep() {
  strollBetween(limit1, limit2);
  if (Phase != 3) swingArms();
}

// The arms swing in opposite directions at a rate tied to walking speed and turn back just past 22
// either way.
void Customer::swingArms() {
  if (anglePhase == 1) {
    angle1 += sped;
    angle2 -= sped;
    if (angle2 < -22) anglePhase = 2;
  } else {
    angle1 -= sped;
    angle2 += sped;
    if (angle2 > 22) anglePhase = 1;
  }
}

void Customer::walkToSeat() {
  // The min and max stop the guest at the target, so a fast step can't carry it past and make it
  // jitter.
  if (x < TargetX) {
    x = std::min(TargetX, x + sped);
    facing = 1;
  } else if (x > TargetX) {
    x = std::max(TargetX, x - sped);
    facing = -1;
  }
  if (Phase != 3) swingArms();
  if (distanceToPoint(TargetX, y) >= 4) return;
  x = TargetX;
  // Clearing Moving ends the calls from onStep. Otherwise this block would run on every step and
  // keep re-arming the serve timer.
  Moving = 0;
  GetingServed = 1;
  arm(serveTick, 1);
  if (CurrentFloor == 0) {
    rt::world().forEach<TutorialArrow>([](TutorialArrow& a) { a.fadeTutorialArrow(); });
    if (Tutorial3 == 1) rt::world().create<StartTutorial3>(x, y, -32);
  }
}

void Customer::onTimer(int slot) {
  switch (slot) {
    case wanderChoice:
      if (Idle == 1) chooseWander();
      break;
    case queueCheck: checkQueue(); break;
    case boredom:
      if (Idle == 1 && Tutorial3 == 0 && State == GuestState::Wait) growBored();
      break;
    case serveTick: {
      Controller& c = Co();
      const int f = CurrentFloor;
      // A tick comes every two frames and adds a thirtieth of the serve rate. A floor needing 4
      // takes 120 ticks at rate 1 and 60 at rate 2.
      LoadTimer += serveRate(f) / 30;
      if (LoadTimer < c.FloorLoadingBarMax[f] - serveSlack)
        arm(serveTick, 2);
      else
        finishService();
      break;
    }
    case startFadeOut:
      fadingIn_ = false;
      fadingOut_ = true;
      break;
  }
}

void Customer::checkQueue() {
  playControll* pc = controller();
  const int h = tower::liveHotel, f = CurrentFloor;
  // Seating needs a free seat, this guest's own turn and a guest that still waits and isn't bored.
  // The ticket advances and the seat is taken in the same call, so the next guest to check sees
  // both changes.
  if (pc && Co().CurrentSpots[h][f] >= 1 && ServeID == pc->CurrenctlyServing[f] &&
      State == GuestState::Wait && Bored == 0) {
    pc->callNextTicket(f);
    Co().CurrentSpots[h][f] -= 1;
    State = GuestState::Walk;
    TargetX = Tutorial3 == 1 ? 250 : tower::uniform(limit1, limit2);
    Idle = 0;
  }
  if (State == GuestState::Wait && Bored == 0 && Tutorial3 == 0) arm(queueCheck, 30);
}

void Customer::finishService() {
  Controller& c = Co();
  const int h = tower::liveHotel, f = CurrentFloor;
  c.CurrentSpots[h][f] += 1;
  scr_makeMoney(*this);
  auto* msg = rt::world().create<moneyMessage>(x, y - 50, -24);
  msg->myMoney = MoneyDraw;
  msg->myMonada = MoneyDrawMonada;
  // The limit is tested before the three coins are added, so with 6 in flight a payment can bring
  // the count to 9.
  if (rt::world().count<Coin>() < coinsInFlightLimit) {
    for (int i = 0; i < coinsPerPayment; ++i) rt::world().create<Coin>(x, y, -27);
    if (tower::uniform(0, 1) < 2.0 / 3.0) playEffectSound("snd_getMoney");
  }
  // The top slot ends the climb too, should a damaged save claim more floors.
  if (f >= c.curFloors[h] || f >= tower::trueMaxFloors) {
    if (Tutorial3 == 1) {
      rt::world().destroyAll<StartTutorial3>();
      rt::world().emit(TutorialGuestServed{});
    }
    // GetingServed stays 1 on this branch, so the full bar remains above the guest while it fades.
    arm(startFadeOut, 1);
  } else {
    climbTo(f + 1);
  }
  countTowardAchievement(c.TotalCustomersServed, 1);
}

// Puts the guest back in its waiting state one floor up. LoadTimer has to return to 0, or the next
// service would end on its first tick or start partly done. CurrentFloor changes before
// chooseWander and the timers run, and zero alpha hides the jump until the fade-in.
void Customer::climbTo(int floor) {
  GetingServed = 0;
  LoadTimer = 0;
  CurrentFloor = floor;
  if (playControll* pc = controller()) ServeID = pc->takeTicket(floor);
  if (tower::roundedRandom(1) == 0) {
    x = limit1;
    facing = 1;
  } else {
    x = limit2;
    facing = -1;
  }
  State = GuestState::Wait;
  Moving = 1;
  Idle = 1;
  chooseWander();
  arm(boredom, tower::framesBetween(BoredTime1, BoredTime2));
  arm(queueCheck, 25);
  image_alpha = 0;
  fadingIn_ = true;
}

// Giving up the ticket first lets the queue pass this guest by. State remains Wait during the
// fade, so Bored is what stops checkQueue from seating it. From full alpha, steps of 0.0075 take
// about 134 frames.
void Customer::growBored() {
  if (playControll* pc = controller()) pc->abandonTicket(CurrentFloor, ServeID);
  Bored = 1;
  auto* emote = rt::world().create<boredEmote>(x, y, -25);
  emote->specialID = id;
  BoredEmoteObject = emote->id;
  fadeSpeed = 0.0075;
  playEffectSound("snd_gotBored");
  arm(startFadeOut, 5);
}

void Customer::onDraw(rt::Draw& d) {
  const GuestLook& lk = guestLook(look);
  // A negative x scale mirrors the pictures when the guest faces left, so the hand offsets change
  // sides and the two arm angles trade places to match. The body is drawn between the hands.
  const double xs = lookSize * facing, ys = lookSize * breath;
  const int handFrame = int(std::floor(image_index));
  const bool right = facing > 0;
  d.sprite(lk.backHand, handFrame, {right ? x + 15 : x - 15, y + 5},
           {.scale = {xs, ys}, .angle = right ? angle1 : angle2, .alpha = image_alpha});
  d.sprite(lk.body, 0, {x, y}, {.scale = {xs, ys}, .alpha = image_alpha});
  d.sprite(lk.frontHand, handFrame, {right ? x - 14 : x + 14, y + 9},
           {.scale = {xs, ys}, .angle = right ? angle2 : angle1, .alpha = image_alpha});
  if (GetingServed == 1) {
    const double full = Co().FloorLoadingBarMax[CurrentFloor];
    // A floor with no serve time shows a full bar instead of dividing by zero. With 1 of 4 served
    // the share is 0.25 and the fill 26.75 wide.
    const double share = full > 0 ? std::clamp(LoadTimer / full, 0.0, 1.0) : 1.0;
    d.sprite(spr_LoadingBar, 0, {x - 53, y - 55});
    d.spriteStretched(spr_LoadingBar, 1, {x - 53, y - 55, 107 * share, 14});  // the fill lies in its trough
  }
}
