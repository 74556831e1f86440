/*
 * Runs the button on a floor of the tower: it follows the scroll, shows the floor's progress and
 * opens the upgrade panel for that floor. Creation only arms timers; two frames later the button
 * places itself, registers its id and fills its cached prices and pictures, which onDraw then
 * uses. The glow and bundlePriceFor read the cached prices, so refreshBundlePrices must run after
 * a change that affects them. A tap sets the tower to Busy and hands the floor to a new panel,
 * while the gem-upgrade walk has its own way in.
 */
#include "tower/floor_panel/upgrade_button.h"

#include <algorithm>
#include <string>

#include "presentation/art_suk.h"
#include "presentation/focus_panel.h"
#include "presentation/fonts.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/tutorial_dark.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/common/held_index.h"
#include "tower/common/press_bump.h"
#include "tower/floor_panel/level_ladder.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/guests/play_controll.h"
#include "tower/hud/gold_draw.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {
constexpr int h = tower::liveHotel;
constexpr int businessIcons[8] = {spr_businessCoffee, spr_businessFood,        spr_businessClothing,
                                  spr_businessGym,    spr_businessElectronics, spr_businessJewelry,
                                  spr_businessClub,   spr_businessCasino};
constexpr int buttonPictures[5] = {spr_mainUpgradeButton, spr_mainUpgradeButton2, spr_mainUpgradeButton3,
                                   spr_mainUpgradeButton4, spr_mainUpgradeButton5};
// The first glow comes at frame 6, after the registration at frame 2 has filled the prices it
// compares.
constexpr int glowFirst = 6, glowEvery = 150;
// Taps at or above y 135 or at or below y 1135 belong to the bars and don't open the panel.
constexpr double topBarEnd = 135, bottomBarStart = 1135;
// Inside the button: the business icon at its left end, the level right of it.
constexpr double businessIconDx = -80, businessIconShare = 0.6, levelDx = 35;
// The tier plate with the floor icon, on the floor's own plate under the stars.
constexpr double plateBelow = 45;
// Where the gem-upgrade walk scrolls the tower: floor 1's button in the upper half.
constexpr double walkScroll = -90;

// Keeps a floor number within the tables, so a value below 0 reads floor 0.
int heldFloor(int f) { return std::clamp(f, 0, tower::trueMaxFloors); }
}  // namespace

void upgradeButton::onCreate() {
  sprite_index = spr_mainUpgradeButton;
  // Stays hidden until registerButton runs, by which time the creator has set idd.
  visible = false;
  depth = -26;
  image_xscale = image_yscale = tower::PressShrink::minSize;
  arm(registerButton, 2);
  arm(glow, glowFirst);
  arm(flash, tower::framesBetween(50, 350));
}

void upgradeButton::onTimer(int slot) {
  switch (slot) {
    case registerButton:
      x = 527;
      arm(followFloor, 1);
      visible = true;
      // The registry holds eight ids, so a floor outside 0..7 is not entered.
      if (GoldDraw* gd = rt::world().first<GoldDraw>(); gd && idd >= 0 && idd < 8)
        gd->UpgradeButtonID[idd] = id;
      refreshBundlePrices();
      refreshFloorButtonSprite();
      refreshAscensionMark();
      refreshFloorButtonTier();
      break;
    case followFloor:
      // Recomputed every frame because massY moves with the tower; a floor one higher sits floorH
      // further up the screen.
      y = massY + tower::totalHeight - tower::BotHeight + 160 - idd * tower::floorH;
      arm(followFloor, 1);
      break;
    case glow:
      refreshGlow();
      arm(glow, glowEvery);
      break;
    case regrow:
      if (tower::PressShrink::regrowStep(*this)) arm(regrow, tower::PressShrink::regrowEvery);
      break;
    case flash: {
      auto* f = rt::world().create<mainUpgradeButtonFlash>(x, y, -27);
      // The two ids link both ways: the flash uses SpecialID to follow the button, and the button
      // uses FlashID to remove the flash when it goes.
      f->SpecialID = id;
      FlashID = f->id;
      arm(flash, tower::framesBetween(50, 350));
      break;
    }
  }
}

void upgradeButton::refreshBundlePrices() {
  for (int k = 0; k < bundleKinds; ++k) scr_addictionArrow(BundleKind(k));
}

