// The developer switches: the desktop developer keys, their number prompt, the
// restarts, and the two hidden tester objects of the phones.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "attack/raids/got_attacked_tem.h"
#include "game/anal_test.h"
#include "game/test_mode_o.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "growth/renovation/buy_hotel_button.h"
#include "growth/renovation/prestige_tem.h"
#include "harness/game_harness.h"
#include "harness/saved_entries.h"
#include "presentation/art_suk.h"
#include "presentation/toasts.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/offers/i_just_bought_credit_card.h"
#include "state/controller.h"
#include "state/telemetry.h"
#include "tower/hud/gold_draw.h"
#include "tower/offline/idle_manager.h"
#include "tower/play/vegas.h"

namespace {

// Holds each key the tests below press. A new developer key belongs here too, or the test without
// test mode will not cover it.
constexpr const char* everyKey = "1234567890PRTZQWIOLABCDFJEMGHK";

// Default options stand for a device in these tests; only the kind of system differs here.
GameHarness::Options desktop() {
  GameHarness::Options o;
  o.osKind = rt::osWindows;
  return o;
}

// The next run on the same device.
GameHarness::Options sameDevice(const GameHarness& g) {
  // Sharing the data directory lets a second harness find the save file that the first one wrote.
  GameHarness::Options o;
  o.dataDir = g.dataDir();
  return o;
}

// The step runs the key's whole frame, so callers can check its effects straight after.
void key(GameHarness& g, int k) {
  g.world().keyPress(k);
  g.step();
}

// The loading screen: the holder is up and no guest moves the money.
void bootToShowcase(GameHarness& g) {
  g.boot();
  ASSERT_TRUE(g.stepUntilScene("GameShowcase"));
}

// What the keys touch that the full save does not cover.
std::vector<double> unsavedSwitches() {
  // The values are copied, so a list taken before the keys can be compared with one taken after
  // them.
  Controller& c = Co();
  std::vector<double> v{c.TestVar1, c.TestVar5, c.TestVar10, c.TestVar11, c.SuperCurrency, c.VisibleAds};
  for (int s = 1; s <= 7; ++s) v.push_back(c.EventSkinUnlocked[size_t(s)]);
  return v;
}

// Either condition alone must silence the keys: a device with its default state, or a desktop with
// TestMode at 0. Saved fields are compared through the save file, the others through
// unsavedSwitches, and new objects through the instance count.
TEST(DeveloperKeys, DoNothingWithoutTestMode) {
  struct Case {
    const char* what;
    GameHarness::Options opt;
    bool switchOff;
  };
  for (const Case& k : {Case{"device", {}, false}, Case{"desktop with TestMode 0", desktop(), true}}) {
    SCOPED_TRACE(k.what);
    GameHarness g(k.opt);
    bootToShowcase(g);
    if (k.switchOff) Co().TestMode = 0;
    // Writes pending changes first; otherwise the second save could differ from this text for
    // reasons that have nothing to do with the keys.
    Co().saveIfChanged();
    const std::string saved = g.saveFileText();
    const rt::InstanceId holder = Co().id;
    const std::vector<double> before = unsavedSwitches();
    const int instances = g.world().instanceCount();
    // The string includes R and T, so the holder's id and the scene name checked below also prove
    // that no restart took place.
    for (const char* p = everyKey; *p; ++p) key(g, *p);
    Co().saveIfChanged();
    EXPECT_EQ(g.saveFileText(), saved) << "a saved value changed";
    EXPECT_EQ(unsavedSwitches(), before);
    EXPECT_TRUE(g.dialogs().prompts.empty());
    EXPECT_EQ(Co().id, holder);
    EXPECT_EQ(g.world().sceneName(), "GameShowcase");
    EXPECT_EQ(g.world().instanceCount(), instances);
  }
}

// Each key gets a different answer, from 11 for '1' up to 21 for 'P', so a number stored in the
// wrong variable would show. Each prompt is answered before the next key, because an open one
// holds the keys back.
TEST(DeveloperKeys, NumberKeysAskAndStoreTheAnswerInTheirOffset) {
  GameHarness g(desktop());
  bootToShowcase(g);
  Controller& c = Co();
  const std::vector<std::pair<char, double*>> keys = {
      {'1', &c.TestVar1}, {'2', &c.TestVar2},  {'3', &c.TestVar3}, {'4', &c.TestVar4},
      {'5', &c.TestVar5}, {'6', &c.TestVar6},  {'7', &c.TestVar7}, {'8', &c.TestVar8},
      {'9', &c.TestVar9}, {'0', &c.TestVar10}, {'P', &c.TestVar11}};
  double n = 10;
  for (auto [k, var] : keys) {
    SCOPED_TRACE(std::string(1, k));
    key(g, k);
    ASSERT_FALSE(g.dialogs().prompts.empty());
    const auto prompt = g.dialogs().prompts.back();
    EXPECT_EQ(prompt.title, "");
    EXPECT_EQ(prompt.defaultText, "");
    g.answerDialog(prompt.id, true, std::to_string(int(++n)));
    EXPECT_EQ(*var, n);
  }
  // Answered prompts stay in the harness's list, so its size proves that each key asked exactly
  // once.
  EXPECT_EQ(g.dialogs().prompts.size(), keys.size());
}

// Whole numbers are stored, with a sign or blanks around them allowed. Empty text and a cancelled
// prompt both store 0, even when the cancelled one holds "42". Text that is no whole number, or
// one too large for 32 bits such as 9999999999, leaves the variable as it was.
TEST(DeveloperKeys, AnswersOfTheNumberPrompt) {
  struct Case {
    bool confirmed;
    const char* text;
    double stored;  // TestVar3 starts at 5
  };
  const Case cases[] = {
      {true, "42", 42}, {true, " -7 ", -7}, {true, "+8", 8}, {true, "", 0},    {false, "42", 0},
      {true, "1.5", 5}, {true, "abc", 5},   {true, "-", 5},  {true, "12x", 5}, {true, "9999999999", 5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string("\"") + k.text + "\" confirmed " + std::to_string(k.confirmed));
    GameHarness g(desktop());
    bootToShowcase(g);
    // 5 is none of the numbers stored by the accepted answers, so a kept value cannot be mistaken
    // for a stored one.
    Co().TestVar3 = 5;
    key(g, '3');
    g.answerDialog(g.dialogs().prompts.back().id, k.confirmed, k.text);
    EXPECT_EQ(Co().TestVar3, k.stored);
  }
}

// While the prompt of '4' is open, Z adds no gems and '5' opens no second prompt. Only an answer
// with the prompt's own id stores the number and frees the keys; the presses held back are lost,
// not replayed, so the last Z adds 1000 just once.
TEST(DeveloperKeys, AnOpenPromptHoldsTheOtherKeysUntilItsOwnAnswer) {
  GameHarness g(desktop());
  bootToShowcase(g);
  key(g, '4');
  const int id = g.dialogs().prompts.back().id;
  const double gems = Co().Diamonds;
  key(g, 'Z');
  key(g, '5');
  EXPECT_EQ(Co().Diamonds, gems);
  EXPECT_EQ(g.dialogs().prompts.size(), 1u);
  g.answerDialog(id + 100, true, "3");  // somebody else's prompt
  EXPECT_EQ(Co().TestVar4, 0);
  // The foreign answer must not free the keys either, so Z is tried again before the real answer
  // comes.
  key(g, 'Z');
  EXPECT_EQ(Co().Diamonds, gems);
  g.answerDialog(id, true, "3");
  EXPECT_EQ(Co().TestVar4, 3);
  key(g, 'Z');
  EXPECT_EQ(Co().Diamonds, gems + 1000);
}

// Each press moves the money up one tier and adds 1 there. From tier 0 to 1 the old amount is
// divided by a million: 5 becomes 0.000005, and with the 1 it is 1.000005. From tier 1 to 2 it is
// divided by a thousand: 0.001000005 plus 1 gives 1.001000005.
TEST(DeveloperKeys, ZAddsOneAtTheNextTierEachTime) {
  GameHarness g(desktop());
  bootToShowcase(g);
  Controller& c = Co();
  c.Money = 5;
  c.MoneyMonada = 0;
  // The limit gets a tier as well as an amount, so the check can tell that Z fills the power with
  // both.
  c.ElectricLimit = 300;
  c.ElectricLimitMonada = 1;
  const double gems = c.Diamonds;
  key(g, 'Z');
  EXPECT_DOUBLE_EQ(c.Money, 1.000005);
  EXPECT_EQ(c.MoneyMonada, 1);
  EXPECT_EQ(c.SuperCurrency, 2);
  EXPECT_EQ(c.Diamonds, gems + 1000);
  EXPECT_EQ(c.ElectricPower, 300);
  EXPECT_EQ(c.ElectricPowerMonada, 1);
  key(g, 'Z');
  EXPECT_DOUBLE_EQ(c.Money, 1.001000005);
  EXPECT_EQ(c.MoneyMonada, 2);
  EXPECT_EQ(c.SuperCurrency, 3);
}

// Each key runs in a fresh game with its own check, so the effect of one shortcut cannot hide a
// missing effect of another.
TEST(DeveloperKeys, FieldShortcuts) {
  struct Case {
    char key;
    std::function<void(Controller&)> expect;
  };
  const Case cases[] = {
      {'W',
       [](Controller& c) {
         for (int i = 0; i <= lastCard; ++i) {
           EXPECT_EQ(c.CardCur[size_t(i)], 100) << "card " << i;
           EXPECT_EQ(c.CardLevel[size_t(i)], i == 4 ? 3 : 1) << "card " << i;  // a level stays
         }
         EXPECT_EQ(c.GreenPoints, 10000);
       }},
      {'I', [](Controller& c) { EXPECT_EQ(c.CardLevel[1], 1); }},
      {'L',
       [](Controller& c) {
         EXPECT_EQ(c.SeasonStars, 20);
         EXPECT_EQ(c.TotalSeasonStars, 20);
       }},
      {'A',
       [](Controller& c) {
         EXPECT_EQ(c.CanShowArtifactIcon, 1);
         EXPECT_EQ(c.ShieldUIIsOn, 1);
       }},
      {'C',
       [](Controller& c) {
         for (int s = 1; s <= 7; ++s) EXPECT_EQ(c.EventSkinUnlocked[size_t(s)], 1) << "skin " << s;
       }},
      {'J', [](Controller& c) { EXPECT_EQ(c.ExtraQuestsCurBar, 1); }},
      {'G', [](Controller& c) { EXPECT_EQ(c.PiggyBankDiamonds, 1000); }},
      {'H', [](Controller& c) { EXPECT_EQ(c.EnemyPowerMultiplier, 100); }},
      {'K',
       [](Controller& c) {
         EXPECT_EQ(c.ElectricPower, 25);
         EXPECT_EQ(c.ElectricPowerMonada, 0);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(1, k.key));
    GameHarness g(desktop());
    bootToShowcase(g);
    Controller& c = Co();
    // Cards start empty so that W's 100 copies and its level 1 are visible; card 4 is then set to
    // level 3 to show that W raises only cards without a level.
    for (int i = 0; i <= lastCard; ++i) c.CardCur[size_t(i)] = c.CardLevel[size_t(i)] = 0;
    c.CardLevel[4] = 3;
    c.SeasonStars = c.TotalSeasonStars = c.GreenPoints = c.ExtraQuestsCurBar = c.EnemyPowerMultiplier = 0;
    // A tier other than 0 shows that K sets the tier too: 25 left at tier 2 would be a far larger
    // amount.
    c.ElectricPowerMonada = 2;
    key(g, k.key);
    k.expect(c);
  }
}

// These shortcuts are tried in Play because they open panels there or reach the head-up display,
// which F needs for its countdown. Each case boots its own game, so a panel opened by one key
// cannot affect the next.
TEST(DeveloperKeys, PanelAndCountdownShortcutsOnThePlayScreen) {
  struct Case {
    char key;
    std::function<void(GameHarness&)> expect;
  };
  const Case cases[] = {
      {'Q',
       [](GameHarness& g) {
         auto* report = g.world().first<IdleManager>();
         ASSERT_NE(report, nullptr);
         EXPECT_EQ(report->TotalSecsGone, 30000);
         EXPECT_EQ(report->framesLeft(IdleManager::beginIdleReport), 2);
       }},
      {'O',
       [](GameHarness& g) {
         auto* toast = g.world().first<hotelUnlockedUI>();
         ASSERT_NE(toast, nullptr);
         EXPECT_EQ(toast->HotelSkinID, 0);
         EXPECT_EQ(toast->BoosterSpr, towerTopSprite(2));
       }},
      {'B', [](GameHarness& g) { EXPECT_EQ(g.world().count<IJustBoughtCreditCard>(), 1); }},
      {'D', [](GameHarness& g) { EXPECT_EQ(g.world().count<CreditCardPopUp>(), 1); }},
      {'E',
       [](GameHarness& g) {
         auto* panel = g.world().first<GotAttackedTem>();
         ASSERT_NE(panel, nullptr);
         EXPECT_EQ(panel->GotAttacked_TotalAttackers, 3);
       }},
      {'M',
       [](GameHarness& g) {
         auto* panel = g.world().first<GotAttackedTem>();
         ASSERT_NE(panel, nullptr);
         // M must leave the attacker count at the panel's own default, read here from a freshly
         // made panel, while E sets it to 3.
         EXPECT_EQ(panel->GotAttacked_TotalAttackers, GotAttackedTem().GotAttacked_TotalAttackers);
       }},
      {'F',
       [](GameHarness& g) {
         EXPECT_EQ(Co().SeasonPassDays, 0);
         EXPECT_EQ(Co().SeasonPassHours, 0);
         EXPECT_EQ(Co().SeasonPassMins, 1);
         auto* hud = g.world().first<GoldDraw>();
         ASSERT_NE(hud, nullptr);
         // Armed in the input phase of the key's frame, so one frame has not passed yet.
         EXPECT_EQ(hud->framesLeft(GoldDraw::tickSeasonPass), 600);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(1, k.key));
    GameHarness g(desktop());
    g.bootToPlay();
    g.step(20);
    // Only F's check reads this: the days must drop from 5 to 0, leaving one minute on the season
    // pass.
    Co().SeasonPassDays = 5;
    key(g, k.key);
    k.expect(g);
  }
}

// R rebuilds the scene around the same holder, so the screen object gets a new id while the state
// stays. T goes back to the loader and replaces the holder itself, so the state starts from its
// defaults.
TEST(DeveloperKeys, RRestartsTheSceneAndTStartsANewRunWithANewHolder) {
  GameHarness g(desktop());
  g.bootToPlay();
  const rt::InstanceId holder = Co().id, screen = g.world().first<Vegas>()->id;
  // Counted before both restarts, so particle systems left behind or made twice would show once
  // Play is reached again.
  const int particleSystems = g.world().particles().systemCount();
  // 7 differs from the default 500, so the gems tell whether a restart kept the state or began
  // anew.
  Co().Diamonds = 7;
  key(g, 'R');
  EXPECT_EQ(g.world().sceneName(), "Play");
  EXPECT_EQ(Co().id, holder);
  EXPECT_NE(g.world().first<Vegas>()->id, screen);
  EXPECT_EQ(Co().Diamonds, 7);

  // The old holder is gone after this key, so references to it must not be used; the checks call
  // Co() again each time.
  key(g, 'T');
  EXPECT_EQ(g.world().sceneName(), "loaderScene");
  EXPECT_NE(Co().id, holder);
  EXPECT_FALSE(g.world().exists(holder));
  EXPECT_EQ(Co().Diamonds, 500);  // the defaults again: a desktop run never loads
  // Exactly one of each means that the restart replaced these objects instead of adding a second
  // set beside the old one.
  EXPECT_EQ(g.world().count<Controller>(), 1);
  EXPECT_EQ(g.world().count<ArtSUK>(), 1);
  ASSERT_TRUE(g.stepUntilScene("Play"));
  EXPECT_EQ(g.world().particles().systemCount(), particleSystems);
  EXPECT_EQ(g.world().count<Vegas>(), 1);
  key(g, 'Z');  // the new holder answers the keys
  EXPECT_EQ(Co().Diamonds, 1500);
}

// The right press buys the renovation on sale at once, past every test of the panel: here
// the panel is covered, its purchase button was made this frame, and the cash and the
// achievements fall short. On a device it does nothing.
TEST(DeveloperRightPress, BuysTheRenovationOnSaleAtOnce) {
  struct Case {
    const char* what;
    GameHarness::Options opt;
    bool bought;
  };
  for (const Case& k : {Case{"desktop", desktop(), true}, Case{"device", {}, false}}) {
    SCOPED_TRACE(k.what);
    GameHarness g(k.opt);
    g.bootToPlay();
    Controller& c = Co();
    // 5 at tier 0 and no achievements would fail the panel's ordinary tests, so a purchase can
    // only come from the right press.
    c.Money = 5;
    c.MoneyMonada = 0;
    c.AchievementsUnlocked = 0;
    // Busy marks the panel as covered. The press follows with no step in between, while the
    // purchase button is still new.
    openRenovationPanel()->State = Focus::Busy;
    g.rightPress();
    EXPECT_EQ(c.PrestigeBuilding[1], k.bought ? 1 : 0);
    // A purchase swaps the buy button for the one that finishes the building with gems, so exactly
    // one of the two exists in either case.
    EXPECT_EQ(g.world().count<buyHotelButton>(), k.bought ? 0 : 1);
    EXPECT_EQ(g.world().count<PrestigeBuildWIthGems>(), k.bought ? 1 : 0);
    EXPECT_EQ(c.PrestigeMins[1], k.bought ? 4 : 0);
    // The price tier rises from 4 to 5 with the purchase, which makes it a count of purchases: a
    // second one would raise it again.
    EXPECT_EQ(c.prestigeMoneyMonada[1], k.bought ? 5 : 4);
    // With the purchase button gone a further press buys nothing more.
    g.rightPress();
    EXPECT_EQ(c.prestigeMoneyMonada[1], k.bought ? 5 : 4);
  }
}

// --- The hidden tester objects ---

struct Point {
  double x, y;
};
// Corner points lie 3 units inside the edges of a 720 by 1280 screen. Other values get the centre,
// which belongs to no corner.
Point cornerPoint(AnalTest::Corner c) {
  switch (c) {
    case AnalTest::topLeft: return {3, 3};
    case AnalTest::topRight: return {717, 3};
    case AnalTest::bottomRight: return {717, 1277};
    case AnalTest::bottomLeft: return {3, 1277};
    default: return {360, 640};
  }
}

// The squares are 110 units wide with the bound itself left out: 109 is inside and 110 is not, and
// on the far sides 720 - 110 = 610 and 1280 - 110 = 1170 are just outside. Each near miss breaks
// one bound while its other coordinate fits, so the two axes are tested apart.
TEST(AnalTest, CornerSquares) {
  struct Case {
    double x, y;
    AnalTest::Corner want;
  };
  const Case cases[] = {
      {109, 109, AnalTest::topLeft},     {110, 50, AnalTest::noCorner},      {611, 109, AnalTest::topRight},
      {610, 50, AnalTest::noCorner},     {611, 1171, AnalTest::bottomRight}, {650, 1170, AnalTest::noCorner},
      {109, 1171, AnalTest::bottomLeft}, {50, 1170, AnalTest::noCorner},     {360, 640, AnalTest::noCorner},
  };
  for (const Case& k : cases) EXPECT_EQ(AnalTest::cornerAt(k.x, k.y), k.want) << k.x << "," << k.y;
}

// pos counts the correct taps so far and moves on only when the tapped corner is the next in
// accessSequence. The last correct tap sets the switch, removes the tester object and shows
// particles.
TEST(AnalTest, TwelveCornerTapsStopAnalyticsForGoodAndWrongTapsKeepTheCount) {
  GameHarness g;
  g.bootToPlay();
  ASSERT_EQ(Co().AnalTesting, 0);
  ASSERT_EQ(g.world().count<AnalTest>(), 1);
  const auto& seq = AnalTest::accessSequence;
  for (size_t i = 0; i < seq.size(); ++i) {
    // The wrong corner is picked to differ from the one due now, otherwise the tap would count and
    // pos would become 6.
    if (i == 5) {
      // A wrong corner and a tap elsewhere in the middle do not start the sequence over.
      const auto wrong = seq[i] == AnalTest::topLeft ? AnalTest::bottomLeft : AnalTest::topLeft;
      g.tap(cornerPoint(wrong).x, cornerPoint(wrong).y);
      g.tap(360, 640);
      EXPECT_EQ(g.world().first<AnalTest>()->pos, 5);
    }
    // Checked before each tap, so the switch is known to stay off until the twelfth.
    EXPECT_EQ(Co().AnalTesting, 0) << "after " << i << " taps";
    g.tap(cornerPoint(seq[i]).x, cornerPoint(seq[i]).y);
  }
  EXPECT_EQ(Co().AnalTesting, 1);
  EXPECT_EQ(g.world().count<AnalTest>(), 0);
  EXPECT_GT(g.world().particles().liveCount(Art().SnameM13), 0);
  // No save is asked for here, so the switch must have reached the file by itself during the last
  // tap.
  EXPECT_EQ(savedText(g.saveFileText(), "AnalTesting"), "1");

  // Earlier calls are cleared so that an empty list can only mean that this event was not sent.
  g.telemetry().calls.clear();
  scr_walkPath("Battle Won");
  EXPECT_TRUE(g.telemetry().calls.empty());

  // The next run on the device keeps the switch.
  GameHarness later(sameDevice(g));
  later.boot();
  EXPECT_EQ(Co().AnalTesting, 1);
}

// The loop stops one short of the end. pos at 11 shows that the taps were all counted, so the
// switch is off only because the last is missing.
TEST(AnalTest, ElevenTapsAreNotEnough) {
  GameHarness g;
  g.bootToPlay();
  const auto& seq = AnalTest::accessSequence;
  for (size_t i = 0; i + 1 < seq.size(); ++i) g.tap(cornerPoint(seq[i]).x, cornerPoint(seq[i]).y);
  EXPECT_EQ(Co().AnalTesting, 0);
  EXPECT_EQ(g.world().first<AnalTest>()->pos, 11);
}

// The flag goes from 1 to 0 on the first tap, ignores the second, and flips again on each tap that
// comes after the pause. It is kept across scenes but not saved, so the next run starts at 1.
TEST(TestModeO, TopLeftFlipsTheAdsOncePerQuickPairAndTheRunForgetsIt) {
  GameHarness g;
  bootToShowcase(g);
  auto* t = g.world().first<testModeO>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, 0);
  EXPECT_EQ(t->y, 0);
  ASSERT_EQ(Co().VisibleAds, 1);
  g.tap(50, 50);
  g.tap(50, 50);  // 2 frames after the first: the pause still runs
  EXPECT_EQ(Co().VisibleAds, 0);
  // Five more frames let the pause run out, so the next tap counts again.
  g.step(5);
  g.tap(50, 50);
  EXPECT_EQ(Co().VisibleAds, 1);
  g.step(5);
  g.tap(50, 50);
  EXPECT_EQ(Co().VisibleAds, 0);
  ASSERT_TRUE(g.stepUntilScene("Play"));
  EXPECT_EQ(Co().VisibleAds, 0);  // for the rest of the run

  GameHarness later(sameDevice(g));
  later.boot();
  EXPECT_EQ(Co().VisibleAds, 1);
}

// Unlike the developer number prompt, an open prompt here does not hold back the next one: both
// are open before either is answered.
TEST(TestModeO, RightCornersOpenPromptsThatChangeNothing) {
  GameHarness g;
  bootToShowcase(g);
  g.tap(650, 1200);  // the bottom-right prompt square is smaller than the others
  // The middle of the top edge is in neither right corner, so it must open nothing.
  g.tap(360, 50);
  EXPECT_TRUE(g.dialogs().prompts.empty());
  g.tap(700, 50);
  g.tap(700, 1260);
  ASSERT_EQ(g.dialogs().prompts.size(), 2u);
  EXPECT_EQ(g.dialogs().prompts[0].title, "How Manu Customers?");
  EXPECT_EQ(g.dialogs().prompts[0].defaultText, "30");
  EXPECT_EQ(g.dialogs().prompts[1].title, "How many Money does tobrin Like?");
  EXPECT_EQ(g.dialogs().prompts[1].defaultText, "0");
  // Saving before and after the answers makes the file text show whether either of them changed a
  // saved field.
  Co().saveIfChanged();
  const std::string saved = g.saveFileText();
  for (const auto& p : g.dialogs().prompts) g.answerDialog(p.id, true, "77");
  Co().saveIfChanged();
  EXPECT_EQ(g.saveFileText(), saved);
  // VisibleAds is not kept between runs, so the file cannot vouch for it and it is checked apart.
  EXPECT_EQ(Co().VisibleAds, 1);
}

}  // namespace
