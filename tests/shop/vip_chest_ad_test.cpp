// The VIP guest's chest for a video, the compound chest multiplier that every chest video
// raises, and the compound result that offers the next chest video.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "inventory/chests/chest_price.h"
#include "inventory/chests/pending_chest.h"
#include "inventory/chests/solo_chest_opening.h"
#include "presentation/pointer_arrows.h"
#include "presentation/sprite_table.h"
#include "presentation/x_button2.h"
#include "runtime/draw/sprite_bank.h"
#include "shop/advert_game.h"
#include "shop/adverts/congratulations_tem.h"
#include "shop/chests/chest_result_manage.h"
#include "shop/chests/vip_customer_ad.h"
#include "shop/chests/vip_customer_tem.h"
#include "state/amount_text.h"
#include "state/state_test_support.h"

namespace {

double units(double value, double tier) { return tier < 1 ? value : value * std::pow(10.0, 3 * tier + 3); }

// A phone's play screen with three floors open, a video loaded and the guests' cash only.
class VipGame {
 public:
  VipGame() {
    a.start([](Controller& c) { TowerGame::openFloors(c, 2); });
    g().video().ready = true;
  }
  GameHarness& g() { return a.g(); }
  template <class T>
  T* first() {
    return a.first<T>();
  }
  template <class T>
  int count() {
    return g().world().count<T>();
  }

  // The VIP guest's icon put up as the advert manager does, and its offer opened by a tap
  // once it has slid in; true once the video button stands.
  bool openVipOffer() {
    g().world().create<VipCustomerAD>(0, 0, 0);
    g().step(60);
    const VipCustomerAD* icon = first<VipCustomerAD>();
    if (!icon) return false;
    g().tap(icon->x - 55, icon->y + 55);
    return a.t.stepUntil([&] { return first<VipCustomerButton>() != nullptr; }, 120);
  }
  void watchVipVideo() {
    g().tap(VipCustomerButton::placeX, VipCustomerButton::placeY);
    g().finishAdvert();
  }
  // The gold the chest on screen was priced at, once its loading screen has priced it.
  double openedChestGold() {
    g().step(3);
    const SoloChestOpening* s = first<SoloChestOpening>();
    return s ? units(s->myPrice, s->myPriceMonada) : -1;
  }
  // A compound result on screen closed by its close button, and the main screen back.
  void closeResult() {
    if (!first<chestResultManage>()) return;
    a.t.stepUntil([&] { return first<X_Button2>() != nullptr; }, 60);
    const X_Button2* close = first<X_Button2>();
    if (close) g().tap(close->x, close->y);
    g().step(61);
  }

  AdvertGame a;
};

// The icon's tap offers the Treasure chest for a video; the watched video raises the chest
// multiplier, opens the chest at once as an advert chest kept in the save, and takes the
// icon away. A second reply for the same video grants nothing more.
TEST(VipChestAdvert, AWatchedVideoOpensATreasureChestAtOnceAndOnlyOnce) {
  VipGame v;
  Controller& c = Co();
  ASSERT_TRUE(v.openVipOffer());
  EXPECT_EQ(v.count<ChestBuyIAPButton>(), 0) << "the VIP offer is for a video, not gems";
  EXPECT_EQ(v.first<VipCustomerTem>()->ChestType, ChestKind::Treasure);
  v.g().step(3);
  v.g().tap(VipCustomerButton::placeX, VipCustomerButton::placeY);
  EXPECT_EQ(v.g().video().shows, 1);
  EXPECT_EQ(c.TotalAdsIHaveWatched, 0) << "nothing before the video is watched";
  v.g().finishAdvert();

  const SoloChestOpening* chest = v.first<SoloChestOpening>();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->ChestType, ChestKind::Treasure);
  EXPECT_EQ(chest->SendFromAd, 1);
  EXPECT_EQ(c.GoldChestCompoundMulti, 2);
  EXPECT_EQ(c.TotalAdsIHaveWatched, 1);
  EXPECT_EQ(c.TotalAdsWatched, 1);
  EXPECT_EQ(c.GoldChestAdsWatched, 1);
  EXPECT_EQ(v.count<VipCustomerAD>(), 0);
  std::map<std::string, std::string> saved = fileEntries(v.g().saveFileText());
  EXPECT_EQ(saved["GoldChestCompoundMulti"], "2");
  const std::optional<PendingChestRecord> kept = pendingChest();
  ASSERT_TRUE(kept.has_value());
  EXPECT_TRUE(kept->fromAd);

  v.g().finishAdvert();
  EXPECT_EQ(v.count<SoloChestOpening>(), 1);
  EXPECT_EQ(c.GoldChestCompoundMulti, 2);
  EXPECT_EQ(c.TotalAdsIHaveWatched, 1);
  EXPECT_EQ(c.GoldChestAdsWatched, 1);

  v.a.dealChest();
  EXPECT_EQ(c.AdCombo, 1) << "an advert chest ending on the main screen counts";
  EXPECT_EQ(v.count<chestResultManage>(), 0) << "the result comes from the second video on";
}