void upgradeButton::scr_addictionArrow(BundleKind k) {
  const int f = heldFloor(idd);
  // The bundle's size passes through levelsToBuy first, so the price is for the number of levels
  // that function allows on this floor.
  ArrowPrice[int(k)] = levelsPrice(f, levelsToBuy(f, levelsOf(k)));
}

TieredAmount upgradeButton::bundlePriceFor(int amount) const { return ArrowPrice[int(bundleOf(amount))]; }

// The glow judges by the prices as last computed; the 250 bundle is never considered.
void upgradeButton::refreshGlow() {
  const Controller& c = Co();
  const TieredAmount money{c.Money, c.MoneyMonada};
  ArrowsImg = 0;
  // Later bundles overwrite earlier ones, so the largest affordable one wins: cash for ten levels
  // but not fifty leaves int(ten) + 1, and cash for none leaves 0.
  for (BundleKind k : {BundleKind::one, BundleKind::ten, BundleKind::fifty})
    if (tieredCanBuy(money, ArrowPrice[int(k)])) ArrowsImg = int(k) + 1;
}

void upgradeButton::onTap() {
  Vegas* v = rt::world().first<Vegas>();
  if (!v || !visible) return;
  // During the walk the tower is already Busy, so the normal branch below would refuse this tap;
  // EpicTutorialPass lets it through once. Both branches ignore taps while the tower is still
  // gliding.
  if (v->State == Focus::Busy && EpicTutorialPass == 1 && v->flickVelY == 0) {
    pressFloorButton();
    EpicTutorialPass = 0;
    depth = -16;
    clearTutorialDarkness();
    openPanel(true);
    return;
  }
  const double fy = rt::world().fingerY();
  if (v->State == Focus::Wait && fy > topBarEnd && fy < bottomBarStart && v->flickVelY == 0) {
    pressFloorButton();
    v->State = Focus::Busy;
    // Read before ArrowID is cleared, since a pointer arrow on this button is what marks the first
    // upgrade. The flag reaches the panel after openPanel has created it.
    const bool firstUpgrade = ArrowID != rt::noInstance;
    if (rt::Instance* arrow = rt::world().find(ArrowID)) arrow->destroy();
    ArrowID = rt::noInstance;
    openPanel(false);
    if (firstUpgrade)
      if (UpgradeTem* p = floorPanel()) p->FirstUpgradeTutorial = 1;
  }
}

void upgradeButton::openPanel(bool epicWalk) {
  Vegas* v = rt::world().first<Vegas>();
  auto* p = rt::world().create<UpgradeTem>(0, UpgradeTem::hiddenY, UpgradeTem::depthOpen);
  p->idd = idd;
  p->UpgradeButtonID = id;
  // The tower's position is kept before the panel scrolls it to the floor.
  if (v) v->StoredY = v->y;
  // Floor 0 gives -700 and each higher floor adds floorH. The panel passes this on from a timer
  // five frames after its creation, so setting it after create is early enough.
  p->ToFollowY = -700 + idd * tower::floorH;
  if (epicWalk) p->EpicUpTutorial = 1;
}

void upgradeButton::pressFloorButton() {
  tower::PressShrink::shrink(*this);
  arm(regrow, tower::PressShrink::regrowAfter);
  const ArtSUK& a = Art();
  for (int i = 0; i < 3; ++i)
    emitParticles(a.SnameM33, x + tower::uniform(-100, 100), y + tower::uniform(-50, 50), a.UpgradeShineP);
}

void upgradeButton::refreshFloorButtonSprite() {
  // Holding the level to 0..4 keeps the index inside the five pictures.
  const int level = heldIndex(Co().epicUpgradesLevel[h][heldFloor(idd)], 0, 4);
  sprite_index = buttonPictures[level];
  MainBusinessIconSpr = floorBusinessIcon(idd);
}

int floorBusinessIcon(int floor) { return businessIcons[heldFloor(floor)]; }

void upgradeButton::refreshAscensionMark() {
  const double level = Co().FloorAscesionLevel[h][heldFloor(idd)];
  // Level 2 takes frame 0 and level 6 frame 4. Below 2 the old frame stays, which is why onDraw
  // tests the level again.
  if (level >= 2) AscesionMarkSpr = heldIndex(level, 2, 6) - 2;
}

