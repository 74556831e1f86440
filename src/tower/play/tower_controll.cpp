// The play screen's TowerControll role: the tower's layout, its per-slot pictures and the
// drawing step that stamps them every frame.
#include <algorithm>

#include "growth/building/green_build_tab.h"
#include "presentation/art_suk.h"
#include "runtime/core/world.h"
#include "runtime/draw/view.h"
#include "state/controller.h"
#include "tower/common/held_index.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/guests/play_controll.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/tower_skins.h"
#include "tower/play/tower_stamp.h"
#include "tower/play/vegas.h"

namespace {

constexpr int h = tower::liveHotel;

// The tower's height in floor slots drawn: the floors and the empty slot above them.
int towerFloors() { return heldIndex(Co().totalFloors[h], 0, tower::trueMaxFloors); }
// Four floors give slots 0 to 5; with all 7 built there is no empty slot and the top stays 7.
int topSlot() { return std::min(towerFloors() + 1, tower::trueMaxFloors); }
int openedFloors() { return heldIndex(Co().curFloors[h], 0, tower::trueMaxFloors); }

double roofLine() { return tower::roofLine(towerFloors()); }

// Floors and the hotel earn at most five stars; a damaged save must not flood the layer.
int starCount(double stars) { return stars >= 5 ? 5 : stars > 0 ? int(stars) : 0; }

struct PillarPair {
  int ArtSUK::*left;
  int ArtSUK::*right;
};
// Epic serve level 1 to 5 picks row level - 1; level 0 has no row.
constexpr PillarPair pillars[] = {
    {&ArtSUK::BronzePillarsP, &ArtSUK::BronzePillarsRightP},
    {&ArtSUK::SilverPillarsP, &ArtSUK::SilverPillarsRightP},
    {&ArtSUK::GoldPillarsP, &ArtSUK::GoldPillarsRightP},
    {&ArtSUK::PlatinumPillarsP, &ArtSUK::PlatinumPillarsRightP},
    {&ArtSUK::DiamondPillarsP, &ArtSUK::DiamondPillarsRightP},
};

struct TierArt {
  int ArtSUK::*plate;
  int ArtSUK::*star;
};
// Tier 1 to 5 picks row tier - 1, which gives the floor's name plate and its star picture
// together.
constexpr TierArt tiers[] = {
    {&ArtSUK::BronzeFloorTemP, &ArtSUK::temStarP},   {&ArtSUK::SilverFloorTemP, &ArtSUK::temStarP2},
    {&ArtSUK::GoldFloorTemP, &ArtSUK::temStarP3},    {&ArtSUK::PlatinumFloorTemP, &ArtSUK::temStarP4},
    {&ArtSUK::DiamondFloorTemP, &ArtSUK::temStarP5},
};

}  // namespace

// Sets up the tower for a new play screen. The scroll position is set before the buttons are
// created from it, and the picture arrays are filled with defaults before the refreshes that write
// the real values into them.
void Vegas::createTowerControll() {
  depth = -40;
  ActualY = 0;
  massY = -197;
  y = -197;
  // stepTowerMove holds y at or above this limit, so the tower can rest at its start of -197 only
  // with this value. createTowerMove writes both limits too, and the later call wins.
  ylimitS = -197;
  refreshTierArt();
  refreshScrollLimit();
  createFloorButtons();
  refreshMoneyText();
  const ArtSUK& art = Art();
  std::fill(std::begin(FloorID), std::end(FloorID), rt::noInstance);
  std::fill(std::begin(PillarLeft), std::end(PillarLeft), rt::noInstance);
  std::fill(std::begin(PillarRight), std::end(PillarRight), rt::noInstance);
  std::fill(std::begin(StarSprite), std::end(StarSprite), art.temStarP);
  std::fill(std::begin(SuperIcon), std::end(SuperIcon), art.SuperIconP[1]);
  refreshCoinSprite();
  refreshFloorArt();
  // Needed again because the fills above have wiped the pillars and stars that the first call set.
  refreshTierArt();
  resetFreeSeats();
  compactTopHud();
}

void Vegas::onStep() {
  // Moves first, since emitTower places everything from massY; the other order would draw the
  // tower one frame behind the finger.
  stepTowerMove();
  emitTower();
}

