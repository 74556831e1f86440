/*
 * Runs the booth panel, which shows either the inventory tab or the skins tab. Opening marks the
 * main screen busy, makes the close and tab buttons and then fills the current tab. The inventory
 * is built from the Controller's counters as three rows of cards, each card told its place in its
 * row, and a timer later widens the inventory row to its card count. Closing removes all of this
 * and either opens the shop or hands the main screen back.
 */
#include "inventory/boost_booth_tem.h"

#include "inventory/booster_kinds.h"
#include "inventory/booster_timers.h"
#include "inventory/booth/booster_card_inv.h"
#include "inventory/booth/boosters_row.h"
#include "inventory/booth/chest_inv_card.h"
#include "inventory/booth/fragment_card_inv.h"
#include "inventory/booth/inventory_buttons.h"
#include "inventory/booth/shop_open_tab.h"
#include "inventory/skins/skins_tab.h"
#include "presentation/art_suk.h"
#include "presentation/sprite_table.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/window/shop_tem.h"
#include "state/controller.h"
#include "tower/play/vegas.h"

namespace {

struct Title {
  int picture;
  double x, y;
};
constexpr Title titles[] = {
    {spr_boostersTitle, rt::screenMidX, 273},
    {spr_inventoryTitle, rt::screenMidX, 612},
    {spr_fragmentsTitle, rt::screenMidX, 965},
};

// The inventory row's chest kinds, in order; the Gift card moves to the end once the first
// Gift chest has been opened from here.
constexpr ChestKind chestOrder[] = {ChestKind::Diamond, ChestKind::Gold, ChestKind::Silver,
                                    ChestKind::Treasure};
// The booster cards of a kind, the longest first.
constexpr BoosterDuration durationOrder[] = {
    BoosterDuration::Day4,  BoosterDuration::Day1,  BoosterDuration::Hours2, BoosterDuration::Hours1,
    BoosterDuration::min30, BoosterDuration::min20, BoosterDuration::min10,  BoosterDuration::min5,
};
constexpr int boostersRowKinds = 9;  // kind 10 has no card in the boosters row

template <class T>
T* createRowCard(int place) {
  T* card = rt::world().create<T>(boostBoothTem::homeX, boostBoothTem::homeY, boothLayout::cardDepth);
  card->PlaceId = place;
  return card;
}

}  // namespace

// The second test matters when the maximum is 0: 0 of 0 would otherwise count as a full set.
bool fragmentSetFull(int kind) {
  const Controller& c = Co();
  return c.BoosterFragment[kind] >= c.BoosterFragmentMax[kind] && c.BoosterFragment[kind] > 0;
}

void boostBoothTem::onCreate() {
  rt::World& w = rt::world();
  // Cleared on opening, so a 1 found by closePanel() was set during this visit.
  VisitTheShopGeneral = 0;
  setMainScreenState(Focus::Busy);
  State = Focus::Wait;
  x = homeX;
  y = homeY;
  depth = panelDepth;
  // Must be set before showBoothTab(), which picks what to build from it.
  CurTab = BoothTab::inventory;
  auto* close = w.create<X_Button2>(closeX, closeY, closeDepth);
  close->depth = closeDepth;
  close->specialID = id;
  // Kept as an id, not a pointer, so closePanel() can look the button up and find it already gone.
  myXButton = close->id;
  for (BoothTab tab : {BoothTab::inventory, BoothTab::skins})
    w.create<InventoryButtons>(x, y, InventoryButtons::buttonDepth)->idd = tab;
  showBoothTab();
}

// A stamped picture lives two frames: it is emitted again every frame, from the frame after
// the opening.
void boostBoothTem::onStep() { emitParticles(Art().SnameM30, 0, 0, Art().BoostersBackP); }

void boostBoothTem::onTimer(int slot) {
  if (slot != widenRows) return FocusPanel::onTimer(slot);
  // Counted when the timer fires, so every card gets the same total for the finished row.
  const int cards = rt::world().count<InventoryRowCard>();
  rt::world().forEach<InventoryRowCard>([&](InventoryRowCard& c) { c.widenInventoryScroll(cards); });
}

void boostBoothTem::onDraw(rt::Draw& d) {
  if (CurTab != BoothTab::inventory) return;
  for (const Title& t : titles) d.sprite(t.picture, 0, {t.x, t.y});
}