void upgradeButton::refreshFloorButtonTier() {
  const double tier = Co().BronzeTemLevel[h][heldFloor(idd)];
  BusinessSize = tier <= 1 ? 1.2 : 1.1;
  // Tier 3 shows frame 2; a tier outside 1..5 leaves the plate as it was.
  if (tier >= 1 && tier <= 5) MiniFloorBack = int(tier) - 1;
  MiniFloorIcon = heldFloor(idd);
}

// Called on all the buttons, but acts on floor 1 alone and only while the walk is due. It sets the
// tower Busy and EpicTutorialPass to 1, the pair that onTap looks for.
void upgradeButton::armEpicUpgradeTutorial() {
  if (Co().TheEpicUpgradeTutorial != 1 || idd != 1) return;
  setMainScreenState(Focus::Busy);
  depth = -31;  // above the overlay
  rt::World& w = rt::world();
  w.create<TutorialDark>(0, 0, 0);
  auto* arrow = w.create<EpicTutorialArrow>(0, 0, 0);
  arrow->idd = EpicTutorialArrow::onButton;
  arrow->specialID = id;
  EpicTutorialPass = 1;
}

void startGemUpgradeWalk() {
  rt::World& w = rt::world();
  if (Vegas* v = w.first<Vegas>()) v->y = walkScroll;
  w.forEach<upgradeButton>([](upgradeButton& b) { b.armEpicUpgradeTutorial(); });
}

void upgradeButton::onDestroy() {
  if (rt::Instance* f = rt::world().find(FlashID)) f->destroy();
}

// The floor's row: the rank badge stands at the left end of the floor (x 120), so the business
// icon sits inside the button, left of the level, and the tier plate with the floor icon and
// the ascension mark on the floor's own plate below the stars, not on the floor above.
void upgradeButton::onDraw(rt::Draw& d) {
  const Controller& c = Co();
  const int f = heldFloor(idd);
  if (const playControll* pc = rt::world().first<playControll>(); pc && c.epicUpgradesLevel[h][f] >= 1) {
    // The mark needs a scale of exactly 1, so it disappears while the button is shrunk by a press.
    if (image_xscale == 1) d.sprite(pc->markSpr[f], 0, {600, y - 78});
    d.sprite(pc->epicUpgradesSpr[f], pc->epicUpgradesImg, {527, y + 4},
             {.scale = {image_xscale, image_yscale}});
  }
  // Drawn ahead of the button so that the glow lies behind it, and only on floors without a gem
  // upgrade.
  if (c.epicUpgradesLevel[h][f] == 0)
    d.sprite(spr_addictionGlow, ArrowsImg, {x, y}, {.scale = {image_xscale, image_yscale}});
  drawSelf(d);
  const double level = c.FloorTotalLevel[h][f];
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  // Offsets are multiplied by the scale, so the text and the icon draw inward with a shrinking
  // button.
  draw_outline(d, x + levelDx * image_xscale, y - 23,
               level >= ladder::levelCap ? "Maxed" : "Level " + realText(level));
  const double icon = businessIconShare * BusinessSize;
  d.sprite(MainBusinessIconSpr, 0, {x + businessIconDx * image_xscale, y - 2},
           {.scale = {icon * image_xscale, icon * image_yscale}});
  d.sprite(spr_miniFloorBack, MiniFloorBack, {280, y + plateBelow});
  d.sprite(spr_miniFloorIcon, MiniFloorIcon, {280, y + plateBelow});
  if (c.FloorAscesionLevel[h][f] >= 2 && AscesionMarkSpr >= 0)
    d.sprite(spr_ascesionMark, AscesionMarkSpr, {190, y + plateBelow});
}

void mainUpgradeButtonFlash::onCreate() {
  sprite_index = spr_mainUpgradeButtonFlash;
  image_speed = 0.375;
  depth = -27;
}

void mainUpgradeButtonFlash::onStep() {
  const rt::Instance* b = rt::world().find(SpecialID);
  // The button can vanish first, so it is looked up by id on each step instead of being held by
  // pointer.
  if (!b) {
    destroy();
    return;
  }
  x = b->x;
  y = b->y;
  image_alpha -= 0.005;
}

void mainUpgradeButtonFlash::onAnimationEnd() {
  // The button's link is cleared before the flash goes, so FlashID doesn't keep an id that no
  // longer exists.
  if (auto* b = rt::world().find<upgradeButton>(SpecialID)) b->FlashID = rt::noInstance;
  destroy();
}
