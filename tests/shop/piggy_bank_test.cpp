// The piggy bank: achievements fill it up to its capacity, its icon shows how full it is,
// its window sells the two keys through the store, and a key's confirmed purchase breaks
// the bank for its gems and a level, once per transaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "../journey/achievement_game.h"
#include "harness/game_harness.h"
#include "presentation/sprite_table.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "shop/piggy_bank/piggy_bank_reminder.h"
#include "shop/piggy_bank/piggy_bank_result.h"
#include "shop/piggy_bank/piggy_bank_tem.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/state_test_support.h"
#include "tower/play/vegas.h"

namespace {

using rt::PurchaseOutcome;
using Placed = rt::RecordingCanvas::Placed;

// The last drawn frame's call of a picture, if it drew one.
std::optional<rt::RecordingCanvas::SpriteCall> drawn(GameHarness& g, int spr) {
  const auto& calls = g.canvas().sprites;
  const auto it = std::ranges::find(calls, spr, &rt::RecordingCanvas::SpriteCall::spr);
  if (it == calls.end()) return std::nullopt;
  return *it;
}

constexpr double iconTapX = piggyBank::restX + 40, iconTapY = 470, closeTapX = 645, closeTapY = 315;
constexpr int iconSlideFrames = 50, windowLandFrames = 45;

// A play screen past the first tutorial with the piggy bank introduced, shaped by the test.
class PiggyBank : public ::testing::Test {
 protected:
  void start(double gems, double level, int topFloor = 0) {
    g.bootToPlay();
    Controller& c = Co();
    c.curFloors[1] = c.totalFloors[1] = topFloor;
    for (int f = 0; f <= topFloor; ++f) c.BuildableFloor[1][f] = 1;
    c.CompletedFirstTutorial = 1;
    c.PiggyBankUnlocked = 2;
    c.PiggyBankDiamonds = gems;
    c.PiggyBankLv = level;
    c.Saving();
    g.world().restartScene();
    g.step(iconSlideFrames);
  }
  PiggyBankTem* window() { return g.world().first<PiggyBankTem>(); }
  void openWindow() {
    g.tap(iconTapX, iconTapY);
    g.step(windowLandFrames);
  }
  bool mainScreenWaits() { return g.world().first<Vegas>()->State == Focus::Wait; }
  GameHarness g;
};

struct KeyCase {
  const char* name;
  double gems, level;
  bool gold;
  const char* bonus;  // the window's bonus line
  double payout, levelAfter;
};
void PrintTo(const KeyCase& k, std::ostream* os) { *os << k.name; }

class PiggyKeyBought : public PiggyBank, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PiggyKeyBought, BreaksTheBankOnceForItsConfirmedPurchase) {
  const KeyCase& k = GetParam();
  start(k.gems, k.level);
  openWindow();
  ASSERT_NE(window(), nullptr);
  EXPECT_FALSE(mainScreenWaits());
  const std::string level = "Level " + std::to_string(int(k.level));
  EXPECT_TRUE(g.drewText(level));
  EXPECT_TRUE(g.drewText(std::to_string(int(k.gems)) + "/1000"));
  EXPECT_TRUE(g.drewText(level + " Bonus:"));
  EXPECT_TRUE(g.drewText(k.bonus));
  // Each key's payout, captioned over its button so that it does not read as a price.
  EXPECT_TRUE(g.drewText("You get " + groupedWholeText(k.payout) + " gems"));

  Controller& c = Co();
  const double gems = c.Diamonds;
  g.tap(PiggyKeyButton::buttonX,
        PiggyBankTem::restY + (k.gold ? DiamondPiggyBankTem::belowWindow : PiggyBankBuyButton::belowWindow));
  ASSERT_EQ(g.purchases().requests.size(), 1u);
  EXPECT_EQ(g.purchases().requests.back(), k.gold ? "piggy_gold_key" : "piggy_key");
  EXPECT_EQ(c.Diamonds, gems);  // nothing before the store confirms