enum class Offer { vipGuest, watchAgain };

struct ShownCase {
  const char* name;
  Offer offer;
  double multiBefore;
};

void PrintTo(const ShownCase& k, std::ostream* os) { *os << k.name; }

class ChestVideoOffer : public testing::TestWithParam<ShownCase> {};

// What a chest video offers is what it pays: the VIP guest's panel shows the gold of the
// chest the video opens, priced at the raised multiplier, and the compound result shows the
// multiplier its video raises the chests to.
TEST_P(ChestVideoOffer, ShowsWhatTheVideoGrants) {
  const ShownCase& k = GetParam();
  VipGame v;
  Controller& c = Co();
  c.GoldChestCompoundMulti = k.multiBefore;
  std::string shownGold;
  if (k.offer == Offer::vipGuest) {
    ASSERT_TRUE(v.openVipOffer());
    v.g().step(3);
    shownGold = v.first<VipCustomerTem>()->rewardText;
    EXPECT_TRUE(v.g().drewText("+" + shownGold));
    v.watchVipVideo();
  } else {
    c.TotalAdsIHaveWatched = 2;
    openChestNow(ChestKind::Treasure);
    v.a.dealChest();
    ASSERT_TRUE(v.a.t.stepUntil([&] { return v.first<reWatchAdButton>() != nullptr; }, 60));
    v.g().step(3);
    EXPECT_TRUE(v.g().drewText("x" + realText(k.multiBefore + 1)));
    EXPECT_FALSE(v.g().drewText("x" + realText(k.multiBefore)));
    v.g().tap(reWatchAdButton::placeX, reWatchAdButton::placeY);
    v.g().finishAdvert();
  }
  EXPECT_EQ(c.GoldChestCompoundMulti, k.multiBefore + 1);
  v.g().step(3);
  const SoloChestOpening* chest = v.first<SoloChestOpening>();
  ASSERT_NE(chest, nullptr);
  if (k.offer == Offer::vipGuest) {
    EXPECT_EQ(tieredText(chest->myPrice, chest->myPriceMonada), shownGold);
  }
}

