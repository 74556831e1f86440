// The booth panel's inventory and fragments rows: a booster card activated through its
// popup starts or stacks its kind's timer on the kiosk; an owned chest opens at once and
// its count drops, kept through a quit; full fragment sets become 5-minute cards. Each is
// saved at once.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "booth_game.h"
#include "booth_panel_game.h"
#include "harness/loaded_lines.h"
#include "harness/timer_test_access.h"
#include "inventory/boosting_booth.h"
#include "inventory/booth/booster_activate_tem.h"
#include "inventory/booth/booster_card_inv.h"
#include "inventory/booth/boosters_row.h"
#include "inventory/booth/chest_inv_card.h"
#include "inventory/booth/fragment_card_inv.h"
#include "inventory/chests/chest_opening.h"
#include "inventory/chests/solo_chest_opening.h"
#include "presentation/pointer_arrows.h"
#include "presentation/toasts.h"
#include "state/amount_text.h"
#include "state/state_test_support.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> saved(GameHarness& g, const std::string& key) {
  return savedText(g.saveFileText(), key);
}

// Taps the button under the one booster card and waits for the popup's confirm button.
ActivateBoosterButton* askToActivate(BoothPanelGame& g) {
  g.tapUnder(*g.row<boostCardInv>().at(0));
  g.t.stepUntil([&] { return g.t.g.world().first<ActivateBoosterButton>() != nullptr; }, 120);
  g.t.g.step(3);
  return g.t.g.world().first<ActivateBoosterButton>();
}

struct ActivationCase {
  const char* name;
  int kind;
  BoosterDuration duration;
  BoosterTime before;  // all 0: the kind is stopped
  bool confirm;
  BoosterTime after;
  double multiBadge;
  const char* countKey;
};

TEST(BoothInventory, BoosterCardActivatedFromItsPopupStartsItsTimerOnTheKiosk) {
  using D = BoosterDuration;
  const ActivationCase cases[] = {
      {"5 minutes on a running kind", 6, D::min5, {0, 0, 3, 10}, true, {0, 0, 8, 10}, 100, "BoostHave5Min6"},
      {"4 days on a stopped kind", 3, D::Day4, {}, true, {4, 0, 0, 0}, 10, "BoostHave4Day3"},
      {"popup closed unconfirmed", 6, D::Hours1, {0, 0, 3, 10}, false, {0, 0, 3, 10}, 100, "BoostHave1Hour6"},
  };
  for (const ActivationCase& k : cases) {
    SCOPED_TRACE(k.name);
    BoothPanelGame g([&](Controller& c) {
      if (k.before.totalSeconds() > 0) runOnly(c, {{k.kind, k.before}});
      (c.*boosterDuration(k.duration).counter)[k.kind] = 1;
    });
    boostBoothTem& panel = g.open();
    // The time held still at the case's, whatever ran while the panel opened.
    rt::TimerTestAccess::disarm(*g.t.g.world().first<boostingBooth>(), boostingBooth::tick);
    if (k.before.totalSeconds() > 0) runOnly(Co(), {{k.kind, k.before}});
    ActivateBoosterButton* confirm = askToActivate(g);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(panel.State, Focus::Busy);
    // Neither the panel's close nor its tabs act under the popup.
    g.t.g.tap(boostBoothTem::closeX, boostBoothTem::closeY);
    g.tapSkinsTab();
    ASSERT_EQ(g.panel(), &panel);
    EXPECT_EQ(panel.CurTab, BoothTab::inventory);
    if (k.confirm) {
      g.t.g.press(confirm->x, confirm->y);  // the tick takes the next second on the frame after
    } else {
      g.t.g.tap(BoosterBoothActivateTem::closeX, BoosterBoothActivateTem::closeY);
    }
    EXPECT_TRUE(sameTime(boosterTime(k.kind), k.after));
    EXPECT_EQ(Co().MultiBadge, k.multiBadge);
    EXPECT_TRUE(g.t.g.world().first<boostingBooth>()->hasBadge());  // the kiosk shows it running
    const double left = k.confirm ? 0 : 1;
    EXPECT_EQ((Co().*boosterDuration(k.duration).counter)[k.kind], left);
    if (k.confirm) {  // the booth save, at once
      EXPECT_EQ(saved(g.t.g, k.countKey), "0");
      EXPECT_EQ(saved(g.t.g, "BoostBadgeOn" + std::to_string(k.kind)), "1");
    }
    g.t.g.release(ActivateBoosterButton::homeX, ActivateBoosterButton::homeY);
    g.t.g.step(3);
    EXPECT_EQ(g.row<boostCardInv>().size(), k.confirm ? 0u : 1u);
    EXPECT_EQ(g.row<boostingBoothCard>().at(0)->BadgeId, k.kind);  // running kinds lead the row
    // Busy until the popup has slid out, then the panel's again.
    g.t.stepUntil([&] { return g.t.g.world().count<BoosterBoothActivateTem>() == 0; }, 120);
    EXPECT_EQ(panel.State, Focus::Wait);
  }
}