// Clears both tabs whatever CurTab says, since it may already name the new tab while the old one's
// cards still stand.
void boostBoothTem::showBoothTab() {
  clearBoothTab();
  if (CurTab == BoothTab::inventory) {
    rebuildBoothInventory();
    rt::world().create<ActiveBoostPlate>(ActiveBoostPlate::homeX, ActiveBoostPlate::homeY,
                                         boothLayout::plateDepth);
  } else {
    spawnSkinsTab();
  }
}

void boostBoothTem::clearBoothTab() {
  clearInventoryRows();
  rt::world().destroyAll<ActiveBoostPlate>();
  clearSkinsTab();
}

// The cards take their buttons (and a button its arrow) with them.
void boostBoothTem::clearInventoryRows() {
  rt::world().destroyAll<boostingBoothCard>();
  rt::world().destroyAll<boostCardInv>();
  rt::world().destroyAll<ShopOpenTab>();
  rt::world().destroyAll<FragmentCardInv>();
  rt::world().destroyAll<ChestInvCard>();
}

// Clears the rows itself, so it can be called alone to refresh the counts; the active boost plate
// is left standing.
void boostBoothTem::rebuildBoothInventory() {
  clearInventoryRows();
  const Controller& c = Co();

  createRowCard<ShopOpenTab>(1);

  int place = 1;
  // Two passes put running boosters first, each from kind 9 down to 1: with 3 and 7 running the
  // order is 7, 3, 9, 8, 6, 5, 4, 2, 1.
  for (bool running : {true, false})
    for (int k = boostersRowKinds; k >= 1; --k) {
      if (boosterRuns(k) != running) continue;
      auto* card = rt::world().create<boostingBoothCard>(x, y, boothLayout::cardDepth);
      card->idd = place++;
      card->BadgeId = k;
    }

  // The shop tab holds place 1 of this row. A place is used up only when a card is made, so no
  // gaps appear: with Gold and Silver chests owned they take 2 and 3, and the first booster card
  // takes 4.
  place = 2;
  auto chestCard = [&](ChestKind kind) {
    if (chestOwned(kind)) createRowCard<ChestInvCard>(place++)->ChestType = kind;
  };
  if (c.FirstGiftChestTutorial == 0) chestCard(ChestKind::Gift);
  for (ChestKind kind : chestOrder) chestCard(kind);
  if (c.FirstGiftChestTutorial == 1) chestCard(ChestKind::Gift);
  for (int k = boosterKinds; k >= 1; --k)
    for (BoosterDuration d : durationOrder) {
      // The duration names which Controller array to read, and the kind indexes it; one card
      // stands for the whole stock of that pair.
      if ((c.*boosterDuration(d).counter)[k] <= 0) continue;
      auto* card = createRowCard<boostCardInv>(place++);
      card->idd = k;
      card->duration = d;
    }

  buildFragmentsRow();
  arm(widenRows, widenFrames);
}

void boostBoothTem::buildFragmentsRow() {
  const Controller& c = Co();
  // Started but not full, so it never overlaps fragmentSetFull() and a kind gets at most one card.
  auto some = [&](int k) {
    return c.BoosterFragment[k] > 0 && c.BoosterFragment[k] < c.BoosterFragmentMax[k];
  };
  // Counted ahead because each card is given the row's total, the first one included.
  int cards = 0;
  for (int k = 1; k <= boosterKinds; ++k)
    if (fragmentSetFull(k) || some(k)) ++cards;
  int place = 1;
  // Full sets lead, higher kinds first: with 2 full and 5 and 8 started, the places go to 2, 8, 5,
  // and all three carry a total of 3.
  for (bool wantFull : {true, false})
    for (int k = boosterKinds; k >= 1; --k) {
      if (!(wantFull ? fragmentSetFull(k) : some(k))) continue;
      auto* card = createRowCard<FragmentCardInv>(place++);
      card->idd = k;
      card->fragmentCards = cards;
    }
}

void boostBoothTem::closePanel() {
  clearBoothTab();
  rt::world().destroyAll<InventoryButtons>();
  if (rt::Instance* close = rt::world().find(myXButton)) close->destroy();
  // On the way to the shop the main screen is not resumed here; only a plain close hands it back,
  // after handBackFrames.
  if (VisitTheShopGeneral == 1)
    rt::world().create<shopTem>(shopTem::homeX, shopTem::homeY, shopTem::panelDepth)->CurrentTab =
        ShopTab::sales;
  else
    resumeMainScreenIn(handBackFrames);
  // Done on both ways out, and skipped when no Vegas exists.
  if (Vegas* screen = rt::world().first<Vegas>()) screen->y = towerScrollAfterClose;
  destroy();
}
