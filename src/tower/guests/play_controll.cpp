/*
 * Runs the guest flow of the play scene from timers that re-arm themselves: arrivals build up to
 * whole guests, clouds drift by and the golden bird is sent out. Tickets keep each floor's queue
 * in order even when guests give up. The floors' pay is summed into income figures that stay as
 * they are until the next refresh, and these feed both the save and the bird's reward.
 */
#include "tower/guests/play_controll.h"

#include <algorithm>
#include <string>

#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "state/controller.h"
#include "state/tiered_routines.h"
#include "tower/common/chance.h"
#include "tower/common/held_index.h"
#include "tower/guests/customer.h"
#include "tower/guests/gold_bird.h"
#include "tower/guests/income.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/tower_skins.h"
#include "tower/play/vegas.h"

namespace {

constexpr int tick = 10;
constexpr int epicLevels = 4;
constexpr int epicIcons[epicLevels] = {spr_epicUpgradesFX1, spr_epicUpgradesFX2, spr_epicUpgradesFX3,
                                       spr_epicUpgradesFX4};
constexpr int epicMarks[epicLevels] = {spr_epicMark1, spr_epicMark2, spr_epicMark3, spr_epicMark4};

// Guests per minute at an arrival rate per 10-frame tick.
double guestsPerMinute(double frequency) { return rt::roundNearest(frequency / 10 * 3571.428571); }

}  // namespace

playControll::playControll() {
  // The value noInstance marks a floor without an epic picture, because refreshEpicMarks writes
  // only floors of level 1 or more.
  std::fill(std::begin(epicUpgradesSpr), std::end(epicUpgradesSpr), rt::noInstance);
  std::fill(std::begin(markSpr), std::end(markSpr), rt::noInstance);
}

void playControll::onCreate() {
  depth = -17;
  refreshHotelStarOffset();
  refreshEpicMarks();
  arm(clouds, tower::framesBetween(150, 450));
  arm(arrivals, 1);
  arm(goldenBird, tower::framesBetween(300, 500));
  refreshGoldPerMinute();
}

void playControll::onTimer(int slot) {
  switch (slot) {
    case arrivals:
      arrive();
      arm(arrivals, tick);
      break;
    case clouds: {
      const int side = tower::roundedRandom(1);
      const int layer = tower::roundedRandom(1) == 0 ? Art().SnameM2 : Art().SnameM7;
      const double cy = tower::uniform(50, 550);
      if (side == 0)
        emitParticles(layer, -100, cy, Art().CloudsRightP);
      else
        emitParticles(layer, 820, cy, Art().CloudsLeftP);
      arm(clouds, tower::framesBetween(150, 280));
      break;
    }
    case epicAnimation:
      epicUpgradesImg = (epicUpgradesImg + 1) % 4;
      arm(epicAnimation, 5);
      break;
    case goldenBird: {
      const Vegas* v = rt::world().first<Vegas>();
      if (v && v->State == Focus::Wait) {
        rt::world().create<GoldBird>(x, y, -27);
        arm(goldenBird, tower::framesBetween(2000, 3500));
      } else {
        // A busy main screen delays the bird by a short recheck instead of costing it a whole wait
        // of 2000 to 3500 frames.
        arm(goldenBird, 250);
      }
      break;
    }
  }
}

void playControll::arrive() {
  Controller& c = Co();
  const int h = tower::liveHotel;
  // While only the first floor is open (index 0), guests come 2.25 times as fast.
  const double beginner = c.curFloors[h] == 0 ? 2.25 : 1;
  // During the tutorial or a renovation the load stands still but is kept.
  if (c.CompletedFirstTutorial != 1 || UnderRenovating != 0) return;
  // With a frequency of 0.05 and the other bonuses at 1, a beginner's first tick adds 0.05 * 10 *
  // 2.25 = 1.125 and brings a guest at once. After that each tick adds 0.1125, so the next guest
  // comes on the ninth.
  CustomerLoad +=
      c.CustomerFrequency[h] * c.PremiumCampaignBonus * c.ExtraCustomersBonus * BonusSpawnSpeed * beginner;
  if (CustomerLoad < 1) return;
  BonusSpawnSpeed = 1;
  auto* guest = rt::world().create<Customer>(rt::screenMidX, y, -9);
  guest->ServeID = takeTicket(0);
  guest->enterAtDoor(tower::roundedRandom(1));
  // Load beyond 1 is dropped, so a tick brings at most one guest.
  CustomerLoad = 0;
}

