// The skip videos of a construction and a renovation: the panel shows the skip of this
// moment, the video takes exactly that off the timer, saved at once, the result shows the
// same, and the bonus grows a minute per video for the next one.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "growth/building/building_draw.h"
#include "growth/building/floor_build_state.h"
#include "growth/renovation/prestige_button.h"
#include "growth/renovation/prestige_tem.h"
#include "presentation/bottom_icons.h"
#include "shop/advert_game.h"
#include "shop/adverts/congratulations_tem.h"
#include "shop/time_skips/build_timer_ad.h"
#include "shop/time_skips/duration_ad_result.h"
#include "shop/time_skips/prestige_build_ad.h"
#include "state/amount_text.h"
#include "state/state_test_support.h"

namespace {

// Index of the site under test in the controller's arrays. The save keys checked below spell it
// out as a literal 1 ("BuildingMins1", "PrestigeBuilding1"), so changing it means changing those
// strings too.
constexpr int h = 1;

enum class Offer { construction, renovation };

// One video watched from a given state. The fields depend on each other: shown is cut written as
// text, so "1h 19m " goes with 3600 + 19 * 60 = 4740, and bonus is bonusHours and bonusMins
// written as text.
struct SkipCase {
  const char* name;
  Offer offer;
  double bonusMins, bonusHours, level, combo;
  // Whole minutes only: start() splits this into hours and minutes and sets the seconds to 0.
  double secondsLeft;
  const char* shown;  // the skip on the panel and on the result
  const char* bonus;  // the yellow bonus so far
  double cut;         // the seconds the video takes off
  double bonusMinsAfter, bonusHoursAfter;
};

void PrintTo(const SkipCase& k, std::ostream* os) { *os << k.name; }

double secondsOf(double hours, double mins, double secs) { return 3600 * hours + 60 * mins + secs; }

class TimeSkipVideo : public testing::TestWithParam<SkipCase> {
 protected:
  void start(const SkipCase& k) {
    a.start([&](Controller& c) {
      c.BuildTimerAdsBonusMin = k.bonusMins;
      c.BuildTimerAdsBonusHours = k.bonusHours;
      c.BuildTimerAdsLv = k.level;
      c.AdCombo = k.combo;
      // 18000 gives 5 h 0 m and 600 gives 0 h 10 m; the maximum fields get the same values, as if
      // the work had just begun.
      const double hh = std::floor(k.secondsLeft / 3600), mm = std::floor((k.secondsLeft - 3600 * hh) / 60);
      if (k.offer == Offer::construction) {
        TowerGame::openFloors(c, 1);
        // With one floor open, floor 2 is the one being built. The test reads it back through
        // floorBuildState(2) and the save key "isBuilding12", index 1 followed by floor 2.
        c.isBuilding[h][2] = c.GeneralBuild[h] = 1;
        c.BuildingHours[h] = c.BuildingHoursMax[h] = hh;
        c.BuildingMins[h] = c.BuildingMinsMax[h] = mm;
        c.BuildingSecs[h] = c.BuildingSecsMax[h] = 0;
      } else {
        c.PrestigeButtonTutorial = 2;
        c.PrestigeBuilding[h] = 1;
        c.PrestigeHours[h] = c.PrestigeHoursMax[h] = hh;
        c.PrestigeMins[h] = c.PrestigeMinsMax[h] = mm;
        c.PrestigeSecs[h] = c.PrestigeSecsMax[h] = 0;
      }
    });
  }
  // The trigger tapped; the panel's video button once it has landed.
  const rt::Instance* openPanel(Offer offer) {
    GameHarness& g = a.g();
    // The renovation offer takes one tap more: its trigger is looked for only after the bottom
    // icon has been tapped.
    if (offer == Offer::renovation) {
      g.tap(bottomIconPlace(BottomIcon::renovation).x, BottomIcons::iconY);
      g.step(3);
    }
    // The two triggers are different classes, so one side is cast to the common base to give the
    // conditional a single type.
    const rt::Instance* trigger = offer == Offer::construction
                                      ? static_cast<rt::Instance*>(a.first<BuildTimerAd>())
                                      : a.first<PrestigeBuildAd>();
    if (!trigger) return nullptr;
    g.tap(trigger->x, trigger->y);
    // Looks the button up anew on each call, because it does not exist until the panel has landed.
    // A null result from openPanel means that the trigger or the button never appeared.
    const std::function<rt::Instance*()> video = [&]() -> rt::Instance* {
      if (offer == Offer::construction) return a.first<builderTimerAdButton>();
      return a.first<PrestigeAdButton>();
    };
    if (!a.t.stepUntil([&] { return video() != nullptr; }, 120)) return nullptr;
    g.step();
    return video();
  }
  // Read from the live controller rather than from the case, since the countdown keeps running
  // while the panel opens.
  double secondsLeft(Offer offer) {
    const Controller& c = Co();
    if (offer == Offer::construction)
      return secondsOf(c.BuildingHours[h], c.BuildingMins[h], c.BuildingSecs[h]);
    return secondsOf(c.PrestigeHours[h], c.PrestigeMins[h], c.PrestigeSecs[h]);
  }
  // Frames until the countdown's next second.
  int nextTick(Offer offer) {
    // With no BuildingDraw the answer is 0, which the waiting loop in the test takes as too close
    // to a tick, so it steps on. The renovation branch needs its PrestigeButton to exist.
    if (offer == Offer::construction) {
      const BuildingDraw* b = a.first<BuildingDraw>();
      return b ? b->framesLeft(BuildingDraw::tick) : 0;
    }
    return a.first<PrestigeButton>()->framesLeft(PrestigeButton::renovationTickSlot);
  }
  // The object whose focus the panel takes: the play screen for a construction, the PrestigeTem
  // for a renovation, which must be open by then.
  Focus openerState(Offer offer) {
    if (offer == Offer::construction) return a.t.screen().State;
    return a.first<PrestigeTem>()->State;
  }
  // A key absent from the save gives an empty optional, which equals no string, so a value that
  // was never saved fails the comparison.
  std::optional<std::string> saved(const std::string& key) { return savedText(a.g().saveFileText(), key); }

  AdvertGame a;
};

TEST_P(TimeSkipVideo, CutsTheTimeThePanelShowsAndTheResultShowsItToo) {
  const SkipCase& k = GetParam();
  GameHarness& g = a.g();
  start(k);
  const rt::Instance* video = openPanel(k.offer);
  ASSERT_NE(video, nullptr);
  EXPECT_TRUE(g.drewText(std::string("-") + k.shown));
  EXPECT_TRUE(g.drewText(std::string("-") + k.bonus));
  EXPECT_TRUE(g.drewText("Lv." + realText(k.level)));
  EXPECT_TRUE(g.drewText(realText(k.combo) + "/3"));
  EXPECT_EQ(openerState(k.offer), Focus::Busy);

  a.showVideoOn(*video);
  ASSERT_EQ(g.video().shows, 1);
  while (nextTick(k.offer) < 5) g.step();  // no second of the countdown passes with the reply
  // Taken after the wait for a fresh second, so that before - cut can be compared exactly.
  const double before = secondsLeft(k.offer);
  g.finishAdvert();
  g.finishAdvert();  // a second watched reply, for no video shown since, grants nothing

  const Controller& c = Co();
  // A skip equal to the time left also finishes the work. With 600 s at the start a 1200 s skip
  // completes it; with five hours even the longest skip here, 4800 s, does not.
  const bool completes = k.cut >= before;
  if (k.offer == Offer::construction) {
    EXPECT_EQ(floorBuildState(2),
              completes ? FloorBuildState::builtWaiting : FloorBuildState::underConstruction);
  } else {
    EXPECT_EQ(c.PrestigeBuilding[h], completes ? 2 : 1);
  }
  if (!completes) {
    EXPECT_EQ(secondsLeft(k.offer), before - k.cut);
  }
  // The bonus grows whether or not the timer ran out, and carries at 60: 59 minutes become 0
  // minutes and 1 hour.
  EXPECT_EQ(c.BuildTimerAdsBonusMin, k.bonusMinsAfter);
  EXPECT_EQ(c.BuildTimerAdsBonusHours, k.bonusHoursAfter);
  EXPECT_EQ(c.BuildTimerAdsLv, k.level + 1);
  // One, although finishAdvert() was called twice.
  EXPECT_EQ(c.TotalAdsIHaveWatched, 1);
  // Saved at once: the bonus, and the timer as the skip left it.
  EXPECT_EQ(saved("BuildTimerAdsBonusMin"), realText(k.bonusMinsAfter));
  EXPECT_EQ(saved("BuildTimerAdsLv"), realText(k.level + 1));
  if (k.offer == Offer::construction) {
    EXPECT_EQ(saved("BuildingMins1"), realText(c.BuildingMins[h]));
    // A finished construction clears its flag to 0, whereas a finished renovation moves from 1 to
    // 2.
    EXPECT_EQ(saved("isBuilding12"), realText(completes ? 0 : 1));
  } else {
    EXPECT_EQ(saved("PrestigeMins1"), realText(c.PrestigeMins[h]));
    EXPECT_EQ(saved("PrestigeBuilding1"), realText(completes ? 2 : 1));
  }

  ASSERT_TRUE(a.t.stepUntil([&] { return a.first<DurationAdResultButton>() != nullptr; }, 200));
  g.step(3);
  // The result repeats the full skip even when less time was left: a timer of 10 minutes still
  // shows "-20m ".
  EXPECT_TRUE(g.drewText(std::string("-") + k.shown));
  EXPECT_TRUE(g.drewText(k.offer == Offer::construction ? "Your new floor is ready sooner"
                                                        : "Your renovation ends sooner"));
  EXPECT_EQ(openerState(k.offer), Focus::Busy);
  g.tap(DurationAdResultButton::buttonX, DurationAdResultButton::buttonY);
  ASSERT_TRUE(a.t.stepUntil([&] { return a.first<DurationAdResult>() == nullptr; }, 60));
  // A full combo opens its bonus once the focus is back, and takes it again.
  const bool combo = k.combo + 1 >= 3;
  // A combo of 2 becomes 3, which opens the bonus and resets the count to 0; a combo of 0 becomes
  // 1 and opens nothing.
  EXPECT_EQ(a.first<congratulationsTem>() != nullptr, combo);
  EXPECT_EQ(c.AdCombo, combo ? 0 : k.combo + 1);
  if (!combo) {
    EXPECT_EQ(openerState(k.offer), Focus::Wait);
  }
}

constexpr double fiveHours = 5 * 3600;
constexpr Offer build = Offer::construction, renovate = Offer::renovation;
// In each row the skip is 20 minutes plus the bonus so far, so 1 h of bonus gives 1200 + 3600 =
// 4800 s. The level is the bonus in minutes plus one: 59 goes with 60, and 1 h with 61.
const SkipCase skipCases[] = {
    {"constructionFirstVideo", build, 0, 0, 1, 0, fiveHours, "20m ", "0 m", 1200, 1, 0},
    {"constructionSixtiethVideo", build, 59, 0, 60, 0, fiveHours, "1h 19m ", "59 m", 4740, 0, 1},
    {"constructionShorterThanTheSkip", build, 0, 0, 1, 0, 600, "20m ", "0 m", 1200, 1, 0},
    {"renovationFirstVideo", renovate, 0, 0, 1, 0, fiveHours, "20m ", "0 m", 1200, 1, 0},
    {"renovationPastAnHourOfBonus", renovate, 0, 1, 61, 0, fiveHours, "1h 20m ", "1h 0 m", 4800, 1, 1},
    {"renovationThirdVideoOfTheCombo", renovate, 3, 0, 4, 2, fiveHours, "23m ", "3 m", 1380, 4, 0},
    {"renovationShorterThanTheSkip", renovate, 0, 0, 1, 0, 600, "20m ", "0 m", 1200, 1, 0},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Adverts, TimeSkipVideo, testing::ValuesIn(skipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeSkipOffer, TheConstructionOfferIgnoresTapsWhileTheScreenIsBusyOrUnderTheTopBar) {
  AdvertGame a;
  a.start([](Controller& c) {
    TowerGame::openFloors(c, 2);
    // Floors 1 and 2 are open, so floor 3 is the one under construction.
    c.isBuilding[h][3] = c.GeneralBuild[h] = 1;
    c.BuildingMins[h] = c.BuildingMinsMax[h] = 30;
  });
  BuildTimerAd* ad = a.first<BuildTimerAd>();
  ASSERT_NE(ad, nullptr);
  a.t.screen().State = Focus::Busy;
  a.g().tap(ad->x, ad->y);
  EXPECT_EQ(a.first<BuildTimerAdTem>(), nullptr);
  a.t.screen().State = Focus::Wait;
  // Scrolled so that the offer's top reaches under the top bar.
  a.t.screen().y += 230 - ad->y;
  // The offer follows the screen's scroll when frames run, so its new place is checked before any
  // tap relies on it.
  a.g().step(2);
  ASSERT_DOUBLE_EQ(ad->y, 230);
  // The bar's bottom edge itself still counts as covered.
  for (double y : {BuildTimerAd::topBarBottom - 10, BuildTimerAd::topBarBottom}) {
    a.g().tap(ad->x, y);
    EXPECT_EQ(a.first<BuildTimerAdTem>(), nullptr) << y;
  }
  // Same x, 10 px below the edge: this tap opens the panel, which shows that the ignored ones were
  // refused rather than aimed beside the offer. It comes last because the checks above need the
  // panel closed.
  a.g().tap(ad->x, BuildTimerAd::topBarBottom + 10);
  EXPECT_NE(a.first<BuildTimerAdTem>(), nullptr);
}

}  // namespace
