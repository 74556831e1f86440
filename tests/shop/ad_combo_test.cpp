// The combo bonus: every third counted video brings the popup with its free Treasure chest,
// at the moments the count is tested; the count is kept in the save.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "inventory/chests/solo_chest_opening.h"
#include "presentation/x_button2.h"
#include "shop/advert_game.h"
#include "shop/adverts/congratulations_tem.h"
#include "state/amount_text.h"
#include "state/state_test_support.h"

namespace {

// Three videos of the multiplier panel in a row: the third opens the popup at once over
// the panel, which stays Busy through the free chest; the chest is no advert's, and the
// panel's own exit then finds nothing to give.
TEST(AdComboBonus, TheThirdCountedVideoOpensThePopupWithAFreeTreasureChest) {
  AdvertGame a;
  a.start();
  Controller& c = Co();
  ASSERT_TRUE(a.openMultiplierPanel());
  a.g().step(60);
  for (int video = 1; video <= 2; ++video) {
    a.watchVideoOn(*a.first<watchAdButton>());
    EXPECT_EQ(c.AdCombo, video);
    a.g().step(2);
    EXPECT_TRUE(a.g().drewText(realText(video) + "/3"));
  }
  EXPECT_EQ(a.g().world().count<congratulationsTem>(), 0);
  a.watchVideoOn(*a.first<watchAdButton>());
  ASSERT_EQ(a.g().world().count<congratulationsTem>(), 1);
  EXPECT_EQ(c.AdCombo, 0);
  EXPECT_EQ(fileEntries(a.g().saveFileText())["AdCombo"], "0");
  EXPECT_EQ(c.DiamondEarnFromAds, 30);
  threeTimesTem& panel = *a.first<threeTimesTem>();
  EXPECT_EQ(panel.State, Focus::Busy);

  // The popup pops in, then shows its one button; no close, so the chest is always taken.
  const congratulationsTem& popup = *a.first<congratulationsTem>();
  ASSERT_TRUE(a.t.stepUntil([&] { return a.first<bonusAdButton>() != nullptr; }, 30));
  EXPECT_EQ(popup.TemSize, 1);
  EXPECT_EQ(popup.TemAnimationPhase, congratulationsTem::shown);
  a.g().step();
  EXPECT_TRUE(a.g().drewText("You watched 3 videos!")) << "why the bonus came";
  EXPECT_TRUE(a.g().drewText("FREE TREASURE CHEST")) << "what it gives";
  EXPECT_EQ(a.g().world().count<X_Button2>(), 1) << "only the panel's own close";
  a.g().tap(bonusAdButton::placeX, bonusAdButton::placeY);
  EXPECT_EQ(a.g().world().count<bonusAdButton>(), 0);
  a.g().tap(bonusAdButton::placeX, bonusAdButton::placeY);  // a second tap finds no button
  a.g().step(2);
  EXPECT_EQ(a.g().world().count<congratulationsTem>(), 0);
  ASSERT_EQ(a.g().world().count<SoloChestOpening>(), 1) << "exactly one chest";
  const SoloChestOpening& chest = *a.first<SoloChestOpening>();
  EXPECT_EQ(chest.ChestType, ChestKind::Treasure);
  EXPECT_EQ(chest.SendFromAd, 0);
  EXPECT_EQ(c.DiamondEarnFromAds, 30);
  EXPECT_EQ(panel.State, Focus::Busy);

  a.dealChest();
  EXPECT_EQ(panel.State, Focus::Wait) << "the chest's end gives the panel back";
  EXPECT_EQ(c.AdCombo, 0);
  panel.closePanel();
  ASSERT_TRUE(a.t.stepUntil([&] { return a.first<threeTimesTem>() == nullptr; }, 200));
  EXPECT_EQ(a.g().world().count<congratulationsTem>(), 0);
}

// The count is in the save: two videos in one run and the third in the next bring the
// popup; a second reply for the same video counts nothing.
TEST(AdComboBonus, TheCountSurvivesARestart) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("ad_combo_restart_" + std::to_string(getpid()))).string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  GameHarness::Options o;
  o.osKind = rt::osAndroid;
  o.dataDir = dir;
  {
    AdvertGame a(o);
    a.start();
    ASSERT_TRUE(a.openMultiplierPanel());
    a.g().step(60);
    a.watchVideoOn(*a.first<watchAdButton>());
    a.g().finishAdvert();
    EXPECT_EQ(Co().AdCombo, 1) << "one video, one count";
    a.watchVideoOn(*a.first<watchAdButton>());
    EXPECT_EQ(fileEntries(a.g().saveFileText())["AdCombo"], "2");
  }
  {
    AdvertGame b(o);
    EXPECT_EQ(Co().AdCombo, 2);
    b.g().step(AdvertGame::iconSlideFrames);
    ASSERT_TRUE(b.openMultiplierPanel());
    b.g().step(60);
    b.watchVideoOn(*b.first<watchAdButton>());
    EXPECT_EQ(b.g().world().count<congratulationsTem>(), 1);
    EXPECT_EQ(Co().AdCombo, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace
