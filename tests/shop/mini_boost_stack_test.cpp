// The timer stack at the top left of the play screen: the running campaign's countdown and
// the mini boosters' timers, each in a slot of its own, closing up as one ends.
#include <gtest/gtest.h>

#include <string>

#include "growth/marketing/campaign_kind.h"
#include "harness/timer_test_access.h"
#include "shop/advert_game.h"
#include "shop/adverts/ad_manager.h"
#include "shop/mini_boosts/campaign_ad_draw.h"
#include "shop/mini_boosts/mini_boosts_controll.h"
#include "state/controller.h"

namespace {

constexpr double slotX = 100;

double slotY(int slot, bool belowRenovation) {
  return 138 + 44 * (slot - 1) + (belowRenovation ? 90 : 0) + Co().TheNotchY;
}

void runCampaign(Controller& c, double mins, double secs) {
  c.PremiumCampaignOn = 1;
  c.PremiumCampaignType = 3;
  c.PremiumCampaignBonus = campaignKind(3).bonus;
  c.PremiumAdMins = mins;
  c.PremiumAdSecs = secs;
}

// The coins booster queued as a chest's end finds it, and taken 1 frame later.
void queueCoinsBooster(AdvertGame& a) {
  miniBoostsControll& m = *a.first<miniBoostsControll>();
  m.SpawnCoins = 1;
  rt::TimerTestAccess::arm(m, miniBoostsControll::applyMiniBoostQueue, 1);
  a.g().step(1 + miniBoostParent::placeFrames);
}

struct SlotCase {
  const char* name;
  double renovationTutorial;  // 2: the renovation button shows
  bool below;
};

void PrintTo(const SlotCase& k, std::ostream* os) { *os << k.name; }

class CampaignTimerSlot : public testing::TestWithParam<SlotCase> {};

TEST_P(CampaignTimerSlot, TheCampaignTimerTakesTheFirstSlotWithTwoDigitSeconds) {
  const SlotCase& k = GetParam();
  AdvertGame a;
  a.start([&](Controller& c) {
    runCampaign(c, 4, 6);
    c.PrestigeButtonTutorial = k.renovationTutorial;
  });
  const CampaignAdDraw* icon = a.first<CampaignAdDraw>();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->visible);
  EXPECT_EQ(icon->idd, 1);
  EXPECT_EQ(icon->x, slotX);
  EXPECT_EQ(icon->y, slotY(1, k.below));
  EXPECT_TRUE(a.g().drewText("4:05"));
}

INSTANTIATE_TEST_SUITE_P(Adverts, CampaignTimerSlot,
                         testing::Values(SlotCase{"renovationButtonHidden", 0, false},
                                         SlotCase{"renovationButtonShown", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The campaign's timer and a mini booster's stack one over the other; the campaign's goes
// as it ends and the booster's moves up into its slot, then goes in its turn with its
// factor back to 1.
TEST(MiniTimerStack, TimersStackAndGoWhenTheyEnd) {
  AdvertGame a;
  a.start([](Controller& c) { runCampaign(c, 0, 30); });
  queueCoinsBooster(a);
  const Controller& c = Co();
  const extraCoinsMiniBoosterDraw* coins = a.first<extraCoinsMiniBoosterDraw>();
  ASSERT_NE(coins, nullptr);
  const rt::InstanceId coinsId = coins->id;
  EXPECT_EQ(c.Extra5BonusCoins, 2);
  EXPECT_EQ(a.first<miniBoostsControll>()->SpawnCoins, 0);
  EXPECT_EQ(a.first<CampaignAdDraw>()->idd, 1);
  EXPECT_EQ(coins->idd, 2);
  EXPECT_EQ(coins->x, slotX);
  EXPECT_EQ(coins->y, slotY(2, false));
  EXPECT_TRUE(a.g().drewText("1:59"));

  ASSERT_TRUE(a.t.stepUntil([&] { return c.PremiumCampaignOn == 0; }, 31 * 60));
  a.g().step();
  EXPECT_EQ(a.g().world().count<CampaignAdDraw>(), 0);
  EXPECT_EQ(coins->idd, 1);
  EXPECT_EQ(coins->y, slotY(1, false));

  ASSERT_TRUE(
      a.t.stepUntil([&] { return !a.g().world().find<extraCoinsMiniBoosterDraw>(coinsId); }, 120 * 60));
  EXPECT_EQ(c.Extra5BonusCoins, 1);
  EXPECT_EQ(c.Extra5BonusCoinsMins, 1);
  EXPECT_EQ(c.Extra5BonusCoinsSecs, 59);
  EXPECT_EQ(a.g().world().count<miniBoostParent>(), 0);
}

// The queue takes one booster a run in its order; each gets the next slot, the serve
// booster showing its bonus beside its time.
TEST(MiniTimerStack, QueuedBoostersStartOneARunInTheirOrder) {
  AdvertGame a;
  a.start();
  miniBoostsControll& m = *a.first<miniBoostsControll>();
  m.SpawnServeSpeed = 0.5;
  m.SpawnCustomers = 1;
  rt::TimerTestAccess::arm(m, miniBoostsControll::applyMiniBoostQueue, 1);
  a.g().step();
  EXPECT_EQ(Co().ExtraCustomersBonus, 2);
  EXPECT_EQ(Co().ExtraServeBonus, 1) << "one kind a run";
  a.g().step(miniBoostsControll::queueFrames + miniBoostParent::placeFrames);
  EXPECT_EQ(Co().ExtraServeBonus, 1.5);
  ASSERT_NE(a.first<extraGuestsMiniBoosterDraw>(), nullptr);
  ASSERT_NE(a.first<extraServeMiniBoosterDraw>(), nullptr);
  EXPECT_EQ(a.first<extraGuestsMiniBoosterDraw>()->idd, 1);
  EXPECT_EQ(a.first<extraServeMiniBoosterDraw>()->idd, 2);
  EXPECT_TRUE(a.g().drewText("+50%"));
  EXPECT_FALSE(m.armed(miniBoostsControll::applyMiniBoostQueue));
}

// A booster still running when the play screen starts again gets its timer back and goes
// on from where it stood.
TEST(MiniTimerStack, ARunningBoosterComesBackWithThePlayScreen) {
  AdvertGame a;
  a.start();
  queueCoinsBooster(a);
  a.g().step(10 * 60);
  const double left = Co().Extra5BonusCoinsMins * 60 + Co().Extra5BonusCoinsSecs;
  EXPECT_EQ(left, 119 - 10);
  a.t.start();
  a.g().step(miniBoostParent::placeFrames + miniBoostsControll::queueFrames);
  const extraCoinsMiniBoosterDraw* coins = a.first<extraCoinsMiniBoosterDraw>();
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->idd, 1);
  EXPECT_TRUE(coins->visible);
  EXPECT_EQ(Co().Extra5BonusCoins, 2);
  a.g().step(60);
  EXPECT_EQ(Co().Extra5BonusCoinsMins * 60 + Co().Extra5BonusCoinsSecs, left - 1);
}

}  // namespace