  const rt::PurchaseReply r = g.answerPurchase(PurchaseOutcome::purchased);
  EXPECT_EQ(c.Diamonds, gems + k.payout);
  EXPECT_EQ(c.PiggyBankLv, k.levelAfter);
  EXPECT_EQ(c.PiggyBankDiamonds, 50);
  const std::string file = g.saveFileText();
  EXPECT_EQ(savedText(file, "Diamonds"), std::to_string(int(gems + k.payout)));
  EXPECT_EQ(savedText(file, "PiggyBankLv"), std::to_string(int(k.levelAfter)));
  EXPECT_EQ(savedText(file, "PiggyBankDiamonds"), "50");
  EXPECT_EQ(savedText(file, "GrantedPurchases"), r.transactionId);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->OpeningPiggyBank, 1);
  EXPECT_EQ(g.world().count<PiggyKeyButton>(), 0);  // the window is on its way out
  EXPECT_EQ(g.world().count<PiggyBankResult>(), 1);

  g.purchases().send(r);  // the store sends the same answer again
  g.step();
  EXPECT_EQ(c.Diamonds, gems + k.payout);
  EXPECT_EQ(c.PiggyBankLv, k.levelAfter);
  EXPECT_EQ(c.PiggyBankDiamonds, 50);

  g.step(60);
  EXPECT_EQ(window(), nullptr);
  EXPECT_TRUE(mainScreenWaits());  // handed back while the result still shows
  EXPECT_EQ(g.world().count<PiggyBankResult>(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PiggyKeyBought,
    ::testing::Values(KeyCase{"NormalKeyAtTheIntroduction", 250, 1, false, "+25", 275, 2},
                      KeyCase{"GoldKeyOnAFullBankAtLevelTwo", 1000, 2, true, "+200", 2400, 3},
                      KeyCase{"NormalKeyAtTheTopLevel", 600, 5, false, "+300", 900, 5},
                      KeyCase{"GoldKeyAtTheTopLevel", 600, 5, true, "+300", 1800, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PiggyBank, AFailedOrCancelledKeyGrantsNothingAndTheWindowStaysOpen) {
  start(1000, 2);
  openWindow();
  const std::string before = g.saveFileText();
  for (PurchaseOutcome outcome : {PurchaseOutcome::cancelled, PurchaseOutcome::failed}) {
    SCOPED_TRACE(outcome == PurchaseOutcome::failed ? "failed" : "cancelled");
    const size_t asked = g.purchases().requests.size();
    g.tap(PiggyKeyButton::buttonX, PiggyBankTem::restY + DiamondPiggyBankTem::belowWindow);
    EXPECT_EQ(g.purchases().requests.size(), asked + 1);
    g.answerPurchase(outcome);
    EXPECT_EQ(Co().Diamonds, 500);
    EXPECT_EQ(Co().PiggyBankDiamonds, 1000);
    EXPECT_EQ(Co().PiggyBankLv, 2);
    EXPECT_EQ(g.world().count<PiggyBankResult>(), 0);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->Phase, temParent::atRest);
    EXPECT_EQ(g.world().count<PiggyKeyButton>(), 2);
  }
  EXPECT_EQ(g.saveFileText(), before);
}

// The gold key is offered from level 2; a key on an empty bank asks for nothing; closing
// the window hands the main screen back.
TEST_F(PiggyBank, KeysAreOfferedOnlyWhereTheyMayBeBought) {
  start(0, 1);
  openWindow();
  EXPECT_EQ(g.world().count<PiggyBankBuyButton>(), 1);
  EXPECT_EQ(g.world().count<DiamondPiggyBankTem>(), 0);
  g.tap(PiggyKeyButton::buttonX, PiggyBankTem::restY + PiggyBankBuyButton::belowWindow);
  EXPECT_TRUE(g.purchases().requests.empty());

  g.tap(closeTapX, closeTapY);
  EXPECT_EQ(g.world().count<PiggyKeyButton>(), 0);
  g.step(60);
  EXPECT_EQ(window(), nullptr);
  EXPECT_TRUE(mainScreenWaits());
}

TEST_F(PiggyBank, TheIconRestsBesideTheFloorBadgesAndShowsHowFullTheBankIs) {
  start(950, 1, 2);  // a floor badge at the icon's height
  const piggyBank& icon = *g.world().first<piggyBank>();
  EXPECT_EQ(icon.x, piggyBank::restX);
  EXPECT_EQ(icon.y, piggyBank::homeY);
  const auto bar = drawn(g, spr_piggyBankOutsideBarGreen);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->placed, Placed::inBox);
  EXPECT_DOUBLE_EQ(bar->xs, 95);
  EXPECT_DOUBLE_EQ(bar->ys, 15);
  EXPECT_FALSE(drawn(g, spr_piggyBankFull));
  // It rests right of the floors' number badges down the left edge: none lies under it.
  const double right = icon.x + 140 * piggyBank::iconScale, bottom = icon.y + 130 * piggyBank::iconScale;
  int badges = 0;
  for (const auto& t : g.canvas().texts) {
    if (t.box.x + t.box.w > 70 || t.shown.empty()) continue;
    ++badges;
    const bool under =
        t.box.x < right && t.box.x + t.box.w > icon.x && t.box.y < bottom && t.box.y + t.box.h > icon.y;
    EXPECT_FALSE(under) << t.shown;
  }
  EXPECT_GT(badges, 0);

  Co().PiggyBankDiamonds = 1000;
  g.step();
  EXPECT_TRUE(drawn(g, spr_piggyBankFull));
  EXPECT_FALSE(drawn(g, spr_piggyBankOutsideBarGreen));

  // A tap while a panel owns the main screen opens nothing.
  g.world().first<Vegas>()->State = Focus::Busy;
  g.tap(iconTapX, iconTapY);
  EXPECT_EQ(window(), nullptr);
}

TEST_F(PiggyBank, TheIntroductionPutsTwoHundredFiftyGemsInAndShowsTheWindow) {
  g.bootToPlay();
  Co().CompletedFirstTutorial = 1;  // the first-play boxes would hold the screen
  g.world().restartScene();
  g.step();
  Co().PiggyBankUnlocked = 1;
  Vegas& screen = *g.world().first<Vegas>();
  screen.State = Focus::Busy;
  screen.resumeIn(1);
  g.step(2);
  EXPECT_EQ(Co().PiggyBankUnlocked, 2);
  EXPECT_EQ(Co().PiggyBankDiamonds, 250);
  EXPECT_EQ(g.world().count<piggyBank>(), 1);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(savedText(g.saveFileText(), "PiggyBankDiamonds"), "250");
  g.step(windowLandFrames);
  EXPECT_TRUE(g.drewText("250/1000"));
  g.tap(closeTapX, closeTapY);
  g.step(60);
  EXPECT_TRUE(mainScreenWaits());
}

// Each completed achievement adds 50 gems up to the capacity; the reminder shows the saved
// gems, holds two seconds and fades out, and a top-up while it shows does not restart it.
TEST(PiggyBankFilling, AchievementsFillTheBankToItsCapacityAndTheReminderShowsIt) {
  AchievementGame game;
  game.start([](Controller& c) {
    c.PiggyBankUnlocked = 2;
    c.PiggyBankDiamonds = 900;
  });
  GameHarness& g = game.g();
  EXPECT_EQ(g.world().count<PiggyBankReminder>(), 0);
  Co().BirdsTapped = 3;
  game.icon().recomputeAchievements();
  g.step();
  EXPECT_EQ(Co().PiggyBankDiamonds, 950);
  ASSERT_EQ(g.world().count<PiggyBankReminder>(), 1);
  EXPECT_TRUE(g.drewText("950"));
  EXPECT_FALSE(drawn(g, spr_piggyBankReminderFull));

  g.step(PiggyBankReminder::holdFrames / 2);
  Co().TotalFloorsBuild = 1;
  game.icon().recomputeAchievements();
  EXPECT_EQ(Co().PiggyBankDiamonds, 1000);
  EXPECT_EQ(game.saved("PiggyBankDiamonds"), 1000);
  g.step();
  EXPECT_TRUE(g.drewText("1000"));
  EXPECT_TRUE(drawn(g, spr_piggyBankReminderFull));
  g.step(PiggyBankReminder::holdFrames / 2);
  EXPECT_FALSE(g.drewText("1000"));  // fading: the number goes first
  g.step(12);
  EXPECT_EQ(g.world().count<PiggyBankReminder>(), 0);

  // A full bank keeps its capacity and still reminds.
  Co().AdCampaignsLaunched = 1;
  game.icon().recomputeAchievements();
  EXPECT_EQ(Co().PiggyBankDiamonds, 1000);
  EXPECT_EQ(g.world().count<PiggyBankReminder>(), 1);
}

TEST(PiggyBankFilling, ALockedBankIsNotRemindedOf) {
  AchievementGame game;
  game.start([](Controller& c) { c.PiggyBankUnlocked = 0; });
  Co().BirdsTapped = 3;
  game.icon().recomputeAchievements();
  game.g().step();
  EXPECT_EQ(game.g().world().count<PiggyBankReminder>(), 0);
}

}  // namespace
