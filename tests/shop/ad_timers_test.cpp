// The advert manager's timers: the VIP guest brought in at its cadence while a video can
// be shown, the premium campaign counted only while the game runs, and the fun-sales period
// rotated and caught up after time away.
#include <gtest/gtest.h>

#include <string>

#include "growth/marketing/campaign_kind.h"
#include "harness/reopened_game.h"
#include "shop/advert_game.h"
#include "shop/adverts/ad_manager.h"
#include "shop/chests/vip_customer_ad.h"
#include "shop/mini_boosts/campaign_ad_draw.h"
#include "state/amount_text.h"
#include "state/state_test_support.h"

namespace {

struct VipCase {
  const char* name;
  double tutorialDone;
  int topFloor;
  bool videoReady;
  bool appears;
};

void PrintTo(const VipCase& k, std::ostream* os) { *os << k.name; }

class VipGuestCadence : public testing::TestWithParam<VipCase> {};

// Looked for 30 s into play and every 8 s after: one icon at a time, gone 19 s after it
// came, and the next one at the check after that.
TEST_P(VipGuestCadence, TheIconComesAtItsChecksOnlyWhenItsVideoCanBeShown) {
  const VipCase& k = GetParam();
  AdvertGame a;
  a.start([&](Controller& c) {
    c.CompletedFirstTutorial = k.tutorialDone;
    TowerGame::openFloors(c, k.topFloor);
  });
  a.g().video().ready = k.videoReady;
  AdManager& manager = *a.first<AdManager>();
  auto icons = [&] { return a.g().world().count<VipCustomerAD>(); };
  ASSERT_EQ(manager.framesLeft(AdManager::spawnVipCustomer) + a.t.framesIn(), AdManager::firstVipCheck);
  a.g().step(manager.framesLeft(AdManager::spawnVipCustomer) - 1);
  EXPECT_EQ(icons(), 0);
  const size_t loadsBefore = a.g().video().loads.size();
  a.g().step();
  if (!k.appears) {
    EXPECT_EQ(icons(), 0);
    if (!k.videoReady) {
      EXPECT_GT(a.g().video().loads.size(), loadsBefore) << "a check without a video asks for one";
      a.g().step(3 * AdManager::vipCheckEvery);
      EXPECT_EQ(icons(), 0);
      a.g().video().ready = true;
      a.g().step(AdManager::vipCheckEvery);
      EXPECT_EQ(icons(), 1) << "the next check once a video is loaded";
    }
    return;
  }
  ASSERT_EQ(icons(), 1);
  const int life = int(AdManager::expireSeconds * 60);
  a.g().step(life - 1);
  EXPECT_EQ(icons(), 1) << "never a second one beside it";
  a.g().step();
  EXPECT_EQ(icons(), 0);
  // Checks at 8 s, 16 s found the icon there; the one at 24 s brings the next.
  const int nextCheck = 3 * AdManager::vipCheckEvery - life;
  a.g().step(nextCheck - 1);
  EXPECT_EQ(icons(), 0);
  a.g().step();
  EXPECT_EQ(icons(), 1);
}

INSTANTIATE_TEST_SUITE_P(Adverts, VipGuestCadence,
                         testing::Values(VipCase{"twoFloorsAndAVideo", 1, 1, true, true},
                                         VipCase{"noVideoReady", 1, 1, false, false},
                                         VipCase{"groundFloorOnly", 1, 0, true, false},
                                         VipCase{"firstTutorialNotDone", 0, 2, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The icon slides in to the right edge, blinks from its fifteenth second and is gone at
// its nineteenth.
TEST(VipGuest, TheIconSlidesInBlinksAndGoes) {
  AdvertGame a;
  a.start([](Controller& c) { TowerGame::openFloors(c, 1); });
  a.g().video().ready = true;
  const AdManager& manager = *a.first<AdManager>();
  a.g().step(manager.framesLeft(AdManager::spawnVipCustomer));
  const VipCustomerAD* icon = a.first<VipCustomerAD>();
  ASSERT_NE(icon, nullptr);
  const rt::InstanceId id = icon->id;
  const long born = icon->bornFrame();
  auto stepTo = [&](long frame) { a.g().step(int(frame - a.g().world().frame())); };
  EXPECT_EQ(icon->x, VipCustomerAD::startX);
  stepTo(born + 60);
  EXPECT_EQ(icon->x, VipCustomerAD::restX);
  EXPECT_EQ(icon->Phase, VipCustomerAD::resting);
  const long blinkFrom = born + long(AdManager::flashSeconds * 60);
  stepTo(blinkFrom - 1);
  EXPECT_EQ(icon->image_alpha, 1);
  int hidden = 0;
  for (int i = 0; i < 7 * 10; ++i) {
    a.g().step();
    hidden += icon->image_alpha == 0;
  }
  EXPECT_EQ(hidden, 10 * VipCustomerAD::hiddenBlinkFrames) << "2 frames hidden in every 7";
  const long end = born + long(AdManager::expireSeconds * 60);
  stepTo(end - 1);
  EXPECT_NE(a.g().world().find<VipCustomerAD>(id), nullptr);
  stepTo(end);
  EXPECT_EQ(a.g().world().find<VipCustomerAD>(id), nullptr);
}

// The campaign counts its seconds only while the game runs: whatever the time away, or a
// clock set back, it resumes from the time last saved.
class CampaignAcrossTimeAway : public ReopenedGame, public testing::WithParamInterface<double> {};

TEST_P(CampaignAcrossTimeAway, ItResumesFromItsSavedTime) {
  open(0);
  Controller& c = Co();
  c.CompletedFirstTutorial = 1;
  c.PremiumCampaignOn = 1;
  c.PremiumCampaignType = 2;
  c.PremiumCampaignBonus = campaignKind(2).bonus;
  c.PremiumAdMins = 2;
  c.PremiumAdSecs = 30;
  c.Saving();

  open(GetParam());
  const long booted = game->world().frame();
  stepPastTimeAwayHandOut();
  game->step(30);
  const double left = Co().PremiumAdMins * 60 + Co().PremiumAdSecs;
  const double ranSeconds = double(game->world().frame() - booted) / 60;
  EXPECT_EQ(Co().PremiumCampaignOn, 1);
  EXPECT_EQ(Co().PremiumCampaignBonus, campaignKind(2).bonus);
  EXPECT_LE(left, 150);
  EXPECT_GE(left, 150 - ranSeconds - 1) << "only the seconds of play are taken";
  EXPECT_EQ(game->world().count<CampaignAdDraw>(), 1);
}

INSTANTIATE_TEST_SUITE_P(Adverts, CampaignAcrossTimeAway,
                         testing::Values(0.0, 60.0, 3600.0, 86400.0, -3600.0), [](const auto& info) {
                           const double s = info.param;
                           return s < 0 ? std::string("clockSetBackAnHour")
                                        : "away" + std::to_string(int(s)) + "Seconds";
                         });

struct FunSalesCase {
  const char* name;
  double away, hours, mins;
  bool newPeriod;
  double hoursLeft, minsLeft;
};

void PrintTo(const FunSalesCase& k, std::ostream* os) { *os << k.name; }

class FunSalesCatchUp : public testing::TestWithParam<FunSalesCase> {};

// Whole minutes away come off the period; run out, a new one of 1 h 59 min starts with
// every deal drawn again by the fun-sales button, and either way the period is saved.
TEST_P(FunSalesCatchUp, TheMinutesAwayComeOffThePeriod) {
  const FunSalesCase& k = GetParam();
  AdvertGame a;
  a.start([](Controller& c) {
    c.FunSalesUnLocked = 1;
    for (int s = 1; s <= funSaleSlots; ++s) c.FunSaleSet[s] = 1;
  });
  Controller& c = Co();
  c.FunSalesHours = k.hours;
  c.FunSalesMins = k.mins;
  for (int s = 1; s <= funSaleSlots; ++s) c.FunSaleDiscount[s] = 7;  // no draw gives it
  AdManager& manager = *a.first<AdManager>();
  manager.TotalSecsGone_FunSales = k.away;
  manager.catchUpFunSales();
  EXPECT_EQ(manager.TotalSecsGone_FunSales, 0);
  EXPECT_EQ(c.FunSalesHours, k.hoursLeft);
  EXPECT_EQ(c.FunSalesMins, k.minsLeft);
  for (int s = 1; s <= funSaleSlots; ++s) {
    EXPECT_EQ(c.FunSaleSet[s], 1) << s;
    EXPECT_EQ(c.FunSaleDiscount[s] != 7, k.newPeriod) << s;
  }
  auto saved = fileEntries(a.g().saveFileText());
  EXPECT_EQ(saved["FunSalesMins"], realText(k.minsLeft));
  EXPECT_EQ(saved["FunSaleDiscount5"] != "7", k.newPeriod);
}

INSTANTIATE_TEST_SUITE_P(
    Adverts, FunSalesCatchUp,
    testing::Values(FunSalesCase{"secondsUnderAMinuteAreDropped", 45, 1, 30, false, 1, 30},
                    FunSalesCase{"minutesBorrowAnHour", 150, 1, 1, false, 0, 59},
                    FunSalesCase{"theLastMinuteEndsIt", 60, 0, 1, true, 1, 59},
                    FunSalesCase{"standingAtZeroEndsIt", 0, 0, 0, true, 1, 59},
                    FunSalesCase{"aDayAwayEndsIt", 86400, 1, 59, true, 1, 59},
                    FunSalesCase{"aClockSetBackTakesNothing", -600, 1, 30, false, 1, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// A minute of play takes a minute; past 0 h 0 min the period starts again.
TEST(FunSales, TheRotationTicksEveryMinuteOfPlay) {
  AdvertGame a;
  a.start([](Controller& c) {
    c.FunSalesUnLocked = 1;
    c.FunSalesHours = 0;
    c.FunSalesMins = 1;
    c.FunSaleSet[2] = 1;
    c.FunSaleItemID[2] = "GoldChest";
    c.FunSaleFinalPrice[2] = 649;
    c.FunSaleDiscount[2] = 7;  // no draw gives it
  });
  const AdManager& manager = *a.first<AdManager>();
  a.g().step(manager.framesLeft(AdManager::tickFunSales));
  EXPECT_EQ(Co().FunSalesMins, 0);
  EXPECT_EQ(Co().FunSaleSet[2], 1);
  a.g().step(AdManager::minuteFrames - 1);
  EXPECT_EQ(Co().FunSalesMins, 0);
  a.g().step();
  EXPECT_EQ(Co().FunSalesHours, 1);
  EXPECT_EQ(Co().FunSalesMins, 59);
  EXPECT_EQ(Co().FunSaleSet[2], 1);
  EXPECT_NE(Co().FunSaleDiscount[2], 7) << "the deals are drawn again";
  EXPECT_EQ(fileEntries(a.g().saveFileText())["FunSalesMins"], "59");
  EXPECT_EQ(manager.framesLeft(AdManager::tickFunSales), AdManager::minuteFrames);
}

}  // namespace
