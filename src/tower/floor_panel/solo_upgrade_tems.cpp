/*
 * Sells floor levels, one at a time or as a bundle, and carries out what a level brings. A
 * purchase pays once for the whole amount and then runs the same steps for each level: milestones,
 * bar and stars, fee, and the next level's price. Prices come from the floor's own button in the
 * tower, which must have refreshed them before price() is read. During a bundle MultiSaling is 1,
 * which quiets the effects of single levels and leaves sounds and lock checks to the release.
 */
#include "tower/floor_panel/solo_upgrade_tems.h"

#include "attack/shields/artifact_icon.h"
#include "inventory/boosting_booth.h"
#include "inventory/boosting_booth_icon.h"
#include "journey/tutorials/duration_tutorial_box.h"
#include "presentation/art_suk.h"
#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/achievement_progress.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "state/tiered_routines.h"
#include "tower/common/chance.h"
#include "tower/floor_panel/capacity_button.h"
#include "tower/floor_panel/level_ladder.h"
#include "tower/floor_panel/multi_sale_button.h"
#include "tower/floor_panel/solo_upgrade_tems2.h"
#include "tower/floor_panel/upgrade_button.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/guests/income.h"
#include "tower/guests/play_controll.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {
constexpr int h = tower::liveHotel;
constexpr MoneyButtonRules levelRules{.buySprite = spr_soloUpgradeButton,
                                      .lockedSprite = spr_soloUpgradeButtonLocked,
                                      .depth = -33,
                                      .affordEvery = 180,
                                      .fastestRepeat = 1,
                                      .tapBurst = 3,
                                      .refreshesIncome = true,
                                      .appears = true};  // over the sheet

bool isMaxed(int f) { return Co().FloorMaxed[h][f] == 1; }

}  // namespace

soloUpgradeTems::soloUpgradeTems() : PanelMoneyButton(levelRules) {}

void soloUpgradeTems::placeButton() {
  x = placeX;
  y = placeY;
  visible = true;
  Controller& c = Co();
  // Sets the maxed flag for a floor whose level is already at the cap, since the drawing and the
  // tap test go by the flag and not by the level.
  if (c.FloorTotalLevel[h][floor()] >= ladder::levelCap) c.FloorMaxed[h][floor()] = 1;
  if (FirstUpgradeTutorial == 1) {
    auto* arrow = rt::world().create<TutorialSArrow>(x, y, -50);
    // The arrow and the button hold each other's id; through ArrowID the first purchase, or the
    // button's end, removes the arrow.
    arrow->specialID = id;
    ArrowID = arrow->id;
  }
  reloadPrice();
}

int soloUpgradeTems::buyAmount() const {
  const MultiSaleButton* t = rt::world().first<MultiSaleButton>();
  return t ? t->MultiSale : 1;
}

upgradeButton* soloUpgradeTems::floorButton() const {
  const UpgradeTem* p = panel();
  return p ? rt::world().find<upgradeButton>(p->UpgradeButtonID) : nullptr;
}

void soloUpgradeTems::refreshLevelPrice() {
  // An amount of 1 shows myPrice, so reloadPrice sets that before it refreshes the texts. A larger
  // amount is priced for the levels left: x50 with 10 levels to go shows the price of 10.
  const int n = buyAmount();
  // A bundle shows the very price its tap charges.
  const TieredAmount shown =
      n > 1 ? levelsPrice(floor(), levelsToBuy(floor(), n)) : TieredAmount{myPrice, myPriceMonada};
  rewardText = tieredText(shown.value, shown.tier);

  UpgradeTem* p = panel();
  if (!p) return;
  const Controller& c = Co();
  const int f = floor();
  const TieredAmount revenue = floorPayment(f);
  p->rewardText = tieredText(revenue.value, revenue.tier);
  const bool boosted = c.EpicUpgradeMoneyBoost[h][f] > 1 || c.MultiBadge > 1 || c.Extra5BonusCoins > 1 ||
                       c.CurrentAdMultiplier > 1;
  p->RevenueTextColor = boosted ? rt::Colour::green : rt::Colour::white;
}

TieredAmount soloUpgradeTems::storedPrice() const {
  const Controller& c = Co();
  return {c.MainUpgradePrice[h][floor()], c.MainUpgradePriceMonada[h][floor()]};
}

// The floor button's stored price of the chosen bundle, or without a toggle the level price.
TieredAmount soloUpgradeTems::price() const {
  const upgradeButton* fb = floorButton();
  // The bundle prices are read here, not computed, so refreshPrice has to run first for the charge
  // to be current.
  if (rt::world().first<MultiSaleButton>() && fb) return fb->bundlePriceFor(buyAmount());
  TieredAmount p = storedPrice();
  tieredNormaliseUp(p);
  return p;
}

// A tap has the floor button price every bundle again, a repeat the single level.
bool soloUpgradeTems::refreshPrice() {
  upgradeButton* fb = floorButton();
  if (!fb) return false;
  if (repeating())
    fb->scr_addictionArrow(BundleKind::one);
  else
    fb->refreshBundlePrices();
  return true;
}

bool soloUpgradeTems::takesTaps() const { return visible && !isMaxed(floor()); }

// Holding repeats single levels, so it is refused while the toggle stands at a larger amount.
bool soloUpgradeTems::takesHolds() const { return takesTaps() && buyAmount() == 1; }

bool soloUpgradeTems::soldOut() const { return Co().FloorTotalLevel[h][floor()] >= ladder::levelCap; }

// The price was made for the levels left below the cap, so a bundle stops there.
void soloUpgradeTems::buy(TieredAmount price) {
  const int levels = levelsToBuy(floor(), repeating() ? 1 : buyAmount());
  // Set before the loop so that every level of the bundle sees it, and kept until released()
  // clears it. A bundle cut down to one level by the cap counts as a single purchase, with its
  // usual sounds and effects.
  if (levels > 1) MultiSaling = 1;
  Co().scr_payMoney(price.value, price.tier);
  for (int i = 0; i < levels; ++i) buyOneLevel();
  // A tap gets its money burst from onTapRelease; a repeat instead rolls for cash and coins
  // separately, about one chance in three for each.
  if (!repeating()) return;
  const ArtSUK& a = Art();
  if (tower::uniform(0, 3) < 1) emitParticles(a.SnameM33, x, y, a.UpgradeCashDrawP);
  if (tower::uniform(0, 3) < 1) emitParticles(a.SnameM33, x, y, a.UpgradeCoinDrawP);
}

void soloUpgradeTems::released(bool afterTap) {
  if (afterTap) {
    announceAchievementProgress();
    if (upgradeButton* fb = floorButton()) fb->refreshBundlePrices();
  }
  if (MultiSaling == 1) {
    MultiSaling = 0;
    // The bundle's levels were silent, so their sounds are played here three times over, however
    // many levels were bought.
    for (int i = 0; i < 3; ++i) {
      playEffectSound("snd_tapSound");
      playEffectSound("snd_coinCashInc");
    }
  }
  // Catches up the lock check that buyOneLevel skips during a bundle.
  updateUpgradeLocksFx();
}

void soloUpgradeTems::buyOneLevel() {
  Controller& c = Co();
  const int f = floor();
  // True just for the purchase that removes the arrow, so this tutorial step is reported once per
  // arrow.
  if (dropTutorialPointer()) scr_walkPath("Tutorial 6 (First Upgrade)");
  countTowardAchievement(c.AchFloorUpgradeAch[f], 1, AchievementRecompute::later);
  const bool bundle = MultiSaling == 1;
  if (!bundle) {
    playEffectSound("snd_tapSound");
    playEffectSound("snd_coinCashInc");
  }
  pressEffect(!bundle);
  countUpgradeMilestones();
  scr_miniUpgrade(*this);
  scr_IncRevenue(f);
  scr_IncPrice(f);
  rt::world().forEach<TowerControll>([](TowerControll& t) { t.refreshFloorArt(); });
  // Has to follow scr_IncPrice, or the label would still show the price of the level just bought.
  reloadPrice();
  if (!bundle) updateUpgradeLocksFx();
}

