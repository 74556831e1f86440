// The season pass: battle stars unlock its tiers, each free box and, with the gold credit
// card, each premium box is claimed once and saved at once, a season ends on its countdown
// (in play and across time away) and the next opens with no tier and fresh premium items,
// and the stars of a won battle fly into the season button and are counted once.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "attack/battle/ending_screen_result.h"
#include "attack/battle_game.h"
#include "attack/season_stars/pvp_star_store.h"
#include "attack/season_stars/pvp_star_store_manager.h"
#include "journey/season_pass/season_items.h"
#include "journey/season_pass/season_pass_rows.h"
#include "journey/season_pass/season_pass_tem.h"
#include "journey/season_pass/season_rewards_button.h"
#include "presentation/sprite_table.h"
#include "runtime/draw/sprite_bank.h"
#include "shop/offers/credit_card_popup.h"
#include "state/state_test_support.h"
#include "tower/tower_game.h"

namespace {

constexpr int minute = 3600;

// A device game on the play screen with the season pass on, shaped by setup.
struct SeasonGame {
  explicit SeasonGame(const std::function<void(Controller&)>& setup = {},
                      const GameHarness::Options& o = {rt::osAndroid, true, ""})
      : t(o) {
    t.start([&](Controller& c) {
      c.CompletedFirstTutorial = 1;
      c.SeasonPassOn = 1;
      if (setup) setup(c);
      c.Saving();
    });
    t.g.step(5);
  }
  SeasonRewardsButton* button() { return t.g.world().first<SeasonRewardsButton>(); }
  seasonPassTem* panel() { return t.g.world().first<seasonPassTem>(); }
  void openPanel() {
    ASSERT_NE(button(), nullptr);
    t.g.tap(button()->x, button()->y);
    t.g.step(4);
    ASSERT_NE(panel(), nullptr);
  }
  SeasonPassBlueBox* box(int tier, bool premium) {
    SeasonPassBlueBox* found = nullptr;
    t.g.world().forEach<SeasonPassBlueBox>([&](SeasonPassBlueBox& b) {
      if (b.idd == tier && (b.Gold == 1) == premium) found = &b;
    });
    return found;
  }
  void tapBox(int tier, bool premium) {
    SeasonPassBlueBox* b = box(tier, premium);
    ASSERT_NE(b, nullptr);
    t.g.tap(b->x, b->y);
    t.g.step();
  }
  std::optional<double> saved(const std::string& key) { return savedNumber(t.g.saveFileText(), key); }
  std::optional<std::string> savedText(const std::string& key) {
    return ::savedText(t.g.saveFileText(), key);
  }

