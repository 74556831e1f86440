#include "inventory/boosting_booth.h"

#include <array>

#include "inventory/booster_kinds.h"
#include "inventory/booster_timers.h"
#include "inventory/boosting_booth_show_timer.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/controller.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/tower_skins.h"

namespace {

constexpr int h = tower::liveHotel;
constexpr int firstTickFrames = 1, pulseStartFrames = 30, pulseRestFrames = 90;
constexpr double ciAlphaStart = 0.55, ciAlphaStep = 0.008, ciGrowthPerFloor = 0.1;
// The lock hangs on the kiosk's lower half, under the name written across its middle.
constexpr double lockAbove = 40, lockScale = 0.7;

struct BoothPlace {
  double x, y;  // ExtraX, and ExtraY from the base line the kiosk stands on
};
// By tower skin 1..14: each roof has its own height and its own free corner.
constexpr std::array<BoothPlace, towerSkinCount> boothPlaces{{
    {546, 94},
    {546, -93},
    {546, -96},
    {360, -186},
    {540, -137},
    {360, -361},
    {546, -81},
    {546, -35},
    {546, -45},
    {546, -81},
    {524, -123},
    {546, -105},
    {546, -110},
    {556, -106},
}};

// Two floors above the top floor (over the build row), or one once the tower is complete.
double boothBaseLine() {
  const double floors = Co().totalFloors[h];
  return tower::floorBaseLine(floors == tower::trueMaxFloors ? floors + 1 : floors + 2);
}

}  // namespace

void boostingBooth::onCreate() {
  SaveSafe = SaveSafeStart;
  ciSize = 0;
  ciAlpha = ciAlphaStart;
  BadgeSpr = rt::noSprite;
  depth = homeDepth;
  sprite_index = spr_boostingBooth;  // BoostingBoothSkin 1, the only look
  ExtraX = ExtraY = 0;
  TotalSecsGone = 0;
  recomputeBoosters();
  placeBoothForSkin();
  rt::world().create<boostingBoothShowTimer>(x, y, boostingBoothShowTimer::homeDepth)->specialID = id;
  onStep();
}

void boostingBooth::onStep() {
  x = ExtraX;
  y = boothBaseLine() + ExtraY;
}

void boostingBooth::onTimer(int slot) {
  switch (slot) {
    case tick: tickBoosters(); break;
    case pulse: pulseBoothCircle(); break;
  }
}

void boostingBooth::recomputeBoosters() {
  Controller& c = Co();
  int main = 0, shortest = 0;
  double factors = 0;
  for (int k = 1; k <= boosterKinds; ++k) {
    if (!boosterRuns(k)) continue;
    main = k;
    factors += boosterKind(k).factor;
    // Ties go to the higher kind.
    if (shortest == 0 || boosterTime(k).totalSeconds() <= boosterTime(shortest).totalSeconds()) shortest = k;
  }
  c.MainBadgeDraw = main;
  if (main > 0) {
    arm(tick, firstTickFrames);
    arm(pulse, pulseStartFrames);
    BadgeSpr = boosterKind(main).badge;
    CircleSpr = boosterKind(main).circle;
  } else {
    BadgeSpr = rt::noSprite;
  }
  c.MultiBadge = factors > 0 ? factors : 1;
  if (shortest > 0) c.ShortTimeBadgeId = shortest;
}

// Once started the tick goes on every second, with or without a booster, until a tick ends
// the last one that ran.
void boostingBooth::tickBoosters() {
  Controller& c = Co();
  bool keepTicking = true;
  for (int k = 1; k <= boosterKinds; ++k) {
    if (!boosterRuns(k) || !tickBoosterSecond(k)) continue;
    c.Saving();
    recomputeBoosters();
    keepTicking = c.MainBadgeDraw > 0;
  }
  if (--SaveSafe <= 0) {
    SaveSafe = SaveSafeStart;
    c.scr_boostingBoothSave();
  }
  if (keepTicking) arm(tick, tickFrames);
}

void boostingBooth::pulseBoothCircle() {
  ciSize += ciGrowthPerFloor * Co().totalFloors[h];
  ciAlpha -= ciAlphaStep;
  if (ciAlpha >= 0) {
    arm(pulse, 1);
    return;
  }
  ciAlpha = ciAlphaStart;
  ciSize = 0;
  if (hasBadge()) arm(pulse, pulseRestFrames);
}

// The tick stops while the time is taken off, so no second counts twice.
void boostingBooth::catchUpBoosters() {
  disarm(tick);
  for (int k = 1; k <= boosterKinds; ++k) takeBoosterSeconds(k, TotalSecsGone);
  recomputeBoosters();
  Controller& c = Co();
  c.scr_boostingBoothSave();
  c.Saving();
  arm(tick, tickFrames);
  TotalSecsGone = 0;
}

void boostingBooth::placeBoothForSkin() {
  const double s = Co().TowerSkin[h];
  const BoothPlace& p = boothPlaces[s >= 1 && s <= towerSkinCount ? int(s) - 1 : 0];
  ExtraX = p.x;
  ExtraY = p.y;
}

void boostingBooth::onDraw(rt::Draw& d) {
  drawSelf(d);
  if (Co().UnlockInventory == 0)
    d.sprite(spr_boostingBoothLock, 0, {x, y - lockAbove}, {.scale = rt::uniform(lockScale)});
}