void Vegas::emitTower() {
  const ArtSUK& a = Art();
  const Controller& c = Co();
  // At the start offset this is -197 + 1477 = 1280, the tower's bottom edge.
  ActualY = massY + totalHeight;
  const double topZ = roofLine();
  emitTowerShell(
      {.wallY = ActualY - 346, .frontLayer = a.SnameM11, .frontY = ActualY - 35, .roofY = topZ + 192});
  const int opened = openedFloors();
  for (int f = topSlot(); f >= 0; --f) {
    // At the start offset floor 0 has its base line at 735 and floor 1 at 445; everything on a
    // floor is placed from this line.
    const double y1 = tower::floorBaseLine(f);
    emitFloorBody(y1, 125, FloorID[f], int(c.BronzeTemId[h][f]));
    // Both sides are always set together, so the left one answers for the pair.
    if (PillarLeft[f] != rt::noInstance) {
      emitParticles(a.SnameM13, 125, y1 + 126, PillarLeft[f]);
      emitParticles(a.SnameM13, 595, y1 + 126, PillarRight[f]);
    }
    // Slots above the opened floors get a body and a plate but no icon, mark or stars.
    if (f <= opened) {
      emitParticles(a.SnameM25, 120, y1 + 152, SuperIcon[f]);
      emitParticles(a.SnameM15, 42, y1, a.FloorMarkP);
      emitFloorStars(y1, starCount(c.FloorStars[h][f]), StarSprite[f]);
    }
  }
  emitParticles(a.SnameM27, rt::screenMidX, 0, a.TopDarkBackP);
  emitParticles(a.SnameM27, 0, 1280, a.BottomUI);
  const playControll* pc = rt::world().first<playControll>();
  const double starsX = pc ? pc->HotelStarsX : 0, starsY = pc ? pc->HotelStarsY : 0;
  emitHotelStars(starCount(c.hotelStars[h]), 160 + starsX, topZ + 141 + starsY);
}

void Vegas::refreshFloorArt() {
  const ArtSUK& a = Art();
  const Controller& c = Co();
  for (int f = 0; f <= topSlot(); ++f) {
    FloorID[f] = c.isBuilding[h][f] != 0 ? a.FloorZeroBuildingP : a.FloorZeroP;
    // Slots that are not open keep the empty or the building picture set above.
    if (f > openedFloors()) continue;
    FloorID[f] = a.FloorP[f];
    const int tier = heldIndex(c.BronzeTemLevel[h][f], 1, 5);
    const int stars = heldIndex(c.FloorStars[h][f], 0, 5);
    // Each tier has six icons, for 0 to 5 stars, starting at entry 1: tier 3 with 2 stars gives 2
    // + 1 + 12 = 15, and the last is 30.
    SuperIcon[f] = a.SuperIconP[stars + 1 + (tier - 1) * 6];
  }
}

void Vegas::refreshTierArt() {
  refreshTowerSkin();
  const ArtSUK& a = Art();
  Controller& c = Co();
  for (int f = 0; f <= topSlot(); ++f) {
    const int serve = heldIndex(c.EpicServeLevel[h][f], 0, 5);
    // Level 0 leaves the slot's pillars as they are, which is none after the fills in
    // createTowerControll.
    if (serve >= 1) {
      const PillarPair& p = pillars[serve - 1];
      PillarLeft[f] = a.*p.left;
      PillarRight[f] = a.*p.right;
    }
    const TierArt& t = tiers[heldIndex(c.BronzeTemLevel[h][f], 1, 5) - 1];
    // This holds a particle type for emitTower to stamp, not a tier number.
    c.BronzeTemId[h][f] = a.*t.plate;
    StarSprite[f] = a.*t.star;
    // Must follow the tier plate above, because it replaces it for slots not yet open.
    if (f > openedFloors()) c.BronzeTemId[h][f] = a.ZeroFloorTemP;
  }
}

void Vegas::refreshTowerSkin() {
  refreshHotelStarSprite();
  const Controller& c = Co();
  const int floors = towerFloors();
  // Counts the slots the walls must span to meet roofLine: 4 floors give 6 and a stretch of 7.5,
  // all 7 give 8 and a stretch of 10.
  const double n = floors == tower::trueMaxFloors ? floors + 1 : floors + 2;
  const SkinPictures skin = skinPictures(heldIndex(c.TowerSkin[h], 1, towerSkinCount));
  styleTowerSkin(skin, 1.25 * n);
}

void Vegas::refreshHotelStarSprite() {
  const int level = heldIndex(Co().PrestigeLevel[h], 1, 10);
  ParticleRestyle star;
  star.picture = hotelStarPicture(level);
  star.size = level == 5 ? 0.75 : 1.0;
  restyleParticleType(Art().ActualHotelStarsP, star);
}

void Vegas::refreshScrollLimit() {
  const Controller& c = Co();
  // A skin the game does not know gives no room.
  const int skin = heldIndex(c.TowerSkin[h], 0, towerSkinCount + 1);
  // Grows by one floor height for each floor: 4 floors with skin 2 give 1160 + 50 + 150 = 1360
  // above baseLimit. It has to be worked out again when the floors or the skin change.
  ylimit = c.baseLimit + floorH * towerFloors() + 50 + skinScrollAllowance(skin);
}

void Vegas::createFloorButtons() {
  rt::World& w = rt::world();
  for (int f = 0; f <= topSlot(); ++f) {
    // All buttons start at the tower's own position, and idd tells them which slot they serve.
    // Nothing removes earlier ones, so a second call would add a second set.
    if (f <= openedFloors())
      w.create<upgradeButton>(x, y, -26)->idd = f;
    else
      w.create<greenBuildTab>(x, y, -26)->idd = f;
  }
}

void Vegas::resetFreeSeats() {
  Controller& c = Co();
  // Every seat of an opened floor starts free.
  for (int f = 0; f <= openedFloors(); ++f) c.CurrentSpots[h][f] = c.TotalSpot[h][f];
}
