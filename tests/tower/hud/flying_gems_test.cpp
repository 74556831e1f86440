// Gems handed out with a flight (a star, a serve-speed rank, a marketing rank): counted and
// saved at once, shown in the gem counter as they land, with the gem box's bump, the
// counter's bounce and the sounds; a close while they fly neither loses them nor pays twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "growth/marketing/brand_lv_button.h"
#include "harness/saved_entries.h"
#include "presentation/sprite_table.h"
#include "runtime/services/audio.h"
#include "shop/window/shop_buttons.h"
#include "tower/hud/diamond.h"
#include "tower/panel_game.h"
#include "tower/tower_game.h"

namespace {

constexpr int h = PanelGame::h;
constexpr double marketingX = 250, marketingY = 1210;

// The number the gem counter drew in the last frame, or -1 when it drew none.
double counterShows(GameHarness& g) {
  const ShopButton* counter = g.world().first<ShopButton>();
  double shown = -1;
  if (!counter) return shown;
  for (const auto& t : g.canvas().texts) {
    if (t.y > counter->y || t.x < counter->x - 100) continue;
    std::string digits = t.text;
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos)
      shown = std::stod(digits);
  }
  return shown;
}

int timesPlayed(GameHarness& g, const std::string& sound) {
  const auto& p = static_cast<rt::RecordingAudio&>(*g.platform().audio).played;
  return int(std::count(p.begin(), p.end(), sound));
}

// Marketing with the bar one level short of the next rank, opened by its button.
void marketingAtRankEdge(Controller& c) {
  c.ShowTopUI = 1;  // the gem counter shows
  c.CompletedFirstTutorial = 1;
  c.MarketingLock = 2;
  c.BrandImageBarLv[h] = 19;
}
void openMarketing(TowerGame& t) {
  t.g.step(30);  // the bottom bar has popped in
  t.g.tap(marketingX, marketingY);
  t.g.step(16);
}

struct GrantCase {
  const char* name;
  std::function<void(Controller&)> setup;
  std::function<void(PanelGame&)> grant;  // opens the panel and makes the grant
  double gems;
  int pictures;
};

void PrintTo(const GrantCase& k, std::ostream* os) { *os << k.name; }

class FlyingGems : public ::testing::TestWithParam<GrantCase> {};

TEST_P(FlyingGems, CountedAndSavedAtOnceShownAsTheyLand) {
  const GrantCase& k = GetParam();
  PanelGame p([&](Controller& c) {
    c.Aud = 1;
    c.ShowTopUI = 1;  // the gem counter shows
    k.setup(c);
  });
  GameHarness& g = p.t.g;
  const double before = p.c().Diamonds;
  k.grant(p);
  EXPECT_EQ(p.c().Diamonds, before + k.gems);
  ASSERT_EQ(g.world().count<Diamond>(), k.pictures);
  EXPECT_EQ(gemsInFlight(), k.gems);
  g.step();
  EXPECT_EQ(savedNumber(g.saveFileText(), "Diamonds"), before + k.gems) << "in the file while the gems fly";
  EXPECT_EQ(counterShows(g), before) << "the flying gems are not in the box yet";

  double lowest = before, last = before, biggestIcon = 1;
  bool rising = true;
  const bool landed = p.t.stepUntil(
      [&] {
        const double shown = counterShows(g);
        lowest = std::min(lowest, shown);
        rising = rising && shown >= last;
        last = shown;
        biggestIcon = std::max(biggestIcon, g.world().first<ShopButton>()->CashSize);
        return g.world().count<Diamond>() == 0;
      },
      600);
  ASSERT_TRUE(landed);
  g.step(2);
  EXPECT_EQ(counterShows(g), before + k.gems);
  EXPECT_EQ(lowest, before) << "the counter never falls below the gems owned before";
  EXPECT_TRUE(rising);
  EXPECT_GT(biggestIcon, 1) << "the counter bounces";
  EXPECT_EQ(g.world().first<GoldDraw>()->GemBaseBonusY, -2) << "the gem box bumps";
  EXPECT_EQ(p.t.screen().GemBackSpr, spr_gemBoxLit);
  EXPECT_EQ(timesPlayed(g, "snd_diamondAppear"), k.pictures);
  EXPECT_EQ(timesPlayed(g, "snd_currencyStore"), k.pictures);
  EXPECT_EQ(p.c().Diamonds, before + k.gems) << "landing adds nothing";
  g.step(60);
  EXPECT_EQ(g.world().first<ShopButton>()->CashSize, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Grants, FlyingGems,
    ::testing::Values(GrantCase{"Star",
                                [](Controller& c) { PanelGame::placeAtLevel(c, 0, 9, 8, 9, 10, 0, 1); },
                                [](PanelGame& p) {
                                  p.open();
                                  p.tapLevel();
                                },
                                1, 1},
                      // One gem sent as two pictures: the second is worth nothing.
                      GrantCase{"ServeSpeedRank",
                                [](Controller& c) {
                                  c.FloorTotalLevel[h][0] = 74;
                                  c.UpgradeTemLock[h][0] = 1;
                                  c.DurationBar[h][0] = 19;
                                },
                                [](PanelGame& p) {
                                  p.open();
                                  p.tapSpeed();
                                },
                                1, 2},
                      GrantCase{"MarketingRank", marketingAtRankEdge,
                                [](PanelGame& p) {
                                  openMarketing(p.t);
                                  p.t.g.tap(brandLvButton::placeX, brandLvButton::placeY);
                                },
                                2, 2}),
    [](const ::testing::TestParamInfo<GrantCase>& i) { return std::string(i.param.name); });

// A rank reached inside a hold, which saves only when the finger lifts: the gems are in the
// file before the next frame, and a close while they fly keeps them once.
TEST(FlyingGemsClose, AGrantInsideAHoldIsSavedAndAReopenedGameHasItOnce) {
  TowerGame t(rt::osAndroid);
  t.start([](Controller& c) {
    marketingAtRankEdge(c);
    c.Money = 1;
    c.MoneyMonada = 100;
  });
  openMarketing(t);
  const double gems = Co().Diamonds, rank = Co().MarketingRank[h];
  t.g.world().fingerDown(brandLvButton::placeX, brandLvButton::placeY);
  ASSERT_TRUE(t.stepUntil([&] { return Co().MarketingRank[h] == rank + 1; }, 120));
  t.g.step();
  ASSERT_TRUE(t.g.world().fingerIsDown());
  EXPECT_EQ(t.g.world().count<Diamond>(), 2);
  EXPECT_EQ(savedNumber(t.g.saveFileText(), "Diamonds"), gems + 2);
  EXPECT_EQ(savedNumber(t.g.saveFileText(), "MarketingRank1"), rank + 1);
  EXPECT_EQ(savedNumber(t.g.saveFileText(), "BrandImageBarLv1"), 0);

  // The process ends here; the next run loads what was saved.
  GameHarness::Options sameDevice;
  sameDevice.dataDir = t.g.dataDir();
  GameHarness later(sameDevice);
  later.bootToPlay();
  EXPECT_EQ(Co().Diamonds, gems + 2);
  EXPECT_EQ(Co().MarketingRank[h], rank + 1);
  later.step(300);
  EXPECT_EQ(later.world().count<Diamond>(), 0);
  EXPECT_EQ(Co().Diamonds, gems + 2);
  EXPECT_EQ(counterShows(later), gems + 2);
}

}  // namespace