INSTANTIATE_TEST_SUITE_P(Adverts, ChestVideoOffer,
                         testing::Values(ShownCase{"vipGuestFirstVideo", Offer::vipGuest, 1},
                                         ShownCase{"vipGuestLaterVideo", Offer::vipGuest, 4},
                                         ShownCase{"watchAgainAfterOneVideo", Offer::watchAgain, 2},
                                         ShownCase{"watchAgainLater", Offer::watchAgain, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The arrow that points at the icon from three floors on goes for good with the first tap,
// though no video is watched.
// The count toward the combo chest and the chest it brings lie on the offer's panel, not
// out over the floors beneath it.
TEST(VipChestAdvert, TheComboRowLiesOnTheOffersPanel) {
  VipGame v;
  ASSERT_TRUE(v.openVipOffer());
  v.g().step(30);
  const rt::RecordingCanvas::SpriteCall* panel = nullptr;
  const rt::RecordingCanvas::SpriteCall* chest = nullptr;
  for (const auto& s : v.g().canvas().sprites) {
    if (s.spr == spr_vipCustomerTem) panel = &s;
    if (s.spr == spr_comboChest) chest = &s;
  }
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(chest, nullptr);
  const rt::SpriteInfo& p = rt::sprites().info(spr_vipCustomerTem);
  const rt::SpriteInfo& k = rt::sprites().info(spr_comboChest);
  EXPECT_GE(chest->y - k.yorig * chest->ys, panel->y - p.yorig * panel->ys);
  EXPECT_LE(chest->y + (k.height - k.yorig) * chest->ys, panel->y + (p.height - p.yorig) * panel->ys);
}

TEST(VipChestAdvert, TheFirstTapRemovesTheIconsArrowForGood) {
  VipGame v;
  v.g().world().create<VipCustomerAD>(0, 0, 0);
  v.g().step(60);
  const GeneralArrow* arrow = v.first<GeneralArrow>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->ButtonID, v.first<VipCustomerAD>()->id);
  const VipCustomerAD* icon = v.first<VipCustomerAD>();
  v.g().tap(icon->x - 55, icon->y + 55);
  EXPECT_EQ(v.count<GeneralArrow>(), 0);
  EXPECT_EQ(Co().GoldChestAdTutorial, 0);
  EXPECT_EQ(fileEntries(v.g().saveFileText())["GoldChestAdTutorial"], "0");
  v.g().world().create<VipCustomerAD>(0, 0, 0);
  v.g().step(3);
  EXPECT_EQ(v.count<GeneralArrow>(), 0);
}

enum class Source { vipVideo, watchAgain, plainChest };

struct CompoundCase {
  const char* name;
  std::vector<Source> chests;
  double multiAfter;
};

void PrintTo(const CompoundCase& k, std::ostream* os) { *os << k.name; }

class CompoundChestGold : public testing::TestWithParam<CompoundCase> {};

// Every chest video raises the multiplier by one before its chest is priced; a chest
// without a video changes nothing, and nothing lowers it: the saved value is what the next
// start reads.
TEST_P(CompoundChestGold, EachChestVideoRaisesTheGoldOfItsOwnChestAndEveryLaterOne) {
  const CompoundCase& k = GetParam();
  VipGame v;
  Controller& c = Co();
  c.TotalAdsIHaveWatched = 1;  // the compound result follows the first VIP chest
  const double base = units(chestGold().value, chestGold().tier);
  ASSERT_GT(base, 0);
  double multi = 1;
  for (Source s : k.chests) {
    switch (s) {
      case Source::vipVideo:
        v.closeResult();
        ASSERT_TRUE(v.openVipOffer());
        v.g().step(3);
        v.watchVipVideo();
        multi += 1;
        break;
      case Source::watchAgain: {
        ASSERT_TRUE(v.a.t.stepUntil([&] { return v.first<reWatchAdButton>() != nullptr; }, 60));
        v.g().step(3);
        v.g().tap(reWatchAdButton::placeX, reWatchAdButton::placeY);
        v.g().finishAdvert();
        multi += 1;
        break;
      }
      case Source::plainChest:
        v.closeResult();
        openChestNow(ChestKind::Treasure);
        break;
    }
    EXPECT_EQ(c.GoldChestCompoundMulti, multi);
    EXPECT_NEAR(v.openedChestGold() / base, multi, 1e-6 * multi);
    v.a.dealChest();
  }
  EXPECT_EQ(c.GoldChestCompoundMulti, k.multiAfter);
  EXPECT_EQ(fileEntries(v.g().saveFileText())["GoldChestCompoundMulti"], realText(k.multiAfter));
  v.a.t.start();
  EXPECT_EQ(c.GoldChestCompoundMulti, k.multiAfter) << "a new play screen keeps it";
}

INSTANTIATE_TEST_SUITE_P(
    Adverts, CompoundChestGold,
    testing::Values(CompoundCase{"oneVipVideo", {Source::vipVideo}, 2},
                    CompoundCase{"vipThenWatchAgain", {Source::vipVideo, Source::watchAgain}, 3},
                    CompoundCase{"aChestWithoutAVideo", {Source::plainChest}, 1},
                    CompoundCase{"aPlainChestBetweenVideos",
                                 {Source::vipVideo, Source::plainChest, Source::vipVideo},
                                 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The compound result: its video acts at once and, watched before the close button comes,
// closes the result and starts the next chest; its close, 47 frames in, hands the main
// screen back 60 frames later.
TEST(CompoundChestResult, WatchAgainActsAtOnceAndTheCloseComesLater) {
  VipGame v;
  Controller& c = Co();
  c.TotalAdsIHaveWatched = 2;
  openChestNow(ChestKind::Treasure);
  v.a.dealChest();
  chestResultManage* result = v.first<chestResultManage>();
  ASSERT_NE(result, nullptr);
  const long born = result->bornFrame();
  EXPECT_EQ(result->State, Focus::Busy);
  v.g().step(4);
  EXPECT_TRUE(v.g().drewText("Watch Again"));
  EXPECT_TRUE(v.g().drewText("x2")) << "the multiplier the video brings";
  EXPECT_TRUE(v.g().drewText("0/3"));
  EXPECT_EQ(v.count<X_Button2>(), 0);
  v.g().tap(reWatchAdButton::placeX, reWatchAdButton::placeY);
  v.g().finishAdvert();
  EXPECT_LT(v.g().world().frame() - born, 47);
  EXPECT_EQ(v.count<chestResultManage>(), 0);
  EXPECT_EQ(v.count<reWatchAdButton>(), 0);
  const SoloChestOpening* chest = v.first<SoloChestOpening>();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->SendFromAd, 1);
  EXPECT_EQ(c.GoldChestCompoundMulti, 2);
  EXPECT_EQ(c.TotalAdsIHaveWatched, 3);
  EXPECT_EQ(c.TotalAdsWatched, 1);
  EXPECT_EQ(c.GoldChestAdsWatched, 1);
  EXPECT_EQ(v.first<Vegas>()->State, Focus::Busy) << "the new chest holds the screen";
  v.g().finishAdvert();
  EXPECT_EQ(c.GoldChestCompoundMulti, 2) << "one video, one chest";

  v.a.dealChest();
  EXPECT_EQ(c.AdCombo, 1);
  result = v.first<chestResultManage>();
  ASSERT_NE(result, nullptr);
  const long again = result->bornFrame();
  v.a.t.stepUntil([&] { return v.first<X_Button2>() != nullptr; }, 60);
  EXPECT_EQ(v.g().world().frame() - again, 47);
  EXPECT_EQ(result->State, Focus::Wait);
  const X_Button2* close = v.first<X_Button2>();
  v.g().tap(close->x, close->y);
  EXPECT_EQ(v.count<chestResultManage>(), 0);
  const Vegas& screen = *v.first<Vegas>();
  v.g().step(59);
  EXPECT_EQ(screen.State, Focus::Busy);
  v.g().step(2);
  EXPECT_EQ(screen.State, Focus::Wait);
}

}  // namespace
