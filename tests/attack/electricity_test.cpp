// Electricity on the play screen: the refill toward the limit, the icon that shows after five
// battles and opens the upgrades panel, the three money upgrades with their prices, each
// purchase in the save file at once, and the electricity box of the head-up display.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "attack/electric/electric_icon.h"
#include "attack/electric/electric_upgrade_buttons.h"
#include "attack/electric/electric_upgrades_tem.h"
#include "attack/lobby/attack_mode_button.h"
#include "harness/drawn_boxes.h"
#include "harness/game_harness.h"
#include "harness/saved_entries.h"
#include "journey/tutorial_steps.h"
#include "journey/tutorials/electric_upgrades_tutorial.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "state/controller.h"
#include "tower/hud/red_update_tick.h"
#include "tower/tower_game.h"

namespace {

// Runs the play screen in frames, 60 to the second, and checks what taps and waiting do to the
// electricity fields, the objects in the world, the drawn frame and the save text. A test starts
// the game with a callback that sets controller fields, opens the panel through its icon if it
// needs one, taps, and then reads the results. Starting again within a test keeps earlier
// progress, so a case must set the fields it depends on.
constexpr int second = 60;

class Electricity : public ::testing::Test {
 protected:
  // Dereferences without a check, so it may only be called once a start has put the icon in the
  // world.
  ElectricIcon& icon() { return *t.g.world().first<ElectricIcon>(); }
  // Null while the panel is closed, which the tests use to tell open from closed.
  ElectricUpgradesTem* panel() { return t.g.world().first<ElectricUpgradesTem>(); }
  template <class T>
  T* first() {
    return t.g.world().first<T>();
  }
  // Taps the icon and steps until the panel's buttons take taps.
  void openPanel() {
    t.g.step(5);
    t.g.tap(ElectricIcon::placeX, ElectricIcon::placeY);
    // A failed ASSERT returns from this helper only, and the calling test runs on.
    ASSERT_NE(panel(), nullptr);
    t.g.step(ElectricUpgradesTem::buildFrames + 16);
  }
  // Seven battles are past the five that show the icon, and a lock of 2 means the panel has been
  // opened before. Without it the first opening's tutorial would hold the panel and the buttons
  // would not take taps.
  static void upgradesShown(Controller& c) {
    c.TotalBattlesPlayed = 7;
    c.ElectricUpgradesLock = 2;
  }
  TowerGame t;
};

// The three buy buttons stand on the panel's plate, clear of its rim.
TEST_F(Electricity, TheUpgradeButtonsLieWithinThePlate) {
  t.start(upgradesShown);
  openPanel();
  const rt::RecordingCanvas& frame = t.g.canvas();
  const std::vector<rt::Box> plate = drawnBoxes(frame, spr_researchPlate);
  ASSERT_FALSE(plate.empty());
  std::vector<rt::Box> buttons = drawnBoxes(frame, spr_electricButtonUpgrade);
  // An upgrade that cannot be afforded is drawn with the locked picture, so both pictures are
  // gathered to find three buttons whatever the money is.
  for (const rt::Box& b : drawnBoxes(frame, spr_electricButtonUpgradeLocked)) buttons.push_back(b);
  ASSERT_EQ(buttons.size(), 3u);
  // Passed as a negative margin, so a button must stay at least 4 px inside the plate's edge.
  constexpr double rim = 4;
  for (const rt::Box& b : buttons) EXPECT_TRUE(liesWithin(b, plate.back(), -rim)) << b.x << ", " << b.y;
}

// One refill step a second, from 60 frames after the play screen starts.
TEST_F(Electricity, RefillsEverySecondOnThePlayScreenUpToTheLimit) {
  struct Case {
    const char* name;
    double battles, card, power, limit;
    int seconds;
    double want;
  };
  // The base rate is 0.4875 a second: five times that is 2.4375, and ten seconds at the double
  // rate give 9.75. From 99.8 a full step would reach 100.2875, so it is cut to the limit.
  const Case cases[] = {
      {"five times as fast before two battles", 0, 0, 0, 100, 1, 2.4375},
      {"at its rate per second after two battles", 2, 0, 0, 100, 10, 4.875},
      {"twice as fast with the gold card", 2, 1, 0, 100, 10, 9.75},
      {"stops exactly at the limit", 2, 0, 99.8, 100, 1, 100},
      {"nothing above a full limit", 2, 0, 100, 100, 5, 100},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    t.start([&](Controller& c) {
      c.TotalBattlesPlayed = k.battles;
      c.GoldCreditCardOn = k.card;
      c.ElectricPower = k.power;
      c.ElectricLimit = k.limit;
    });
    // Frame 59 must still show the starting value. The next step completes the first second, and
    // the remaining whole seconds bring the total to 60 frames for each refill.
    t.g.step(second - 1);
    EXPECT_DOUBLE_EQ(Co().ElectricPower, k.power);
    t.g.step(1 + (k.seconds - 1) * second);
    EXPECT_NEAR(Co().ElectricPower, k.want, 1e-9);
    // A further second past the wanted value shows that a full bar neither grows nor keeps its
    // refill timer armed.
    t.g.step(second);
    if (k.want >= k.limit) {
      EXPECT_FALSE(icon().armed(ElectricIcon::regenElectricity));
      EXPECT_EQ(Co().ElectricPower, k.limit);
    }
  }
}

// Filling up on the play screen wakes the attack button's ready look at once.
TEST_F(Electricity, ABarThatFillsShowsTheAttackButtonReady) {
  t.start([](Controller& c) {
    c.TotalBattlesPlayed = 2;
    c.ElectricityFeelShow = 1;
    c.AttackLocked = 0;
    c.AttackIsUnlocked = 3;
    c.ElectricPower = 99.8;
    c.ElectricLimit = 100;
  });
  auto* button = first<AttackModeButton>();
  ASSERT_NE(button, nullptr);
  // Stops two frames short of the refill, so the button is seen unready before the step from 99.8
  // to 100 wakes it.
  t.g.step(second - 2);
  EXPECT_FALSE(button->ready);
  t.g.step(2);
  EXPECT_EQ(Co().ElectricPower, 100);
  EXPECT_TRUE(button->ready);
}

TEST_F(Electricity, TheIconShowsAfterFiveBattlesWithAPointerAndOpensThePanel) {
  t.start([](Controller& c) { c.TotalBattlesPlayed = 4; });
  EXPECT_FALSE(icon().visible);
  t.g.step(5);
  // The hidden icon must not take the tap either, so the panel stays closed.
  t.g.tap(ElectricIcon::placeX, ElectricIcon::placeY);
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(Co().ElectricUpgradesLock, 0);

  t.start([](Controller& c) { c.TotalBattlesPlayed = 5; });
  EXPECT_TRUE(icon().visible);
  // The lock runs from 0 while hidden, to 1 when the icon first shows, to 2 at the first opening.
  // Both changes are looked up in the save text as well, so they survive a restart.
  EXPECT_EQ(Co().ElectricUpgradesLock, 1);
  EXPECT_EQ(savedNumber(t.g.saveFileText(), "ElectricUpgradesLock"), 1);
  ASSERT_NE(first<GeneralArrow>(), nullptr);
  // The pointer is tied to the icon by id and goes away once the panel opens.
  EXPECT_EQ(first<GeneralArrow>()->ButtonID, icon().id);

  t.g.step(5);
  t.g.tap(ElectricIcon::placeX, ElectricIcon::placeY);
  ASSERT_NE(panel(), nullptr);
  // The play screen gives up input while the panel is open and gets it back only handBackFrames
  // after closing.
  EXPECT_EQ(t.screen().State, Focus::Busy);
  EXPECT_EQ(first<GeneralArrow>(), nullptr);
  EXPECT_EQ(savedNumber(t.g.saveFileText(), "ElectricUpgradesLock"), 2);
  // The first opening's tutorial holds the panel until it is read, then hands it back.
  t.g.step(3);
  EXPECT_EQ(panel()->State, Focus::Busy);
  ASSERT_TRUE(tutorial::readAndDismiss<ElectricUpgradesTutorial>(t.g));
  t.g.step(ElectricUpgradesTutorial::handBackFrames);
  EXPECT_EQ(panel()->State, Focus::Wait);
  EXPECT_EQ(t.g.world().count<ElectricUpgradeButton>(), 3);

  t.g.tap(ElectricUpgradesTem::closeX, ElectricUpgradesTem::closeY);
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(t.g.world().count<ElectricUpgradeButton>(), 0);
  t.g.step(ElectricUpgradesTem::handBackFrames);
  EXPECT_EQ(t.screen().State, Focus::Wait);

  // Later starts show the icon without a pointer; the gold card gilds it.
  t.start([](Controller& c) { c.GoldCreditCardOn = 1; });
  EXPECT_TRUE(icon().visible);
  EXPECT_EQ(first<GeneralArrow>(), nullptr);
  EXPECT_EQ(icon().sprite_index, spr_electricIconGold);
}

TEST_F(Electricity, TheIconFlagsAnAffordableUpgradeWithARedTick) {
  t.start([](Controller& c) {
    upgradesShown(c);
    // One short of the cheapest upgrade, the limit at 100,000, so none of the three is affordable.
    c.Money = 99999;
    c.MoneyMonada = 0;
  });
  // The tick is refreshed only at this interval, so each change of money needs a full interval
  // before it is checked.
  t.g.step(ElectricIcon::badgeEveryFrames);
  EXPECT_EQ(first<redUpdateTick>(), nullptr);
  Co().Money = 100000;  // the limit upgrade's price
  t.g.step(ElectricIcon::badgeEveryFrames);
  ASSERT_NE(first<redUpdateTick>(), nullptr);
  EXPECT_EQ(first<redUpdateTick>()->x, ElectricIcon::placeX + ElectricIcon::badgeDX);
  Co().Money = 0;
  t.g.step(ElectricIcon::badgeEveryFrames);
  EXPECT_EQ(first<redUpdateTick>(), nullptr);
}

// Amounts are pairs of value and tier, tier 1 counting in millions. For the generator, 2 million
// less 500,000 leaves 1.5 million, and the next price is 1.75 million. The before value serves the
// refusal test and the after value the purchase tests.
struct UpgradeCase {
  const char* name;
  ElectricUpgradeKind kind;
  TieredAmount money, moneyAfter;
  const char* priceShown;
  TieredAmount priceAfter;
  const char* key;       // the value it raises
  const char* priceKey;  // its price
  // A plain function pointer, so a getter for a new row cannot capture anything.
  double (*value)(const Controller&);
  double before, after;
};

void PrintTo(const UpgradeCase& k, std::ostream* os) { *os << k.name; }

double perSec(const Controller& c) { return c.ElectricityPerSec; }
double limit(const Controller& c) { return c.ElectricLimit; }
double damage(const Controller& c) { return c.LightningBoltDamage; }

// clang-format off
const UpgradeCase upgradeCases[] = {
    {"Generator", ElectricUpgradeKind::Generator, {2, 1}, {1.5, 1}, "500,000", {1.75, 1},
     "ElectricityPerSec", "ElectricGeneratorPrice", perSec, 0.4875, 0.49625},
    {"Limit", ElectricUpgradeKind::Limit, {1, 1}, {900000, 0}, "100,000", {400000, 0},
     "ElectricLimit", "ElectricLimitPrice", limit, 100, 101},
    {"LightningBolt", ElectricUpgradeKind::LightningBolt, {10, 2}, {8.5, 2}, "1.5 b", {6, 2},
     "LightningBoltDamage", "LightningBoltPrice", damage, 38, 43},
};
// clang-format on

class ElectricUpgrade : public Electricity, public ::testing::WithParamInterface<UpgradeCase> {
 protected:
  // Button places come from the game's own table, so the taps follow if the layout moves.
  const ElectricUpgradeRow& row() { return electricUpgrade(GetParam().kind); }
  void tapButton() { t.g.tap(row().x, row().y); }
};

TEST_P(ElectricUpgrade, RaisesItsValueAtThePriceShownAndIsSavedAtOnce) {
  const UpgradeCase& k = GetParam();
  t.start([&](Controller& c) {
    upgradesShown(c);
    c.Money = k.money.value;
    c.MoneyMonada = k.money.tier;
  });
  openPanel();
  // The price has to be read before the tap, since buying replaces it with the next one.
  EXPECT_TRUE(t.g.drewText(k.priceShown));
  tapButton();
  const Controller& c = Co();
  EXPECT_DOUBLE_EQ(k.value(c), k.after);
  EXPECT_DOUBLE_EQ(c.Money, k.moneyAfter.value);
  // The tier is checked along with the value because a purchase can cross one: 1 million less
  // 100,000 becomes 900,000 at tier 0.
  EXPECT_EQ(c.MoneyMonada, k.moneyAfter.tier);
  const TieredAmount next = electricUpgradePrice(c, k.kind);
  EXPECT_DOUBLE_EQ(next.value, k.priceAfter.value);
  EXPECT_EQ(next.tier, k.priceAfter.tier);

  // No frame is stepped between the tap and this read, so the purchase itself must have written
  // the file.
  const std::string save = t.g.saveFileText();
  // A missing key turns into NaN, which equals nothing, so the check fails instead of passing on a
  // default.
  EXPECT_DOUBLE_EQ(savedNumber(save, k.key).value_or(NAN), k.after);
  EXPECT_DOUBLE_EQ(savedNumber(save, "Money").value_or(NAN), k.moneyAfter.value);
  EXPECT_DOUBLE_EQ(savedNumber(save, k.priceKey).value_or(NAN), k.priceAfter.value);
}

TEST_P(ElectricUpgrade, TooLittleMoneyBuysNothingByTapOrHold) {
  const UpgradeCase& k = GetParam();
  t.start([&](Controller& c) {
    upgradesShown(c);
    c.Money = 99999;
    c.MoneyMonada = 0;
  });
  openPanel();
  EXPECT_EQ(first<ElectricUpgradeButton>()->sprite_index, spr_electricButtonUpgradeLocked);
  tapButton();
  // Held for 90 frames, well beyond the 40 that produce repeats in the next test, so a repeat has
  // time to slip through.
  t.g.hold(row().x, row().y, 90);
  const Controller& c = Co();
  EXPECT_DOUBLE_EQ(k.value(c), k.before);
  EXPECT_EQ(c.Money, 99999);
  EXPECT_EQ(first<NotEnoughCashUI>(), nullptr);
}

// A hold repeats the purchase, and each repeat is in the save file before the finger lifts.
TEST_P(ElectricUpgrade, EveryRepeatOfAHoldIsSavedAtOnce) {
  const UpgradeCase& k = GetParam();
  t.start([&](Controller& c) {
    upgradesShown(c);
    // Far more than the first price, because the price climbs with each repeat and must not end
    // the run early.
    c.Money = 900;
    c.MoneyMonada = 4;
  });
  openPanel();
  t.g.press(row().x, row().y);
  t.g.step(40);
  const Controller& c = Co();
  // Exceeding the value after one purchase proves that the hold repeated; otherwise the save
  // checks would cover only the first tap.
  ASSERT_GT(k.value(c), k.after);  // the tap and a run of repeats
  // Read while the finger is still down, so saving only on release would fail here.
  const std::string save = t.g.saveFileText();
  EXPECT_DOUBLE_EQ(savedNumber(save, k.key).value_or(NAN), k.value(c));
  EXPECT_DOUBLE_EQ(savedNumber(save, "Money").value_or(NAN), c.Money);
  t.g.release(row().x, row().y);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ElectricUpgrade, ::testing::ValuesIn(upgradeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Electricity, ALimitBoughtAtFullElectricityFillsTheNewUnitASecondLater) {
  t.start([](Controller& c) {
    upgradesShown(c);
    c.Money = 1;
    c.MoneyMonada = 1;
  });
  // Lets the first refill find the bar full and stop its timer, which the assertion below
  // confirms. The purchase then has to start it again.
  t.g.step(second);
  openPanel();
  ASSERT_FALSE(icon().armed(ElectricIcon::regenElectricity));
  const ElectricUpgradeRow& r = electricUpgrade(ElectricUpgradeKind::Limit);
  t.g.tap(r.x, r.y);
  EXPECT_EQ(Co().ElectricLimit, 101);
  t.g.step(second);
  // One refill step after the purchase, 100 + 0.4875, which is still below the new limit of 101.
  EXPECT_DOUBLE_EQ(Co().ElectricPower, 100.4875);
}

TEST_F(Electricity, TheLightningUpgradeMovesTheHammerOnEveryTwentyFiveLevels) {
  struct Case {
    const char* name;
    double bar, skin, level, next;
    double barAfter, skinAfter, nextAfter;
    int sprite;
  };
  // The bar counts 25 levels. At 24 the next level wraps it to 0, moves to the next hammer and
  // raises the goal by 25, from 25 to 50. At the fifth hammer the bar and goal still move on, but
  // the picture stays.
  const Case cases[] = {
      {"a level along the bar", 3, 1, 3, 25, 4, 1, 25, spr_Hammer1},
      {"level 25 brings the second hammer", 24, 1, 24, 25, 0, 2, 50, spr_Hammer2},
      {"the fifth hammer is the last", 24, 5, 124, 125, 0, 5, 150, spr_Hammer5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    t.start([&](Controller& c) {
      upgradesShown(c);
      c.Money = 100;
      c.MoneyMonada = 3;
      c.HammerBarLv = k.bar;
      c.HammerSkin = k.skin;
      c.HammerLv = k.level;
      c.HammerLvNext = k.next;
    });
    openPanel();
    const ElectricUpgradeRow& r = electricUpgrade(ElectricUpgradeKind::LightningBolt);
    t.g.tap(r.x, r.y);
    const Controller& c = Co();
    EXPECT_EQ(c.HammerLv, k.level + 1);
    EXPECT_EQ(c.HammerBarLv, k.barAfter);
    EXPECT_EQ(c.HammerSkin, k.skinAfter);
    EXPECT_EQ(c.HammerLvNext, k.nextAfter);
    const auto* bolt = first<LightningBoltUpgrade>();
    EXPECT_EQ(bolt->HammerSprite, k.sprite);
    // Four levels fill 4/25 of the bar, and the wrap at 25 brings the width back to 0.
    EXPECT_DOUBLE_EQ(bolt->HammerBarWide, LightningBoltUpgrade::barWide * k.barAfter / 25);
    // The captions are drawn per frame, so one step is needed before the new level can be found
    // among the texts.
    t.g.step();
    EXPECT_TRUE(t.g.drewText("Level " + std::to_string(int(k.level + 1))));
    EXPECT_TRUE(t.g.drewText("Level " + std::to_string(int(k.nextAfter))));
  }
}

// The head-up display's electricity box: a bar of 173 px at a full limit.
TEST_F(Electricity, TheHudBarIsAsLongAsTheShareOfTheLimitHeld) {
  struct Case {
    const char* name;
    double power, limit, shield;
    double width;
  };
  // A quarter of the limit gives 173 * 0.25 = 43.25 px. The shield box takes a further 15 percent
  // off, so half a bar beside it is 73.525 px.
  const Case cases[] = {
      {"full", 100, 100, 0, 173},
      {"a quarter", 25, 100, 0, 43.25},
      {"empty", 0, 120, 0, 0},
      {"narrower beside the shield box", 50, 100, 1, 173 * 0.5 * 0.85},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    t.start([&](Controller& c) {
      c.ShowTopUI = 1;
      c.ElectricityFeelShow = 1;
      c.ShieldUIIsOn = k.shield;
      c.ElectricPower = k.power;
      c.ElectricLimit = k.limit;
      c.TotalBattlesPlayed = 2;
    });
    t.screen().compactTopHud();
    t.g.step();
    // The width check sits inside a loop that may match nothing, so the flag makes sure the bar
    // was drawn at all, even when empty.
    bool drawn = false;
    for (const auto& s : t.g.canvas().sprites)
      if (s.spr == spr_electricBar) {
        drawn = true;
        // The bar's length is its horizontal scale, so the scale is compared with the width in
        // pixels.
        EXPECT_DOUBLE_EQ(s.xs, k.width);
      }
    EXPECT_TRUE(drawn);
  }
}

}  // namespace
