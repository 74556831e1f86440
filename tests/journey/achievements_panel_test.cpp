// The achievements panel as a player uses it: opened from its button, a complete plate
// claimed for a medal and a gem (once, and kept in the save at once), the pages along the
// bottom, ten medals opening the Gift chest, and the close handing the play screen back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "achievement_game.h"
#include "harness/drawn_boxes.h"
#include "inventory/chests/chest_card.h"
#include "inventory/chests/chest_opening.h"
#include "inventory/chests/solo_chest_opening.h"
#include "journey/achievements/achievement_chest.h"
#include "journey/achievements/achievement_mini_tab.h"
#include "journey/achievements/achievement_plate.h"
#include "journey/achievements/achievements_tem.h"
#include "journey/achievements/quest_anouncer_complete.h"
#include "presentation/focus_panel.h"
#include "presentation/sprite_table.h"
#include "presentation/x_button2.h"
#include "runtime/draw/sprite_bank.h"
#include "tower/hud/diamond.h"

namespace {

constexpr double iconX = 667, iconY = 1210;
constexpr double claimX = 595, firstRowY = 565, rowHeight = 176;
constexpr double chestX = 600, chestY = 359, closeX = 650, closeY = 225;

// A play screen past the first tutorial, its bottom bar popped in, so that the
// achievements button takes taps.
class PanelGame : public AchievementGame {
 public:
  void begin(const std::function<void(Controller&)>& setup) {
    start([&](Controller& c) {
      c.CompletedFirstTutorial = 1;
      setup(c);
    });
    g().step(60);
  }
  AchievementsTem* panel() { return g().world().first<AchievementsTem>(); }
  // Taps the button and waits until the plates are shown and their buttons set.
  AchievementsTem& openPanel() {
    g().tap(iconX, iconY);
    g().step(6);
    return *panel();
  }
  // The kinds on the page, top row first.
  std::vector<int> plates() {
    std::vector<int> kinds(4, 0);
    int n = 0;
    g().world().forEach<AchievementPlate>([&](AchievementPlate& p) {
      kinds[size_t(p.placeId - 1)] = p.idd;
      ++n;
    });
    kinds.resize(size_t(n));
    return kinds;
  }
  void tapRow(int row) { g().tap(claimX, firstRowY + rowHeight * (row - 1)); }
  void tapPage(int page) { g().tap(144.0 * (page - 1) + 72, 1240); }
  // Taps each dealt card away until the chest screens are gone.
  void dealChest() {
    for (int i = 0; i < 600 && (count<SoloChestOpening>() || count<ChestOpening>()); ++i) {
      const chestCard* card = g().world().first<chestCard>();
      if (card && card->CardFullyOpened == 1)
        g().tap(360, 500);
      else
        g().step();
    }
  }
  template <class T>
  int count() {
    return g().world().count<T>();
  }
};

bool waiting(int k) { return Co().ShowAchievement[k] != 0; }

TEST(AchievementsPanel, OpensOverABusyPlayScreenAndItsCloseHandsItBackAtOnce) {
  PanelGame game;
  game.begin([](Controller&) {});
  ASSERT_TRUE(mainScreenWaits());
  AchievementsTem& panel = game.openPanel();
  EXPECT_EQ(panel.State, Focus::Wait);
  EXPECT_FALSE(mainScreenWaits());
  EXPECT_EQ(game.count<AchievementMiniTab>(), 5);
  EXPECT_EQ(game.count<AchievementChest>(), 1);
  EXPECT_EQ(game.plates(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(game.g().drewText("0/10"));
  EXPECT_TRUE(game.g().drewText("Serve 400 guests"));

  game.g().tap(closeX, closeY);
  EXPECT_EQ(game.panel(), nullptr);
  EXPECT_TRUE(mainScreenWaits());
  EXPECT_EQ(game.count<AchievementPlate>() + game.count<AchievementMiniTab>() +
                game.count<AchievementChest>() + game.count<X_Button2>(),
            0);
}

TEST(AchievementsPanel, AClaimGivesAMedalAndAGemRaisesTheTargetAndIsSavedAtOnce) {
  PanelGame game;
  game.begin([](Controller& c) { c.BirdsTapped = 3; });
  ASSERT_EQ(game.count<QuestAnouncerComplete>(), 1);
  game.openPanel();
  ASSERT_EQ(game.plates(), (std::vector<int>{9, 1, 2, 3}));  // the complete kind first
  EXPECT_TRUE(game.g().drewText("Tap the golden bird 3 times"));
  const double gems = Co().Diamonds;

  game.tapRow(1);
  game.tapRow(1);  // a second tap finds the page rebuilt, its buttons not yet live
  Controller& c = Co();
  EXPECT_EQ(c.AchievementMedals, 1);
  EXPECT_EQ(c.AchievementsUnlocked, 1);
  EXPECT_EQ(c.Diamonds, gems + 1);
  EXPECT_EQ(game.count<Diamond>(), 1);
  EXPECT_EQ(c.CurrentAchievementProgressMax[9], 8);
  EXPECT_EQ(c.AchievementLv[9], 2);
  EXPECT_FALSE(waiting(9));
  EXPECT_EQ(game.count<QuestAnouncerComplete>(), 0);  // nothing waits now
  EXPECT_EQ(game.saved("AchievementMedals"), 1);
  EXPECT_EQ(game.saved("Diamonds"), gems + 1);
  EXPECT_EQ(game.saved("CurrentAchievementProgressMax9"), 8);
  EXPECT_EQ(game.saved("ShowAchievement9"), 0);
  game.g().step(6);
  EXPECT_EQ(game.plates(), (std::vector<int>{1, 2, 3, 4}));
  game.tapPage(3);
  game.g().step(6);
  EXPECT_EQ(game.plates(), (std::vector<int>{9, 10, 11, 12}));
  EXPECT_TRUE(game.g().drewText("Lv 2"));
  EXPECT_TRUE(game.g().drewText("Tap the golden bird 8 times"));

  // Killed right after the claim: the claim stays taken.
  game.open();
  game.g().step(60);
  EXPECT_EQ(Co().AchievementMedals, 1);
  EXPECT_FALSE(waiting(9));
  EXPECT_EQ(game.count<QuestAnouncerComplete>(), 0);
  game.openPanel();
  EXPECT_EQ(game.plates(), (std::vector<int>{1, 2, 3, 4}));
}

TEST(AchievementsPanel, ACounterPastSeveralTargetsIsClaimedOnceForEachStep) {
  PanelGame game;
  game.begin([](Controller& c) { c.BirdsTapped = 13; });  // targets 3, 8 and 13 reached
  game.openPanel();
  for (int claim = 1; claim <= 3; ++claim) {
    ASSERT_EQ(game.plates().front(), 9) << "claim " << claim;
    game.tapRow(1);
    game.g().step(6);
  }
  EXPECT_EQ(Co().AchievementMedals, 3);
  EXPECT_EQ(Co().CurrentAchievementProgressMax[9], 18);
  EXPECT_FALSE(waiting(9));
  EXPECT_EQ(game.plates().front(), 1);
  game.tapRow(1);  // an open kind's button does nothing
  EXPECT_EQ(Co().AchievementMedals, 3);
}

struct PageCase {
  const char* name;
  int completeFloorKind;  // the floor kind whose upgrades reach the first target, or -1
  std::vector<std::vector<int>> pages;
};
void PrintTo(const PageCase& p, std::ostream* os) { *os << p.name; }

class AchievementPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(AchievementPages, EachTabShowsItsKindsCompleteOnesFirst) {
  const PageCase& p = GetParam();
  PanelGame game;
  game.begin([&](Controller& c) {
    if (p.completeFloorKind >= 0) c.AchFloorUpgradeAch[p.completeFloorKind] = 50;
  });
  game.openPanel();
  for (int page : {2, 5, 4, 3, 1}) {
    game.tapPage(page);
    game.g().step(6);
    EXPECT_EQ(game.panel()->CurrentTab, page);
    EXPECT_EQ(game.plates(), p.pages[size_t(page - 1)]) << "page " << page;
    game.g().world().forEach<AchievementMiniTab>([&](AchievementMiniTab& t) {
      EXPECT_EQ(t.sprite_index, t.idd == page ? spr_achievementTabGreen : spr_achievementTab) << t.idd;
    });
  }
}

INSTANTIATE_TEST_SUITE_P(
    Panel, AchievementPages,
    ::testing::Values(PageCase{"NothingComplete",
                               -1,
                               {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18}}},
                      PageCase{"ClubComplete",
                               6,  // kind 17 shows first on every page it can reach
                               {{17, 1, 2, 3}, {17, 5, 6, 7}, {17, 9, 10, 11}, {17, 13, 14, 15}, {17, 18}}}),
    [](const auto& info) { return std::string(info.param.name); });

class AchievementPlateLayout : public ::testing::TestWithParam<int> {};

// On every page each plate's picture and claim button stand within the plate, clear of its
// rim.
TEST_P(AchievementPlateLayout, IconAndButtonLieWithinThePlate) {
  PanelGame game;
  game.begin([](Controller&) {});
  game.openPanel();
  game.tapPage(GetParam());
  game.g().step(6);
  const rt::RecordingCanvas& frame = game.g().canvas();
  const std::vector<rt::Box> plates = drawnBoxes(frame, spr_achievementPlate);
  int checked = 0;
  game.g().world().forEach<AchievementPlate>([&](AchievementPlate& p) {
    const rt::Box* plate = nullptr;
    for (const rt::Box& b : plates)
      if (b.y < p.y && p.y < b.y + b.h) plate = &b;
    ASSERT_NE(plate, nullptr) << "kind " << p.idd;
    for (const auto& s : frame.sprites) {
      if (s.spr != p.icon && s.spr != p.sprite_index) continue;
      if (s.y < plate->y || s.y > plate->y + plate->h) continue;  // another row's
      constexpr double rim = 4;
      EXPECT_TRUE(liesWithin(drawnBox(s), *plate, -rim))
          << rt::sprites().info(s.spr).name << " of kind " << p.idd << " straddles the plate's edge";
      ++checked;
    }
  });
  EXPECT_GE(checked, 2 * int(game.plates().size()));
}

INSTANTIATE_TEST_SUITE_P(Panel, AchievementPlateLayout, ::testing::Range(1, 6),
                         [](const auto& info) { return "page" + std::to_string(info.param); });

struct MedalCase {
  const char* name;
  double medals, left;
  const char* text;
};
void PrintTo(const MedalCase& m, std::ostream* os) { *os << m.name; }

class AchievementChestOpening : public ::testing::TestWithParam<MedalCase> {};

TEST_P(AchievementChestOpening, TenMedalsOpenTheGiftChestOnceAndTheRestStay) {
  const MedalCase& m = GetParam();
  PanelGame game;
  game.begin([&](Controller& c) {
    c.AchievementMedals = m.medals - 1;
    c.BirdsTapped = 3;
  });
  AchievementsTem& panel = game.openPanel();
  game.tapRow(1);  // the claim that fills the bar
  game.g().step(3);
  EXPECT_TRUE(game.g().drewText(m.text));
  EXPECT_EQ(game.g().world().first<AchievementChest>()->sprite_index, spr_achievementChestOpen);

  const double gifts = Co().GiftChestsOwned;
  game.g().tap(chestX, chestY);
  game.g().tap(chestX, chestY);  // the second finds the panel Busy and the chest shut
  EXPECT_EQ(game.count<SoloChestOpening>(), 1);
  EXPECT_EQ(game.g().world().first<SoloChestOpening>()->ChestType, ChestKind::Gift);
  EXPECT_EQ(Co().AchievementMedals, m.left);
  EXPECT_EQ(panel.State, Focus::Busy);
  EXPECT_EQ(game.g().world().first<AchievementChest>()->sprite_index, spr_giftChest);

  game.dealChest();
  EXPECT_EQ(game.count<ChestOpening>(), 0);
  EXPECT_EQ(panel.State, Focus::Wait);
  EXPECT_FALSE(mainScreenWaits());         // the panel still covers the play screen
  EXPECT_EQ(Co().GiftChestsOwned, gifts);  // opened, not stored
  EXPECT_EQ(game.saved("AchievementMedals"), m.left);

  // After a restart the chest stays shut until ten more medals.
  game.open();
  game.g().step(60);
  game.openPanel();
  EXPECT_EQ(game.g().world().first<AchievementChest>()->sprite_index, spr_giftChest);
  game.g().tap(chestX, chestY);
  EXPECT_EQ(game.count<SoloChestOpening>(), 0);
  EXPECT_EQ(Co().AchievementMedals, m.left);
}

INSTANTIATE_TEST_SUITE_P(Panel, AchievementChestOpening,
                         ::testing::Values(MedalCase{"TenMedals", 10, 0, "10/10"},
                                           MedalCase{"ThirteenMedals", 13, 3, "13/10"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AchievementsPanel, TheTenthMedalTurnsTheSignOverTheButtonToTheChest) {
  PanelGame game;
  game.begin([](Controller& c) {
    c.AchievementMedals = 9;
    c.BirdsTapped = 8;  // two levels: one claim leaves the kind waiting
  });
  game.openPanel();
  game.tapRow(1);
  game.g().step(3);
  const QuestAnouncerComplete* sign = game.g().world().first<QuestAnouncerComplete>();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->sprite_index, spr_chestAnouncer);
}

// A plate's text counts its target: one thing reads in the singular, more in the plural.
struct CountCase {
  const char* name;
  int kind;
  double Controller::*counter;
  double target;
  const char* line1;
  const char* line2;
};
void PrintTo(const CountCase& k, std::ostream* os) { *os << k.name; }

class AchievementPlateCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(AchievementPlateCounts, ThePlateReadsItsTargetInTheRightNumber) {
  const CountCase& k = GetParam();
  PanelGame game;
  game.begin([&](Controller& c) {
    c.CurrentAchievementProgressMax[k.kind] = k.target;
    c.*k.counter = k.target;  // complete, so that its plate comes first
  });
  game.openPanel();
  ASSERT_EQ(game.plates().front(), k.kind);
  EXPECT_TRUE(game.g().drewText(k.line1)) << k.line1;
  if (*k.line2) {
    EXPECT_TRUE(game.g().drewText(k.line2)) << k.line2;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Panel, AchievementPlateCounts, ::testing::Values(
    CountCase{"OneFloor",      10, &Controller::TotalFloorsBuild,    1, "Build 1 Floor",     ""},
    CountCase{"TwoFloors",     10, &Controller::TotalFloorsBuild,    2, "Build 2 Floors",    ""},
    CountCase{"OneCampaign",   8,  &Controller::AdCampaignsLaunched, 1, "Launch 1 premium",  "ad campaign"},
    CountCase{"TwoCampaigns",  8,  &Controller::AdCampaignsLaunched, 2, "Launch 2 premium",  "ad campaigns"},
    CountCase{"OneVideo",      14, &Controller::TotalAdsWatched,     1, "Watch 1 video",     ""},
    CountCase{"FourVideos",    14, &Controller::TotalAdsWatched,     4, "Watch 4 videos",    ""},
    CountCase{"OnePrestige",   11, &Controller::PrestigedTimes,      1, "Prestige 1 time",   ""},
    CountCase{"ThreePrestiges", 11, &Controller::PrestigedTimes,     3, "Prestige 3 times",  ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
