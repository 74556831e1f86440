// The renovation button: its unlock with the pointing arrow, the panel a tap opens, the red
// badge, and the renovation countdown with its tick, spans taken off and completion.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "growth/gem_finish/finish_confirm_popups.h"
#include "growth/gem_finish/finish_gem_buttons.h"
#include "growth/renovation/prestige_build_finish.h"
#include "growth/renovation/prestige_button.h"
#include "growth/renovation/prestige_tem.h"
#include "harness/saved_entries.h"
#include "journey/tutorials/prestige_tutorial.h"
#include "presentation/pointer_arrows.h"
#include "shop/time_skips/prestige_build_ad.h"
#include "shop/time_skips/time_skip.h"
#include "tower/hud/red_update_tick.h"
#include "tower/tower_game.h"

namespace {

// Index into the Prestige arrays for each test below; the saved keys carry the same number, as in
// "PrestigeBuilding1".
constexpr int h = 1;

struct Span {
  double hours, mins, secs;
};

// Writes the fields only and arms no tick. Called inside begin's shape, the countdown runs from
// the start of the game; called after begin, the test has to call startRenovationCountdown itself
// if the time is to run. The current and the Max fields get the same span, so the renovation
// begins at its full length.
void setRenovation(Controller& c, Span left) {
  c.PrestigeBuilding[h] = 1;
  c.PrestigeHours[h] = c.PrestigeHoursMax[h] = left.hours;
  c.PrestigeMins[h] = c.PrestigeMinsMax[h] = left.mins;
  c.PrestigeSecs[h] = c.PrestigeSecsMax[h] = left.secs;
}

Span timeLeft() {
  const Controller& c = Co();
  return {c.PrestigeHours[h], c.PrestigeMins[h], c.PrestigeSecs[h]};
}

class RenovationButton : public testing::Test {
 protected:
  // The shape runs after the first tutorial is marked complete, so a test can still override that.
  // The tests that loop over rows call this again for each row, which is why button() looks the
  // button up on every call instead of keeping a pointer.
  void begin(const std::function<void(Controller&)>& shape) {
    t.start([&](Controller& c) {
      c.CompletedFirstTutorial = 1;
      shape(c);
    });
  }
  PrestigeButton& button() { return *t.g.world().first<PrestigeButton>(); }
  std::optional<std::string> saved(const std::string& key) { return savedText(t.g.saveFileText(), key); }
  void tapButton() { t.g.tap(bottomIconPlace(BottomIcon::renovation).x, BottomIcons::iconY); }

