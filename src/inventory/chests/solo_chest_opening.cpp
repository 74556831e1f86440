/*
 * Runs a chest's loading screen as a chain of timers: creation takes the focus, two frames later
 * the gold is fixed and the screen appears, then a tick fills the bar until the dealing screen
 * takes over. openChestNow starts the chain and writes the chest's kind and source only after
 * creation, so onCreate must not rely on either. The gold stays in myPrice and myPriceMonada from
 * beginLoading until fillLoadingBar passes it on.
 */
#include "inventory/chests/solo_chest_opening.h"

#include "inventory/boost_booth_tem.h"
#include "inventory/chests/chest_opening.h"
#include "inventory/chests/chest_price.h"
#include "inventory/chests/pending_chest.h"
#include "journey/achievements/achievements_tem.h"
#include "presentation/focus_panel.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "state/controller.h"

namespace {

constexpr ChestBackdrop::Spots loadingSpots{
    {rt::screenMidX, 600}, &ArtSUK::SnameM54, {rt::screenMidX, 600}, &ArtSUK::SnameM46};
constexpr int firstBarTick = 2;
constexpr double speedGrowth = 0.185;

constexpr double chestAbove = 40, chestScale = 1.3;
constexpr double barBelow = 145, barWidthPerPercent = 3.75, barHeight = 47, barFullWidth = 375;
constexpr double rayScale2 = 1.25, rayAlpha = 0.15;
constexpr rt::Point ringsAt{rt::screenMidX, 250};

// The panels a chest can open over that hand it their focus; each one open turns Busy.
template <class... Panels>
bool holdOpenPanels() {
  // The fold visits each listed type without stopping at the first hit, so two open panels both
  // turn Busy. A false result makes onCreate turn the main screen Busy instead.
  bool any = false;
  rt::World& w = rt::world();
  auto hold = [&](FocusPanel& p) {
    p.State = Focus::Busy;
    any = true;
  };
  (w.forEach<Panels>(hold), ...);
  return any;
}

}  // namespace

SoloChestOpening::SoloChestOpening() : ChestBackdrop(loadingSpots) {}

void SoloChestOpening::onCreate() {
  ChestBackdrop::onCreate();
  x = screenX;
  y = screenY;
  depth = screenDepth;
  visible = false;
  // The shop, the renovation panel and the upgrade panel are made Busy by whoever opens a
  // chest over them.
  if (!holdOpenPanels<boostBoothTem, threeTimesTem, AchievementsTem>()) setMainScreenState(Focus::Busy);
  // The wait lets openChestNow write ChestType and SendFromAd first; pricing at once would use the
  // default Treasure kind.
  arm(startChestLoading, 2);
}

void SoloChestOpening::onTimer(int slot) {
  switch (slot) {
    case startChestLoading: beginLoading(); break;
    case stepChestLoadingBar: fillLoadingBar(); break;
    default: ChestBackdrop::onTimer(slot); break;
  }
}

void SoloChestOpening::chestGoldValue() {
  const TieredAmount gold = chestGold();
  myPrice = gold.value;
  myPriceMonada = gold.tier;
}

// A chest resumed after a quit keeps the gold it was priced at.
void SoloChestOpening::beginLoading() {
  const std::optional<PendingChestRecord> kept = pendingChest();
  // A kept record counts only if it is of this kind and already has its gold; otherwise the price
  // is worked out now and recorded before the bar starts.
  if (kept && kept->kind == ChestType && kept->gold) {
    myPrice = kept->gold->value;
    myPriceMonada = kept->gold->tier;
  } else {
    chestGoldValue();
    recordChestGold({myPrice, myPriceMonada});
  }
  ChestSpr = chestKindRow(ChestType).picture;  // pickChestSprite
  visible = true;
  arm(stepChestLoadingBar, firstBarTick);
}

// The step itself grows by 0.185 a tick (0.025, 0.21, 0.395 and so on), so the bar stands near
// 98.5 after 33 ticks and passes 100 on the 34th.
void SoloChestOpening::fillLoadingBar() {
  LoadingBar += loadingSped;
  loadingSped += speedGrowth;
  if (LoadingBar < fullBar) {
    arm(stepChestLoadingBar, 1);
    return;
  }
  LoadingBar = fullBar;
  rt::world().create<ChestOpening>(x, y, depth, ChestInHand{ChestType, SendFromAd, {myPrice, myPriceMonada}});
  destroy();
}

void SoloChestOpening::onDraw(rt::Draw& d) {
  drawVeil(d);
  const RayAngles r = sharedRayAngles();
  d.sprite(spr_cinemaAds, 0, {x, y}, {.angle = r.rot / 2, .alpha = rayAlpha + rayAlpha * orbitAlpha2});
  d.sprite(spr_cinemaAds, 0, {x, y},
           {.scale = rt::uniform(rayScale2), .angle = r.rot2 / 3, .alpha = rayAlpha + rayAlpha * orbitAlpha});
  d.sprite(ChestSpr, 0, {x, y - chestAbove}, {.scale = rt::uniform(chestScale * sharedPulse())});
  const rt::Point bar{x, y + barBelow};
  d.sprite(spr_SuperLoadingBarBack, 0, bar);
  // The green bar is cropped, not stretched: at 40 percent it shows its left 150 of 375 pixels.
  // The part is placed by its top left corner, hence the half sizes taken off the centre.
  d.spritePart(spr_SuperLoadingBarGreen, 0, {0, 0, barWidthPerPercent * LoadingBar, barHeight},
               {bar.x - barFullWidth / 2, bar.y - barHeight / 2});
  d.sprite(spr_SuperLoadingBarFront, 0, bar);
  drawStarRings(d, ringsAt);
}

SoloChestOpening* openChestNow(ChestKind kind, bool fromAd) {
  rt::World& w = rt::world();
  auto* s = w.create<SoloChestOpening>(SoloChestOpening::screenX, SoloChestOpening::screenY,
                                       SoloChestOpening::screenDepth);
  s->ChestType = kind;
  s->SendFromAd = fromAd ? 1 : 0;
  // The record must come before Saving, and the opener must have taken the chest's cost before
  // calling, or the file would hold one without the other.
  recordTakenChest(kind, fromAd);
  Co().Saving();
  return s;
}