void playControll::callNextTicket(int f) {
  // The next number may belong to a guest who has already left, and the queue would wait on it for
  // ever without the skip.
  ++CurrenctlyServing[f];
  skipAbandoned(f);
}

void playControll::abandonTicket(int f, int ticket) {
  // Giving up the called ticket moves the queue on at once, while a later ticket is remembered
  // until its turn. An earlier one has already been passed and needs nothing.
  if (ticket == CurrenctlyServing[f])
    callNextTicket(f);
  else if (ticket > CurrenctlyServing[f])
    abandoned_[f].push_back(ticket);
}

void playControll::skipAbandoned(int f) {
  auto& gone = abandoned_[f];
  // Guests leave in any order, so the list is unsorted and is searched anew for each number. If 4
  // and 5 are gone when 4 is called, both are erased and 6 is called.
  for (auto it = std::find(gone.begin(), gone.end(), CurrenctlyServing[f]); it != gone.end();
       it = std::find(gone.begin(), gone.end(), CurrenctlyServing[f])) {
    gone.erase(it);
    ++CurrenctlyServing[f];
  }
}

void raiseRefreshGoldPerMinute() {
  if (playControll* pc = rt::world().first<playControll>()) pc->refreshGoldPerMinute();
}

void playControll::refreshGoldPerMinute() {
  Controller& c = Co();
  const int h = tower::liveHotel;
  const double g = guestsPerMinute(c.CustomerFrequency[h]);
  // The sum starts from zero, so repeated refreshes never add up.
  AllFloorsMoney = 0;
  AllFloorsMoneyMonada = 0;
  // curFloors holds the index of the highest open floor, not a count, so the loop includes it.
  const int top = heldIndex(c.curFloors[h], 0, tower::trueMaxFloors);
  for (int f = 0; f <= top; ++f) {
    const TieredAmount pay = floorPaymentAtFeeTier(f);
    AverageFloorMoney[f] = g * c.IdleCashMultiplier * c.Card_IdleBoost * pay.value;
    AverageFloorMoneyMonada[f] = pay.tier;
    scr_addGoldMin(AllFloorsMoney, AllFloorsMoneyMonada, AverageFloorMoney[f], AverageFloorMoneyMonada[f]);
  }
  // The raw sum stays apart from the figures made from it: GoldMin pays the bird, and the Draw
  // pair is saved for the hotel.
  scr_allFloorsMoneyLaunder(AllFloorsMoney, AllFloorsMoneyMonada, GoldMin, GoldMinMonada, GoldMinDraw,
                            GoldMinMonadaDraw);
  c.GoldMinSave[h] = GoldMinDraw;
  c.GoldMinMonadaSave[h] = GoldMinMonadaDraw;
  c.writeKeysNow({c.GoldMinSave[h], c.GoldMinMonadaSave[h]});
}

void playControll::refreshHotelStarOffset() {
  const int skin = heldIndex(Co().TowerSkin[tower::liveHotel], 0, towerSkinCount + 1);
  // A skin without an offset leaves the stars where they were.
  if (const HotelStarOffset* o = hotelStarOffset(skin)) {
    HotelStarsX = o->x;
    HotelStarsY = o->y;
  }
}

void playControll::refreshEpicMarks() {
  Controller& c = Co();
  const int h = tower::liveHotel;
  const int top = heldIndex(c.curFloors[h], 0, tower::trueMaxFloors);
  bool any = false;
  for (int f = 0; f <= top; ++f) {
    // The cap is written back to the stored level itself. Levels 1 to 4 then pick pictures 0 to 3.
    c.epicUpgradesLevel[h][f] = std::min(double(c.epicUpgradesLevel[h][f]), double(epicLevels));
    const int level = heldIndex(c.epicUpgradesLevel[h][f], 0, epicLevels);
    if (level < 1) continue;
    epicUpgradesSpr[f] = epicIcons[level - 1];
    markSpr[f] = epicMarks[level - 1];
    any = true;
  }
  // The animation re-arms itself once started, so it is started only when some floor has a mark.
  if (any) arm(epicAnimation, 15);
}

void playControll::onDraw(rt::Draw& d) {
  const int top = heldIndex(Co().curFloors[tower::liveHotel], 0, tower::trueMaxFloors);
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  for (int f = 0; f <= top; ++f)
    draw_outline2(d, 40, tower::floorBaseLine(f) - 17, std::to_string(f + 1), rt::Colour::yellow);
}