  TowerGame t;
};

// Known premium items for tier 1: gems, a multiplier and a 5x booster card.
void knownTierOneItems(Controller& c) {
  c.CanSetSeasonRewards = 0;
  c.SeasonItemSpr[1] = {"", "Gems", "3x_Multi", "5x Boost"};
  c.SeasonItemAmount[1] = {0, 50, 0, 0};
  c.PernamentMultiplier = 1;
}

struct TierCase {
  const char* name;
  double total, stars;
  bool freeOneClaimed, card;
  int tiers;
  double starsAfter;
  bool green;
};
void PrintTo(const TierCase& k, std::ostream* os) { *os << k.name; }

class SeasonTiers : public testing::TestWithParam<TierCase> {};

// The button's tiers, picture and star count follow the season's stars; the count shows on
// either picture, full at a waiting tier.
TEST_P(SeasonTiers, FollowTheSeasonStars) {
  const TierCase& k = GetParam();
  SeasonGame s([&](Controller& c) {
    c.TotalSeasonStars = k.total;
    c.SeasonStars = k.stars;
    c.SeasonPassRewardGot[1] = k.freeOneClaimed;
    c.GoldCreditCardOn = k.card;
  });
  EXPECT_EQ(Co().RewardTiersUnlocked, k.tiers);
  EXPECT_EQ(Co().SeasonStars, k.starsAfter);
  ASSERT_NE(s.button(), nullptr);
  EXPECT_EQ(s.button()->sprite_index, k.green ? spr_seasonRewardsButtonGreen : spr_seasonRewardsButton);
  EXPECT_TRUE(s.t.g.drewText(std::to_string(int(std::min(k.starsAfter, 20.0))) + "/20"));
}

INSTANTIATE_TEST_SUITE_P(
    SeasonPass, SeasonTiers,
    testing::Values(TierCase{"FirstSeasonOpensWithTierOneReady", 20, 20, false, false, 1, 20, true},
                    TierCase{"ClaimedTierShowsTheStarsTowardTheNext", 33, 13, true, false, 1, 13, false},
                    TierCase{"PastABoundaryWithoutAClaimIsGreen", 43, 23, true, false, 2, 23, true},
                    TierCase{"PremiumBoxWaitsOnlyWithTheCard", 33, 13, true, true, 1, 13, true},
                    TierCase{"EveryTierUnlockedShowsNoStars", 300, 40, true, false, 15, 0, true}),
    [](const auto& i) { return std::string(i.param.name); });

// Each box pays once, saved at once: a second tap and a restart pay nothing more.
TEST(SeasonPass, EachRewardIsClaimedOnceAndStaysClaimedAfterARestart) {
  SeasonGame s([](Controller& c) {
    knownTierOneItems(c);
    c.GoldCreditCardOn = 1;
  });
  const double gifts = Co().GiftChestsOwned, gems = Co().Diamonds, boosts = Co().BoostHave5Min[2];
  s.openPanel();
  s.tapBox(1, false);
  s.tapBox(1, true);
  s.tapBox(1, false);
  s.tapBox(1, true);
  EXPECT_EQ(Co().GiftChestsOwned, gifts + 1);
  EXPECT_EQ(Co().Diamonds, gems + 50);
  EXPECT_EQ(Co().PernamentMultiplier, 3);
  EXPECT_EQ(Co().BoostHave5Min[2], boosts + 1);
  EXPECT_EQ(Co().SeasonStars, 0);
  EXPECT_EQ(s.saved("SeasonPassRewardGot1"), 1);
  EXPECT_EQ(s.saved("GoldSeasonPassRewardGot1"), 1);
  EXPECT_EQ(s.saved("GiftChestsOwned"), gifts + 1);
  EXPECT_EQ(s.saved("Diamonds"), gems + 50);
  EXPECT_EQ(s.button()->sprite_index, spr_seasonRewardsButton);

  GameHarness later({rt::osAndroid, true, s.t.g.dataDir()});
  later.bootToPlay();
  later.step(30);
  EXPECT_EQ(Co().SeasonPassRewardGot[1], 1);
  EXPECT_EQ(Co().GoldSeasonPassRewardGot[1], 1);
  SeasonRewardsButton* button = later.world().first<SeasonRewardsButton>();
  ASSERT_NE(button, nullptr);
  later.tap(button->x, button->y);
  later.step(4);
  later.world().forEach<SeasonPassBlueBox>([&](SeasonPassBlueBox& b) {
    if (b.idd == 1) later.tap(b.x, b.y);
  });
  later.step();
  EXPECT_EQ(Co().GiftChestsOwned, gifts + 1);
  EXPECT_EQ(Co().Diamonds, gems + 50);
}

// Without the card a premium box is locked: it opens the card offer, and the panel takes
// taps again 25 frames after the offer closes.
TEST(SeasonPass, LockedPremiumBoxOpensTheCardOfferAndGrantsNothing) {
  SeasonGame s(knownTierOneItems);
  const double gems = Co().Diamonds;
  s.openPanel();
  s.tapBox(1, true);
  CreditCardPopUp* offer = s.t.g.world().first<CreditCardPopUp>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->placeID, GoldCardPlace::SeasonPass);
  EXPECT_EQ(s.panel()->State, Focus::Busy);
  EXPECT_EQ(Co().GoldSeasonPassRewardGot[1], 0);
  EXPECT_EQ(Co().Diamonds, gems);
  offer->closePanel();
  s.t.g.step(24);
  EXPECT_EQ(s.panel()->State, Focus::Busy);
  s.t.g.step();
  EXPECT_EQ(s.panel()->State, Focus::Wait);
}

// Rows under the header and rows still gliding from a flick take no claim.
TEST(SeasonPass, RowsUnderTheHeaderOrInAFlickDoNotClaim) {
  SeasonGame s([](Controller& c) { c.TotalSeasonStars = c.SeasonStars = 300; });
  s.openPanel();
  s.t.g.step(2);
  // Every tier unlocked: the rows stand shifted by the whole scroll range.
  EXPECT_EQ(s.box(15, false)->y, 720 + 250 * 14 - 3195);
  s.t.g.drag(360, 500, 360, 1100, 12);
  ASSERT_GT(s.box(1, false)->flickVelY, 0);
  s.tapBox(2, false);
  EXPECT_EQ(Co().SeasonPassRewardGot[2], 0);
  ASSERT_TRUE(s.t.stepUntil([&] { return s.box(1, false)->flickVelY == 0; }, 2000));
  ASSERT_LT(s.box(1, false)->y, 455);
  s.t.g.tap(s.box(1, false)->x, s.box(1, false)->y);
  s.t.g.step();
  EXPECT_EQ(Co().SeasonPassRewardGot[1], 0);
}