TEST(BoothInventory, OwnedChestOpensAtOnceAndItsCountDrops) {
  BoothPanelGame g([](Controller& c) {
    c.TestMode = 0;
    c.GiftChestsOwned = 2;
    c.GoldChestsOwned = 1;
  });
  boostBoothTem& panel = g.open();
  rt::World& w = g.t.g.world();
  // The first Gift chest stands first, its button under the arrow.
  const ChestInvCard* gift = g.row<ChestInvCard>().at(0);
  ASSERT_EQ(gift->ChestType, ChestKind::Gift);
  ASSERT_EQ(w.count<GeneralArrow>(), 1);
  g.tapUnder(*gift);
  EXPECT_EQ(Co().GiftChestsOwned, 1);
  EXPECT_EQ(Co().FirstGiftChestTutorial, 1);
  EXPECT_EQ(saved(g.t.g, "GiftChestsOwned"), "1");
  EXPECT_EQ(saved(g.t.g, "FirstGiftChestTutorial"), "1");
  EXPECT_EQ(saved(g.t.g, "PendingChest"), realText(chestKindNumber(ChestKind::Gift)));
  ASSERT_EQ(w.count<SoloChestOpening>(), 1);
  EXPECT_EQ(w.first<SoloChestOpening>()->ChestType, ChestKind::Gift);
  EXPECT_EQ(panel.State, Focus::Busy);
  EXPECT_EQ(w.count<GeneralArrow>(), 0);

  // Rebuilt at once: the Gift chests now stand after the Treasure chest; no button acts
  // while the chest opens.
  g.t.g.step(3);
  std::vector<ChestKind> kinds;
  for (const ChestInvCard* c : g.row<ChestInvCard>()) kinds.push_back(c->ChestType);
  EXPECT_EQ(kinds, (std::vector<ChestKind>{ChestKind::Treasure, ChestKind::Gift}));
  g.tapUnder(*g.row<ChestInvCard>().at(0));
  EXPECT_EQ(Co().GoldChestsOwned, 1);

  // Each card tapped away; the panel takes taps again, the play screen stays held.
  ASSERT_TRUE(g.t.stepUntil([&] { return w.count<ChestOpening>() == 1; }, 120));
  while (w.count<ChestOpening>() > 0 && g.t.framesIn() < 5000) {
    g.t.g.tap(360, 500);
    g.t.g.step(20);
  }
  EXPECT_EQ(w.count<ChestOpening>(), 0);
  EXPECT_EQ(panel.State, Focus::Wait);
  EXPECT_EQ(g.t.screen().State, Focus::Busy);
  EXPECT_EQ(w.count<GeneralArrow>(), 0);
}