  TowerGame t;
};

// Money counts in steps of a thousand per tier: 999 at tier 3 is 999 x 10^12, and 1 at tier 4 is
// 10^15. Both the sum and the 15 achievements are needed, so the first two rows each miss one
// condition.
TEST_F(RenovationButton, UnlocksFromOneAtTierFourWithTheAchievementsAndPointsAtItself) {
  struct Row {
    double money, tier, achievements;
    bool unlocks;
  };
  const Row rows[] = {
      {999, 3, 15, false},  // just short of 10^15
      {1, 4, 14, false},    // one achievement short
      {1, 4, 15, true},
      {5, 6, 20, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.money << " at tier " << r.tier << ", " << r.achievements);
    begin([&](Controller& c) {
      c.PrestigeButtonTutorial = 0;
      c.Money = r.money;
      c.MoneyMonada = r.tier;
      c.AchievementsUnlocked = r.achievements;
    });
    // Hidden right after the start even in the rows that qualify, because the unlock comes from a
    // timed test and not from the start itself.
    EXPECT_FALSE(button().visible);
    t.g.step(PrestigeButton::unlockFirstFrames + PrestigeButton::unlockEveryFrames);
    EXPECT_EQ(button().visible, r.unlocks);
    EXPECT_EQ(Co().PrestigeButtonTutorial, r.unlocks ? 1 : 0);
    // specialID holds the id of whatever the button has put beside itself: the arrow here, the red
    // badge once the stage is 2.
    const auto* arrow = t.g.world().find<GeneralArrow>(button().specialID);
    ASSERT_EQ(arrow != nullptr, r.unlocks);
    if (arrow) {
      EXPECT_EQ(arrow->ButtonID, button().id);
    }
  }
}

TEST_F(RenovationButton, TheFirstTapOpensThePanelWithTheTutorialAndSavesTheStage) {
  begin([](Controller& c) { c.PrestigeButtonTutorial = 1; });
  t.g.step(40);
  // The id is kept from before the tap, so the later lookup proves that this very arrow is gone.
  const rt::InstanceId arrow = button().specialID;
  ASSERT_NE(t.g.world().find<GeneralArrow>(arrow), nullptr);  // made again at every start
  // A busy play screen swallows the tap; the same tap opens the panel once the state is back to
  // Wait.
  t.screen().State = Focus::Busy;
  tapButton();
  EXPECT_EQ(t.g.world().count<PrestigeTem>(), 0);
  t.screen().State = Focus::Wait;
  tapButton();
  EXPECT_EQ(t.g.world().count<PrestigeTem>(), 1);
  EXPECT_EQ(t.g.world().count<PrestigeTutorial>(), 1);
  EXPECT_EQ(t.screen().State, Focus::Busy);
  EXPECT_EQ(t.g.world().find(arrow), nullptr);
  EXPECT_EQ(Co().PrestigeButtonTutorial, 2);
  EXPECT_EQ(saved("PrestigeButtonTutorial"), "2");
}

TEST_F(RenovationButton, TheBadgeShowsOnlyOnceOpenedWhileIdleAndAffordable) {
  // 2 at tier 4 is 2 x 10^15, with the 15 achievements, so the renovation is affordable in both
  // runs and only the stage decides about the badge.
  auto shape = [](double stage) {
    return [stage](Controller& c) {
      c.PrestigeButtonTutorial = stage;
      c.Money = 2;
      c.MoneyMonada = 4;
      c.AchievementsUnlocked = 15;
    };
  };
  begin(shape(1));
  t.g.step(PrestigeButton::badgeFirstFrames + PrestigeButton::badgeEveryFrames);
  EXPECT_EQ(t.g.world().count<redUpdateTick>(), 0);

  begin(shape(2));
  t.g.step(PrestigeButton::badgeFirstFrames);
  const auto* badge = t.g.world().find<redUpdateTick>(button().specialID);
  ASSERT_NE(badge, nullptr);
  EXPECT_DOUBLE_EQ(badge->x, button().x + 35);
  EXPECT_EQ(button().canBuy, 1);
  setRenovation(Co(), {1, 0, 0});  // bought: gone at the next test
  t.g.step(PrestigeButton::badgeEveryFrames);
  EXPECT_EQ(t.g.world().count<redUpdateTick>(), 0);
}

// 4:59 is 299 seconds. The first tick leaves 298, the next 298 reach zero, and one more completes:
// 299 x 60 frames after the first tick. Stepping one frame less than that shows zero with the
// renovation still running.
TEST_F(RenovationButton, APurchaseOfFourFiftyNineShowsItsTimeAndEndsTheTickAfterZero) {
  begin([](Controller& c) { c.PrestigeButtonTutorial = 2; });
  setRenovation(Co(), {0, 4, 59});
  // The renovation was set after the start, so its tick has to be started by hand, as a purchase
  // would.
  button().startRenovationCountdown();
  t.g.step(PrestigeButton::purchaseTickFrames);
  EXPECT_TRUE(t.g.drewText("4m 58s"));
  t.g.step(299 * 60 - 1);
  EXPECT_EQ(timeLeft().secs, 0);
  EXPECT_EQ(Co().PrestigeBuilding[h], 1);
  EXPECT_FALSE(t.g.drewText("0s"));  // 0:00:00 shows an empty bubble
  t.g.step();
  EXPECT_EQ(Co().PrestigeBuilding[h], 2);  // 299 s and 2 frames after the purchase
  EXPECT_EQ(saved("PrestigeBuilding1"), "2");
}

TEST_F(RenovationButton, ARenovationRunningAtTheStartTicksSixtyFramesLaterAndSavesEveryEleventhTick) {
  begin([](Controller& c) {
    c.PrestigeButtonTutorial = 2;
    setRenovation(c, {1, 0, 0});
  });
  t.g.step(PrestigeButton::tickFrames - 1);
  EXPECT_EQ(timeLeft().hours, 1);
  t.g.step();
  EXPECT_EQ(timeLeft().mins, 59);
  EXPECT_EQ(timeLeft().secs, 59);
  EXPECT_TRUE(t.g.drewText("59m 59s"));
  // Nine more ticks make ten and leave 59:50. The next is the 11th, at 59:49, and its 49 is what
  // reaches the save file.
  t.g.step(9 * 60);
  EXPECT_NE(saved("PrestigeSecs1"), "49");
  t.g.step(60);
  EXPECT_EQ(saved("PrestigeSecs1"), "49");  // the 11th tick writes the renovation keys
}

// 1:00:10 is 3610 seconds: 30 off leaves 3580, or 59:40; 3610 lands on zero and 3611 is held at
// zero. The video skip takes 20 minutes plus the bonus, here 21, so 1:30:00 becomes 1:09:00 and
// 0:09:59 is used up. Unlike a tick, a span that reaches zero completes the renovation at once.
TEST_F(RenovationButton, SpansTakenOffEndAtOrPastZeroAndOtherwiseRestartTheTick) {
  struct Row {
    Span before;
    double away, bonusMins;  // away < 0: the video skip with this bonus
    Span after;
    bool completes;
  };
  const Row rows[] = {
      {{1, 0, 10}, 30, 0, {0, 59, 40}, false}, {{1, 0, 10}, 3610, 0, {0, 0, 0}, true},
      {{1, 0, 10}, 3611, 0, {0, 0, 0}, true},  {{1, 0, 10}, 0, 0, {1, 0, 10}, false},
      {{1, 30, 0}, -1, 1, {1, 9, 0}, false},   {{0, 9, 59}, -1, 1, {0, 0, 0}, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.before.hours << ":" << r.before.mins << ":" << r.before.secs
                                    << " less " << r.away);
    begin([&](Controller& c) {
      c.PrestigeButtonTutorial = 2;
      c.BuildTimerAdsBonusMin = r.bonusMins;
      setRenovation(c, r.before);
    });
    // Half of the first 60-frame tick passes, so no second has been taken yet, and a tick left
    // alone would have 30 frames to go instead of the full count checked below.
    t.g.step(30);
    if (r.away < 0) {
      button().skipRenovationByAd(timeSkipSeconds());
    } else {
      // The catch-up reads its span from this field and clears it, so the same absence can't be
      // taken off twice.
      button().TotalSecsGone = r.away;
      button().catchUpRenovation();
      EXPECT_EQ(button().TotalSecsGone, 0);
    }
    const Span left = timeLeft();
    EXPECT_EQ(left.hours, r.after.hours);
    EXPECT_EQ(left.mins, r.after.mins);
    EXPECT_EQ(left.secs, r.after.secs);
    EXPECT_EQ(Co().PrestigeBuilding[h], r.completes ? 2 : 1);
    EXPECT_EQ(saved("PrestigeMins1"), std::to_string(int(r.after.mins)));
    // Zero frames left means the tick is disarmed, as it must be after completion.
    EXPECT_EQ(button().framesLeft(PrestigeButton::renovationTickSlot),
              r.completes ? 0 : PrestigeButton::tickFrames);
  }
}

TEST_F(RenovationButton, ACompletionOverTheOpenPanelSwapsTheRunningButtonsForTheCollectButton) {
  begin([](Controller& c) {
    c.PrestigeButtonTutorial = 2;
    c.Diamonds = 500;
    setRenovation(c, {0, 0, 3});
  });
  t.g.step(40);
  tapButton();
  t.g.step(3);
  ASSERT_NE(t.g.world().first<PrestigeBuildWIthGems>(), nullptr);
  ASSERT_NE(t.g.world().first<PrestigeBuildAd>(), nullptr);
  const PrestigeBuildWIthGems* gems = t.g.world().first<PrestigeBuildWIthGems>();
  t.g.tap(gems->x, gems->y);
  ASSERT_NE(t.g.world().first<ConfirmPurchaseBuildPrestige>(), nullptr);
  // Three ticks reach zero and the fourth completes, 240 frames from the start, so 300 are enough.
  // Nothing in the popup is tapped meanwhile.
  ASSERT_TRUE(t.stepUntil([&] { return Co().PrestigeBuilding[h] == 2; }, 5 * 60));
  t.g.step();
  EXPECT_EQ(t.g.world().count<PrestigeBuildWIthGems>(), 0);
  EXPECT_EQ(t.g.world().count<PrestigeBuildAd>(), 0);
  EXPECT_EQ(t.g.world().count<prestigeBuildFinish>(), 1);
  // The popup was open but never confirmed, so the gems stay whole; it then closes by itself and
  // gives the panel back its Wait state.
  EXPECT_EQ(Co().Diamonds, 500);
  ASSERT_TRUE(t.stepUntil([&] { return t.g.world().first<ConfirmPurchaseBuildPrestige>() == nullptr; }, 200));
  EXPECT_EQ(t.g.world().first<PrestigeTem>()->State, Focus::Wait);
  EXPECT_TRUE(t.g.world().first<PrestigeButton>()->visible);
}

}  // namespace