// The season that ends while the panel is closed opens the next with no tier and its own
// premium items at once: nothing of the old season can be claimed.
TEST(SeasonPass, NextSeasonOpensWithNoTierAndFreshItemsAtOnce) {
  SeasonGame s([](Controller& c) {
    knownTierOneItems(c);
    c.GoldCreditCardOn = 1;
    c.SeasonPassDays = c.SeasonPassHours = c.SeasonPassMins = 0;
  });
  ASSERT_EQ(s.button()->sprite_index, spr_seasonRewardsButtonGreen);
  const double gifts = Co().GiftChestsOwned, gems = Co().Diamonds;
  s.t.g.step(minute);
  EXPECT_EQ(Co().SeasonPassDays, 1);
  EXPECT_EQ(Co().SeasonPassHours, 23);
  EXPECT_EQ(Co().SeasonPassMins, 59);
  EXPECT_EQ(Co().RewardTiersUnlocked, 0);
  EXPECT_EQ(Co().CanSetSeasonRewards, 0);
  EXPECT_EQ(s.button()->sprite_index, spr_seasonRewardsButton);
  EXPECT_NE(seasonItemRow(Co().SeasonItemSpr[15][3]), nullptr);
  EXPECT_EQ(s.savedText("SeasonItemSpr153"), Co().SeasonItemSpr[15][3]);
  EXPECT_EQ(s.saved("RewardTiersUnlocked"), 0);
  s.openPanel();
  s.tapBox(1, false);
  s.tapBox(1, true);
  EXPECT_EQ(Co().GiftChestsOwned, gifts);
  EXPECT_EQ(Co().Diamonds, gems);
  EXPECT_EQ(Co().SeasonPassRewardGot[1], 0);
}

struct AwayCase {
  const char* name;
  double seconds;
  bool ends;
  double hoursAfter;
};
void PrintTo(const AwayCase& k, std::ostream* os) { *os << k.name; }

class SeasonAway : public testing::TestWithParam<AwayCase> {};

// Time away counts toward the season; a clock moved back takes nothing off.
TEST_P(SeasonAway, EndsTheSeasonOnlyForTimeThatPassed) {
  const AwayCase& k = GetParam();
  {
    SeasonGame s([](Controller& c) {
      c.TotalSeasonStars = 45;
      c.SeasonStars = 25;
      c.SeasonPassHours = 5;
    });
    ASSERT_EQ(s.saved("TotalSeasonStars"), 45);
    GameHarness later({rt::osAndroid, true, s.t.g.dataDir()});
    later.advanceClock(k.seconds);
    later.bootToPlay();
    later.step(200);
    EXPECT_EQ(Co().TotalSeasonStars, k.ends ? 0 : 45);
    EXPECT_EQ(Co().RewardTiersUnlocked, k.ends ? 0 : 2);
    EXPECT_EQ(Co().SeasonPassDays, 1);
    EXPECT_EQ(Co().SeasonPassHours, k.hoursAfter);
    EXPECT_EQ(std::stod(fileEntries(later.saveFileText()).at("TotalSeasonStars")), k.ends ? 0 : 45);
  }
}

INSTANTIATE_TEST_SUITE_P(SeasonPass, SeasonAway,
                         testing::Values(AwayCase{"TwoDaysAwayEndIt", 2 * 86400, true, 23},
                                         AwayCase{"AnHourAwayTakesAnHourOff", 3600, false, 4},
                                         AwayCase{"ClockMovedBackTakesNothing", -3 * 86400, false, 5}),
                         [](const auto& i) { return std::string(i.param.name); });