TEST(BoothInventory, ChestTakenFromItsCardSurvivesAQuitDuringItsOpening) {
  static int n = 0;
  const fs::path dir =
      fs::temp_directory_path() / ("booth_chest_" + std::to_string(getpid()) + "_" + std::to_string(n++));
  fs::create_directories(dir);
  GameHarness::Options o;
  o.dataDir = dir.string();
  {
    GameHarness g(o);
    g.bootToPlay();
    Controller& c = Co();
    c.CompletedFirstTutorial = 1;
    c.UnlockInventory = 1;
    c.GoldChestsOwned = 2;
    c.Saving();
  }
  {
    GameHarness g(o);
    g.bootToPlay();
    g.step(30);
    g.tap(bottomIconPlace(BottomIcon::booth).x, BottomIcons::iconY);
    g.step(BoothPanelGame::settleFrames);
    const ChestInvCard* card = g.world().first<ChestInvCard>();
    ASSERT_NE(card, nullptr);
    g.tap(card->x, card->y + boothLayout::buttonBelow);
    g.step(10);  // quit with the loading bar half full
    ASSERT_EQ(g.world().count<SoloChestOpening>(), 1);
  }
  {
    GameHarness g(o);
    g.bootToPlay();
    EXPECT_EQ(Co().GoldChestsOwned, 1);  // taken once, not given back
    bool resumed = false;
    for (int i = 0; i < 600 && !resumed; ++i, g.step())
      if (const SoloChestOpening* s = g.world().first<SoloChestOpening>())
        resumed = s->ChestType == ChestKind::Treasure;
    EXPECT_TRUE(resumed);  // and not lost: it opens again
    EXPECT_EQ(Co().GoldChestsOwned, 1);
  }
  fs::remove_all(dir);
}

struct ClaimCase {
  const char* name;
  double fragments;  // of kind 1, whose set is 40
  double cards;      // 5-minute cards of kind 1 given
  double left;
};

TEST(BoothFragments, EveryFullSetIsClaimedAsOneFiveMinuteCard) {
  const ClaimCase cases[] = {
      {"exactly one set", 40, 1, 0},
      {"two sets and some", 85, 2, 5},
  };
  for (const ClaimCase& k : cases) {
    SCOPED_TRACE(k.name);
    BoothPanelGame g([&](Controller& c) {
      c.BoosterFragment[1] = k.fragments;
      c.BoosterFragment[2] = 60;  // a full set of its own, untouched by kind 1's claim
    });
    g.open();
    EXPECT_TRUE(g.t.g.drewText(realText(k.fragments) + "/40"));
    const std::vector<FragmentCardInv*> row = g.row<FragmentCardInv>();
    ASSERT_EQ(row.size(), 2u);
    ASSERT_EQ(row[1]->idd, 1);
    g.tapUnder(*row[1]);
    const Controller& c = Co();
    EXPECT_EQ(c.BoostHave5Min[1], k.cards);
    EXPECT_EQ(c.BoosterFragment[1], k.left);
    EXPECT_EQ(c.BoosterFragment[2], 60);
    EXPECT_EQ(saved(g.t.g, "BoostHave5Min1"), realText(k.cards));
    EXPECT_EQ(saved(g.t.g, "BoosterFragment1"), realText(k.left));
    EXPECT_EQ(g.t.g.world().count<BoosterAddedInvUI>(), 1);

    g.t.g.step(3);
    std::vector<int> kinds;
    for (const FragmentCardInv* f : g.row<FragmentCardInv>()) kinds.push_back(f->idd);
    EXPECT_EQ(kinds, k.left > 0 ? (std::vector<int>{2, 1}) : (std::vector<int>{2}));
    ASSERT_EQ(g.row<boostCardInv>().size(), 1u);
    EXPECT_EQ(g.row<boostCardInv>()[0]->idd, 1);
    EXPECT_EQ(g.row<boostCardInv>()[0]->duration, BoosterDuration::min5);

    // A second claim while the toast still shows adds the cards without a second toast.
    g.t.g.step(BoothPanelGame::settleFrames);
    g.tapUnder(*g.row<FragmentCardInv>().at(0));
    EXPECT_EQ(Co().BoostHave5Min[2], 1);
    EXPECT_EQ(g.t.g.world().count<BoosterAddedInvUI>(), 1);
  }
}

}  // namespace
