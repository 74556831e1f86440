// Income of floors climbed to the cap and ascended again and again: the stars' factor grows
// by about 3 x 10^31 a climb and is carried with a tier, so payments, their texts and the
// save stay finite and keep growing; a save from before the tier still loads.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <regex>
#include <string>

#include "climber.h"
#include "harness/saved_entries.h"
#include "state/amount_text.h"

namespace fs = std::filesystem;

namespace {

constexpr int h = PanelGame::h;

bool anyTextReads(const GameHarness& g, const std::string& part) {
  for (const std::string& s : g.drawnTexts())
    if (s.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(AscendedIncome, TwelveClimbsOfOneFloorKeepPayingShowingAndSavingGrowingAmounts) {
  PanelGame p([](Controller& c) {
    TowerGame::openFloors(c, 2);
    climb::deepPockets(c);
  });
  Controller& c = p.c();
  p.open(0);
  double last = climb::magnitude(floorPayment(0));
  for (int i = 1; i <= 12; ++i) {
    climb::toTheCap(p, 0);
    climb::ascend(p, 0);
    const TieredAmount pay = floorPayment(0);
    ASSERT_TRUE(std::isfinite(c.FeeMultiplier[0]) && std::isfinite(pay.value)) << "ascension " << i;
    // Each climb multiplies the stars' factor by about 3.03 x 10^31, the ascension by 10 more.
    EXPECT_GT(climb::magnitude(pay), last + 31) << "ascension " << i;
    last = climb::magnitude(pay);
  }
  const TieredAmount pay = floorPayment(0);
  EXPECT_LT(c.FeeMultiplier[0], 1000);
  EXPECT_GT(c.FeeMultiplierMonada[0], 100);

  // It counts in the gold per minute: six guests a minute at the default rate.
  p.t.flow().refreshGoldPerMinute();
  EXPECT_NEAR(climb::magnitude({p.t.flow().GoldMin, p.t.flow().GoldMinMonada}),
              climb::magnitude(pay) + std::log10(6), 1e-9);

  // The panel shows the revenue, and nothing on screen reads "inf".
  EXPECT_TRUE(p.drew(tieredText(pay.value, pay.tier)));
  EXPECT_FALSE(anyTextReads(p.t.g, "inf"));
  EXPECT_FALSE(anyTextReads(p.t.g, "nan"));

  // Guests pay it: the cash reaches its tier.
  EXPECT_TRUE(p.t.stepUntil([&] { return c.MoneyMonada >= pay.tier; }, 3600));

  // The save holds the factor in normal form with its tier.
  c.Saving();
  const std::string save = p.t.g.saveFileText();
  EXPECT_EQ(savedNumber(save, "FeeMultiplier0"), c.FeeMultiplier[0]);
  EXPECT_EQ(savedNumber(save, "FeeMultiplierMonada0"), c.FeeMultiplierMonada[0]);
  EXPECT_EQ(save.find("inf"), std::string::npos);
}

// A device game whose save was written before the stars' factor had a tier, after enough
// climbs that the factor stood near the largest double.
class OldSave : public testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    dir = (fs::temp_directory_path() /
           ("old_save_test_" + std::to_string(getpid()) + "_" + std::to_string(n++)))
              .string();
    fs::create_directories(dir);
    open();
    Co().CompletedFirstTutorial = 1;
    Co().EarlyRanksTutorial = 0;
    Co().MarketingLock = 1;
    PanelGame::placeAtLevel(Co(), 0, 9, 9, 10, 10, 0, 1);  // the next level gives a star
    Co().MainUpgradePrice[h][0] = 1;
    Co().Money = 1000;
    Co().Saving();
    std::string save = game->saveFileText();
    save = std::regex_replace(save, std::regex("\nFeeMultiplier0=1\n"),
                              "\nFeeMultiplier0=1.7976931348623157e308\n");
    save = std::regex_replace(save, std::regex("\nFeeMultiplierMonada0=0\n"), "\n");
    const std::string path = game->saveFilePath();
    game.reset();
    std::ofstream(path, std::ios::trunc) << save;
    open();
  }
  void TearDown() override {
    game.reset();
    fs::remove_all(dir);
  }
  void open() {
    game.reset();
    GameHarness::Options o;
    o.dataDir = dir;
    game = std::make_unique<GameHarness>(o);
    game->bootToPlay();
    game->step(5);
  }
  std::string dir;
  std::unique_ptr<GameHarness> game;
};

TEST_F(OldSave, AFactorNearTheLargestDoubleLoadsAtTierZeroAndKeepsPaying) {
  Controller& c = Co();
  ASSERT_EQ(c.FeeMultiplier[0], std::numeric_limits<double>::max());
  EXPECT_EQ(c.FeeMultiplierMonada[0], 0);
  const TieredAmount pay = floorPayment(0);
  ASSERT_TRUE(std::isfinite(pay.value));
  EXPECT_NEAR(climb::magnitude(pay), std::log10(5.0) + std::log10(std::numeric_limits<double>::max()), 1e-9);
  playControll& flow = *game->world().first<playControll>();
  flow.refreshGoldPerMinute();
  EXPECT_NEAR(climb::magnitude({flow.GoldMin, flow.GoldMinMonada}), climb::magnitude(pay) + std::log10(6),
              1e-9);

  // A star multiplies it further: the excess goes into its tier.
  game->world().first<Vegas>()->y = 700 - (tower::totalHeight - tower::BotHeight + 160);
  game->step(2);
  const GoldDraw* gd = game->world().first<GoldDraw>();
  const upgradeButton* b = game->world().find<upgradeButton>(gd->UpgradeButtonID[0]);
  ASSERT_NE(b, nullptr);
  game->tap(b->x, b->y);
  game->step(60);
  ASSERT_NE(floorPanel(), nullptr);
  game->tap(soloUpgradeTems::placeX, soloUpgradeTems::placeY);
  ASSERT_EQ(c.FloorStars[h][0], 1);
  EXPECT_TRUE(std::isfinite(c.FeeMultiplier[0]));
  EXPECT_LT(c.FeeMultiplier[0], 1000);
  EXPECT_EQ(c.FeeMultiplierMonada[0], 101);
  // The level also raised the fee from 5 to 6.
  EXPECT_NEAR(climb::magnitude(floorPayment(0)), climb::magnitude(pay) + std::log10(6 / 5.0 * 2.0085), 1e-9);
  const std::string save = game->saveFileText();
  EXPECT_EQ(savedNumber(save, "FeeMultiplier0"), c.FeeMultiplier[0]);
  EXPECT_EQ(savedNumber(save, "FeeMultiplierMonada0"), 101);
}