// A battle won with three stars: the stars count at once, then fly one by one into the
// button on the way home; a restart of the scene counts them no second time and hides none.
class SeasonStarFlyIn : public testing::Test {
 protected:
  BattleGame b;
  GameHarness& g() { return b.t.g; }
  void winThreeStarsAndGoHome() {
    b.enterWith(5, 100, [](Controller& c) {
      c.CompletedFirstTutorial = 1;
      c.SeasonPassOn = 1;
      c.TotalSeasonStars = 25;
      c.SeasonStars = 5;
      c.SeasonPassRewardGot[1] = 1;
      c.CanSetSeasonRewards = 0;
    });
    ASSERT_TRUE(b.waitForHammer());
    b.setHitPoints({10});
    b.strike(0);
    EndingScreenResult* result = nullptr;
    ReturnHomeButton* home = nullptr;
    ASSERT_TRUE(b.t.stepUntil(
        [&] {
          result = g().world().first<EndingScreenResult>();
          home = g().world().first<ReturnHomeButton>();
          return result && home && home->visible;
        },
        400));
    EXPECT_EQ(Co().SeasonStars, 8);
    EXPECT_EQ(Co().StarFXCarry, 3);
    g().tap(home->x, home->y);
    ASSERT_TRUE(g().stepUntilScene("Play", 60));
  }
};

TEST_F(SeasonStarFlyIn, StarsLandOneByOneAndCountOnce) {
  winThreeStarsAndGoHome();
  EXPECT_EQ(Co().StarFXCarry, 0);
  EXPECT_EQ(seasonStarsShown(), 5);
  int landings = 0, inFlight = 0;
  double shown = 5;
  for (int i = 0; i < 600; ++i) {
    g().step();
    const double now = seasonStarsShown();
    ASSERT_TRUE(now == shown || now == shown + 1) << "the count jumped from " << shown << " to " << now;
    const int flying = g().world().count<PvPStarStore>();
    if (flying < inFlight) {
      ++landings;
      SeasonRewardsButton* button = g().world().first<SeasonRewardsButton>();
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->pulsePhase, 1) << "a landing star pulses the button";
    }
    inFlight = flying;
    shown = now;
  }
  EXPECT_EQ(shown, 8);
  EXPECT_EQ(landings, 3);
  EXPECT_EQ(g().world().count<PvPStarStore>(), 0);
  EXPECT_EQ(g().world().count<PvPStarStoreManager>(), 0);
  EXPECT_TRUE(g().drewText("8/20"));
  g().world().restartScene();
  g().step(300);
  EXPECT_EQ(g().world().count<PvPStarStore>(), 0);
  EXPECT_EQ(Co().SeasonStars, 8);
  EXPECT_EQ(seasonStarsShown(), 8);
}

TEST_F(SeasonStarFlyIn, RestartBeforeEveryStarIsThrownHidesNone) {
  winThreeStarsAndGoHome();
  ASSERT_TRUE(b.t.stepUntil([&] { return g().world().count<PvPStarStore>() == 1; }, 100));
  g().world().restartScene();
  g().step(30);
  EXPECT_EQ(g().world().count<PvPStarStore>(), 0);
  EXPECT_EQ(seasonStarsShown(), 8);
  EXPECT_TRUE(g().drewText("8/20"));
}

}  // namespace

namespace {

struct Box {
  double x0, y0, x1, y1;
};
Box drawnBox(const rt::RecordingCanvas::SpriteCall& s) {
  const rt::SpriteInfo& i = rt::sprites().info(s.spr);
  return {s.x - i.xorig * s.xs, s.y - i.yorig * s.ys, s.x + (i.width - i.xorig) * s.xs,
          s.y + (i.height - i.yorig) * s.ys};
}
bool overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

}  // namespace

// A claimed premium box with a booster card: its tick leaves the booster's time tag whole,
// with or without the card.
TEST(SeasonPass, ClaimedTickLeavesTheBoosterTagsWhole) {
  for (const bool card : {true, false}) {
    SCOPED_TRACE(card ? "card" : "no card");
    SeasonGame s([&](Controller& c) {
      knownTierOneItems(c);
      c.SeasonItemSpr[1] = {"", "5x Boost", "Gems", "5x Boost"};
      c.GoldCreditCardOn = card ? 1 : 0;
      c.SeasonPassRewardGot[1] = c.GoldSeasonPassRewardGot[1] = 1;
    });
    s.openPanel();
    s.t.g.step(2);
    std::vector<Box> tags, ticks;
    for (const auto& c : s.t.g.canvas().sprites) {
      if (c.spr == spr_boosterTimerShow5Min2) tags.push_back(drawnBox(c));
      if (c.spr == spr_seasonBoxTick) ticks.push_back(drawnBox(c));
    }
    EXPECT_GE(tags.size(), 2u);
    EXPECT_GE(ticks.size(), 2u);
    for (const Box& tick : ticks)
      for (const Box& tag : tags) EXPECT_FALSE(overlap(tick, tag)) << "a tick cuts a 5 MIN tag";
  }
}