// Runs once per level bought, and once more from tierUp. The thresholds are tested with >= and a
// flag rather than for equality, so a milestone passed while too few floors were open is granted
// by a later call: 300 presses with no floor yet open the inventory on the first call after
// curFloors reaches 1.
void soloUpgradeTems::countUpgradeMilestones() {
  Controller& c = Co();
  rt::World& w = rt::world();
  c.UpgradeButtonPresses += 1;
  const double presses = c.UpgradeButtonPresses;
  if (c.curFloors[h] >= 1) {
    // The countdown stands still at 0, so the attack unlock is tested just on the calls that lower
    // it.
    if (c.AttackTutorialButtonPresses > 0) {
      c.AttackTutorialButtonPresses -= 1;
      if (c.AttackTutorialButtonPresses <= 0 && c.AttackIsUnlocked == 0) c.AttackIsUnlocked = 1;
    }
    if (presses >= 250 && c.UnlockInventory == 0) {
      w.create<BoostingBoothIcon>(x, y, 0);
      c.UnlockInventory = 1;
      if (boostingBooth* kiosk = w.first<boostingBooth>()) kiosk->recomputeBoosters();
    }
  }
  if (c.curFloors[h] >= 3) {
    if (presses >= 650 && c.PiggyBankUnlocked == 0) c.PiggyBankUnlocked = 1;
    if (presses >= 950 && c.StarterPackOn == 0) c.StarterPackOn = 1;
    if (presses >= 1250 && c.CanShowArtifactIcon == 0) {
      c.CanShowArtifactIcon = 1;
      if (!w.first<artifactIcon>()) w.create<artifactIcon>(x, y, 0);
      c.ShieldUIIsOn = 1;
      w.forEach<TowerControll>([](TowerControll& t) { t.compactTopHud(); });
    }
  }
}

void soloUpgradeTems::updateUpgradeLocksFx() {
  Controller& c = Co();
  const int f = floor();
  // A reference, so the stored lock changes in place. It goes from 2 to 1 for speed and from 1 to
  // 0 for capacity; as the second test reads the value the first one wrote, a bundle that passes
  // both levels opens both in one call.
  double& lock = c.UpgradeTemLock[h][f];
  const double level = c.FloorTotalLevel[h][f];
  const ArtSUK& a = Art();
  rt::World& w = rt::world();
  if (level >= c.DurationLvUnlockReq && lock == 2) {
    lock = 1;
    w.forEach<soloUpgradeTems2>([](soloUpgradeTems2& b) { b.showSpeedButtonNext(); });
    emitParticles(a.SnameM33, 0, 1280, a.LockFXP1);
    // Once per game: the flag changes as the box is created.
    if (c.DurationTutorial == 1) {
      w.create<DurationTutorialBox>(x, y, 0);
      c.DurationTutorial = 0;
    }
  }
  if (level >= c.CapacityLvUnlockReq && lock == 1) {
    lock = 0;
    w.forEach<capacityButton>([](capacityButton& b) { b.visible = true; });
    emitParticles(a.SnameM33, 0, 1280, a.LockFXP2);
  }
}

void soloUpgradeTems::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.setFont(Font::font18);
  d.setHalign(rt::HAlign::center);
  if (isMaxed(floor())) {
    draw_outline(d, x + 15, y, "Maxed");
  } else {
    const int n = buyAmount();
    draw_outline(d, x - 10, y - captionAbove, "Buy " + std::to_string(n) + (n == 1 ? " level" : " levels"));
    draw_outline(d, drawCountIcon(d, Counts::cash, x + 15, y, rewardText), y, rewardText);
  }
  // The press effect changes the scale, so the badge is left out until the button is back at full
  // size.
  if (image_xscale == 1 && rt::world().first<MultiSaleButton>()) {
    // Above the button's corner: a badge across its edge reads as a chipped corner.
    d.sprite(spr_multiSaleBadge, 0, {x + badgeDx, y - badgeAbove});
    draw_outline(d, x + badgeDx + 2, y - badgeAbove - 15, "x" + std::to_string(buyAmount()));
  }
}
