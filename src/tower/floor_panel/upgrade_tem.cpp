/*
 * Slides the floor upgrade panel in, fills it with tabs and buttons for one floor, and slides it
 * out again. Timers drive the sequence: a first refresh reads the floor's state, the rise ends in
 * onPanelLanded, which creates the tabs and the close button, and closing removes them before the
 * fall destroys the panel. CurrentTab decides what buildFloorPanelTab creates, and a tab switch
 * rebuilds the whole set. State stays Busy until the panel has landed, or through the gem-upgrade
 * walk until its free step is taken.
 */
#include "tower/floor_panel/upgrade_tem.h"

#include <algorithm>

#include "journey/settings/settings_icon.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/tutorial_dark.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "shop/adverts/ad_parent.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "state/controller.h"
#include "tower/common/held_index.h"
#include "tower/floor_panel/ascension.h"
#include "tower/floor_panel/capacity_button.h"
#include "tower/floor_panel/floor_product.h"
#include "tower/floor_panel/gem_upgrades.h"
#include "tower/floor_panel/multi_sale_button.h"
#include "tower/floor_panel/solo_upgrade_tems.h"
#include "tower/floor_panel/solo_upgrade_tems2.h"
#include "tower/hud/red_update_tick.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {
constexpr int h = tower::liveHotel;
constexpr double landedBelow = 1235;
// The gem-upgrade walk's overlay: under the tabs, then under the gem buttons.
constexpr double walkDarkDepth = -32, gemTabDarkDepth = -35;
constexpr double lockNoteBelow = 62;                    // the locked tab's note, under the tab
constexpr int popUp = 120, popStep = 9, popRest = 100;  // hundredths of the pop scale
constexpr double starSizes[5] = {0.85, 0.785, 0.68, 0.61, 0.56};

template <class T>
void showAll(bool shown) {
  rt::world().forEach<T>([shown](T& i) { i.visible = shown; });
}
}  // namespace

UpgradeTem* floorPanel() { return rt::world().first<UpgradeTem>(); }

bool floorPanelWaits() { return windowWaits<UpgradeTem>(); }

void UpgradeTem::onCreate() {
  playEffectSound("snd_comeIn");
  setIconsHidden(true);
  x = 0;
  y = hiddenY;
  depth = depthOpen;
  // The creator assigns idd after create returns, so the panel stays hidden until firstRefresh has
  // read that floor's data.
  visible = false;
  State = Focus::Busy;
  CurrentTab = generalTab;
  UpgThingBonusSize = MainBussinessBackSize = 0;
  arm(firstRefresh, 2);
  arm(rise, 1);
  arm(towerScroll, 5);
  arm(popPanelShopIcon, 18);
  arm(popPanelProduct, 18);
}

// The icons over the tower would show through the sheet. The VIP guest's pointer joins
// this list when the VIP guest comes.
void UpgradeTem::setIconsHidden(bool hidden) {
  showAll<redUpdateTick>(!hidden);
  showAll<AdParent>(!hidden);
  showAll<piggyBank>(!hidden);
  showAll<SettingsIcon>(!hidden);
}

void UpgradeTem::onTimer(int slot) {
  switch (slot) {
    case firstRefresh:
      refreshPanelProduct();
      refreshPanelRank();
      updateUpgradeLocks();
      refreshPanelTopPlate();
      refreshPanelStars();
      visible = true;
      break;
    case rise: stepRise(); break;
    case towerScroll:
      if (Vegas* v = rt::world().first<Vegas>()) {
        // The target is stored before the tower is told to scroll, because the scroll works from
        // these fields.
        v->ToFollowY = ToFollowY;
        v->ToFollow = 1;
        v->scrollTowerToFloorNext();
      }
      break;
    case fall: stepFall(); break;
    case scrollBack:
      if (Vegas* v = rt::world().first<Vegas>()) v->scrollTowerBackNext();
      break;
    case popPanelShopIcon:
      stepPop(MainBussinessBackSize, MainBussinessBackSizePhase, popPanelShopIcon);
      break;
    case popPanelProduct: stepPop(UpgThingBonusSize, UpgThingBonusSizePhase, popPanelProduct); break;
    default: temParent::onTimer(slot);
  }
}

void UpgradeTem::stepRise() {
  y -= slideStep;
  // Once above 1235 the panel snaps to restY and the timer isn't armed again, so landing happens
  // once per rise.
  if (y < landedBelow) {
    y = restY;
    onPanelLanded();
    return;
  }
  arm(rise, 1);
}

void UpgradeTem::stepFall() {
  // The first call lifts the panel one step, but not above 1235, and the line below drops it by
  // the same step; a panel resting above 1235 therefore starts its fall from there.
  if (AnimPhase == 1) {
    y = std::max(y - slideStep, landedBelow);
    AnimPhase = 2;
  }
  y += slideStep;
  if (y >= hiddenY) {
    y = hiddenY;
    // The main screen's return is scheduled before destroy, the last thing the panel does.
    resumeMainScreenIn(20);
    destroy();
    return;
  }
  arm(fall, 1);
}

// Counted in whole hundredths so the pop lands on exactly 1.
void UpgradeTem::stepPop(double& size, int& phase, Timer slot) {
  // Adding 0.5 rounds to the nearest hundredth; plain truncation could turn a stored 0.18 into 17.
  int s = int(size * 100 + 0.5);
  if (phase == 1) {
    s += popStep;
    if (s >= popUp) phase = 2;
  }
  // Not an else: the call that reaches 126 also takes 9 off, so 1.17 is the largest size shown.
  // Then come 1.08 and 99, which ends the pop at exactly 1.
  if (phase == 2) {
    s -= popStep;
    if (s <= popRest) {
      size = 1;
      phase = 3;
      return;
    }
  }
  size = s / 100.0;
  arm(slot, 1);
}

void UpgradeTem::restartPops() {
  UpgThingBonusSize = MainBussinessBackSize = 0;
  // The phases must return to 1 with the sizes; a finished pop stays in phase 3, where stepPop
  // changes nothing and keeps arming its timer.
  UpgThingBonusSizePhase = MainBussinessBackSizePhase = 1;
  arm(popPanelShopIcon, 2);
  arm(popPanelProduct, 2);
}

void UpgradeTem::refreshPanelRank() {
  const double t = Co().BronzeTemLevel[h][idd];
  RankSpr = heldIndex(t, 1, 5) - 1;
  FloorText = floorBusinessName(idd);
}

void UpgradeTem::refreshPanelTopPlate() {
  const double t = Co().BronzeTemLevel[h][idd];
  if (t >= 1 && t <= 5) TopTemSpr = int(t) - 1;
  BusinessSize = t <= 1 ? 1.2 : 1.1;
}

void UpgradeTem::refreshPanelStars() {
  const double t = Co().BronzeTemLevel[h][idd];
  StarSprite = heldIndex(t, 1, 10) - 1;
  // There are ten star pictures but five sizes, so tiers above 5 share the last size.
  StarSize = starSizes[heldIndex(t, 1, 5) - 1];
}

void UpgradeTem::refreshPanelProduct() {
  static constexpr int businessIcons[8] = {spr_businessCoffee, spr_businessFood,        spr_businessClothing,
                                           spr_businessGym,    spr_businessElectronics, spr_businessJewelry,
                                           spr_businessClub,   spr_businessCasino};
  const Controller& c = Co();
  const double t = c.BronzeTemLevel[h][idd], s = c.FloorStars[h][idd];
  // Each tier has six frames, one for each star count from 0 to 5: tier 3 with 4 stars gives 2 * 6
  // + 4 = 16.
  if (t >= 1 && t <= 5) ShopIconBack = (int(t) - 1) * 6 + heldIndex(s, 0, 5);
  MainBussinessIconSpr = businessIcons[std::clamp(idd, 0, 7)];
  const int k = floorProductIndex(t, s);
  // Ten frames per floor: floor 2 with product 3 gives 23.
  UpgradeThingSpr = std::clamp(idd, 0, 7) * 10 + k;
  const FloorProduct& p = floorProduct(idd, k);
  UpgTTxt1 = p.line1;
  UpgTTxt2 = p.line2;
  // A single line of text moves down by 22; with two lines the first starts at 0.
  UpgTTxtY = UpgTTxt2.empty() ? 22 : 0;
}

// The lock steps down from 2 to 1 to 0. Because lock is a reference and the capacity test comes
// second, a floor that meets both levels goes from 2 to 0 in one call.
void UpgradeTem::updateUpgradeLocks() {
  Controller& c = Co();
  double& lock = c.UpgradeTemLock[h][idd];
  const double level = c.FloorTotalLevel[h][idd];
  if (level >= c.DurationLvUnlockReq && lock == 2) lock = 1;
  if (level >= c.CapacityLvUnlockReq && lock == 1) lock = 0;
}

void UpgradeTem::onPanelLanded() {
  rt::World& w = rt::world();
  w.create<GeneralTab>(x, y, -31)->idd = generalTab;
  auto* gems = w.create<GeneralTab>(x, y, -31);
  gems->idd = gemsTab;
  // The gem-upgrade walk keeps the panel busy and points at the gems tab.
  if (EpicUpTutorial == 1) {
    w.create<TutorialDark>(0, 0, 0)->depth = walkDarkDepth;
    w.create<EpicTutorialArrow>(0, 0, 0)->idd = EpicTutorialArrow::onGemsTab;
    // Set after create, in time for the tab's onShow, which reads it to lift the tab above the
    // overlay.
    gems->EpicUpTutorial = 1;
  } else {
    State = Focus::Wait;
  }
  buildFloorPanelTab();
  X_Button2* b = makeCloseButton(667, 504);
  b->depth = -31;
  XButton = b->id;
}

void UpgradeTem::buildFloorPanelTab() {
  // Clearing first keeps a rebuild from leaving two copies of a button.
  clearFloorPanelTab();
  rt::World& w = rt::world();
  const Controller& c = Co();
  if (CurrentTab == generalTab) {
    sprite_index = spr_generalTem;
    w.create<soloUpgradeTems2>(x, y, 0);
    w.create<capacityButton>(x, y, 0);
    // A maxed floor has no levels left to sell, so the two ascension buttons take the place of the
    // level button and its buy-amount toggle.
    if (c.FloorMaxed[h][idd] != 1) {
      if (c.curFloors[h] >= 2) w.create<MultiSaleButton>(x, y, 0);
      w.create<soloUpgradeTems>(x, y, 0)->FirstUpgradeTutorial = FirstUpgradeTutorial;
    } else {
      w.create<ascesionAdButton>(x, y, 0);
      w.create<ascesionPayButton>(x, y, 0);
    }
    return;
  }
  sprite_index = spr_generalTemEpic;
  auto* money = w.create<trueUpgradesButton>(x, y, trueUpgradesButton::restDepth);
  money->idd = idd;
  money->ButtonId = int(EpicButtonKind::money);
  auto* serve = w.create<trueUpgradesButton>(x, y, trueUpgradesButton::restDepth);
  serve->idd = idd;
  serve->ButtonId = int(EpicButtonKind::serve);
  // GeneralTab::onTap sets this flag just before the rebuild. It is used up here, so later visits
  // to the gems tab get ordinary buttons.
  if (EpicUpTutorial2 == 1) {
    EpicUpTutorial2 = 0;
    money->EpicUpTutorial = 1;
    money->depth = trueUpgradesButton::walkDepth;
  }
}

void UpgradeTem::clearFloorPanelTab() {
  rt::world().destroyAll<soloUpgradeTems>();
  rt::world().destroyAll<soloUpgradeTems2>();
  rt::world().destroyAll<capacityButton>();
  rt::world().destroyAll<trueUpgradesButton>();
  rt::world().destroyAll<MultiSaleButton>();
  rt::world().destroyAll<ascesionAdButton>();
  rt::world().destroyAll<ascesionPayButton>();
}

void UpgradeTem::closePanel() {
  // A repeated close skips the teardown and just arms the scroll back again, so the fall isn't
  // restarted.
  if (toDestroyAnimation == 0) {
    // The parent's close works from myXButton, so the id is handed over before the call and
    // XButton is cleared after it.
    myXButton = XButton;
    temParent::closePanel();  // the close button and the closing sound
    XButton = rt::noInstance;
    rt::world().destroyAll<MultiSaleButton>();
    rt::world().destroyAll<GeneralTab>();
    clearFloorPanelTab();
    AnimPhase = 1;
    toDestroyAnimation = 1;
    arm(fall, 5);
    // The icons return as the panel starts to leave, but stay hidden when VisibleAds is not 1.
    if (Co().VisibleAds == 1) setIconsHidden(false);
  }
  arm(scrollBack, 1);
}

void GeneralTab::onCreate() {
  depth = -31;
  ShownLater::onCreate();
}

// Tells the tabs apart by idd, which the panel sets after creating them, so the placing can't be
// done in onCreate.
void GeneralTab::onShow() {
  const Controller& c = Co();
  if (idd == generalTab) {
    sprite_index = spr_generalTabButton;
    x = 255;
  } else {
    sprite_index = spr_epicTabButton;
    x = 465;
    Locked = c.UnlockedEpicUpgrades == 0 ? 1 : 0;
    if (Locked == 1) sprite_index = spr_lockedTab;
    // The walk's overlay at -32 covers the general tab at -31 but lies under this one at -40.
    if (EpicUpTutorial == 1) depth = -40;
  }
  y = 515;
  visible = !(idd == gemsTab && c.curFloors[h] < 1);
}

void GeneralTab::onTap() {
  UpgradeTem* p = floorPanel();
  if (!p) return;
  // Tapping the tab that is already open does nothing, so its buttons aren't rebuilt.
  if (p->State == Focus::Wait && Locked == 0 && visible && p->CurrentTab != idd) {
    p->CurrentTab = idd;
    p->buildFloorPanelTab();
  }
  // During the walk the panel is Busy, so the switch above is skipped and this branch makes it
  // instead. The panel stays Busy until the free gem step returns it to Wait.
  if (EpicUpTutorial == 1 && idd == gemsTab && visible) {
    depth = -36;
    EpicUpTutorial = 0;
    p->CurrentTab = gemsTab;
    // Must be set before the rebuild, which reads it to make the money button the free one.
    p->EpicUpTutorial2 = 1;
    p->buildFloorPanelTab();
    // The old overlay goes before the next is created, as clearing afterwards could take the new
    // one too. The new one at -35 sits just under this tab at -36.
    clearTutorialDarkness();
    rt::World& w = rt::world();
    w.create<TutorialDark>(0, 0, 0)->depth = gemTabDarkDepth;
    w.create<EpicTutorialArrow>(0, 0, 0)->idd = EpicTutorialArrow::onGemButton;
  }
}

void GeneralTab::onDraw(rt::Draw& d) {
  drawSelf(d);
  // The note hangs under the locked tab, leaving the tab's own word readable.
  if (Locked == 1) d.sprite(spr_requires2Stars, 0, {x, y + lockNoteBelow});
}
