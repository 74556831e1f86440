// The shield shop: shields bought with gems from the shield icon, saved at once, started
// and ended by the web clock's answers, each kind with its own cooldown.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "attack/shields/artifact_icon.h"
#include "attack/shields/artifacts_tem.h"
#include "attack/shields/shield_buy_button.h"
#include "attack/web_attack_game.h"
#include "presentation/sprite_table.h"
#include "presentation/toasts.h"
#include "shop/instant_shop/instant_shop_tem.h"
#include "state/controller.h"
#include "tower/hud/gold_draw.h"

namespace {

// Shields unlocked, the main screen free, and a first answer of the web clock given.
struct ShieldShopGame {
  // The member w is built before this body runs, so the controller is there to set. The flags go
  // in before the play screen restarts, and the answer comes after it.
  explicit ShieldShopGame(const char* firstAnswer) {
    Controller& c = Co();
    c.CanShowArtifactIcon = 1;
    c.ShieldUIIsOn = 1;
    c.CompletedFirstTutorial = 1;
    w.restartPlay();
    w.answer(firstAnswer);
  }
  ArtifactsTem* shop() { return w.g.world().first<ArtifactsTem>(); }
  // Gives null until a visible row of this kind exists, so it also serves as the test for whether
  // the shop has opened.
  ShieldBuyButton* row(int kind) {
    ShieldBuyButton* found = nullptr;
    w.g.world().forEach<ShieldBuyButton>([&](ShieldBuyButton& b) {
      if (b.idd == kind && b.visible) found = &b;
    });
    return found;
  }
  // An ASSERT that fails here leaves only this helper; the calling test goes on.
  void openShop() {
    ASSERT_TRUE(w.g.stepUntil([&] { return w.g.world().first<artifactIcon>()->visible; }, 10));
    const artifactIcon& icon = *w.g.world().first<artifactIcon>();
    EXPECT_EQ(icon.y, artifactIcon::placeY + Co().TheNotchY);
    w.g.tap(icon.x, icon.y);
    // Waiting for the row of the highest kind, not the first, keeps a test from tapping before
    // that row is visible.
    ASSERT_TRUE(w.g.stepUntil([&] { return row(shieldKinds) != nullptr; }, 200));
  }
  // Needs the shop open with this row visible, since the result of row() is used without a null
  // check.
  void tapRow(int kind) { w.g.tap(row(kind)->x, row(kind)->y); }

  WebClockGame w;
};

// Follows one shield from purchase to a second purchase. Each answer sets the web time by hand, so
// the steps must stay in date order: bought on 30 March, over on 31 March, for sale again by 2
// April.
TEST(ShieldShop, ABoughtShieldRunsItsDaysAndItsCooldownEndsOnWebTime) {
  ShieldShopGame s("2024-03-30 14:20:00");
  Controller& c = Co();
  s.openShop();
  EXPECT_TRUE(s.w.g.drewText("100"));
  // Counted before the tap, so that asked + 1 below proves the purchase sent exactly one request
  // of its own.
  const size_t asked = s.w.requests().size();
  s.tapRow(1);

  // Paid and marked at once, in the file too, and the web clock asked at once.
  EXPECT_EQ(c.Diamonds, 400);
  EXPECT_EQ(saved(s.w.g, "Diamonds"), 400);
  EXPECT_EQ(saved(s.w.g, "ShieldDaysAddition"), 1);
  EXPECT_EQ(saved(s.w.g, "ShieldBuyIsOnCooldown1"), 1);
  EXPECT_EQ(s.row(1)->sprite_index, spr_shieldBuyButton_Cooldown);
  s.w.g.step(2);
  EXPECT_EQ(s.w.requests().size(), asked + 1);

  // Until this answer the bought day is only pending. The end is counted from the answer's time,
  // not from the tap: 14:20:05 plus one day is 31 March 14:20:05. A minute later 23 hours and 59
  // minutes are left.
  s.w.answerAfter(5, "2024-03-30 14:20:05");
  EXPECT_EQ(c.ActiveShield, 1);
  EXPECT_EQ(c.ShieldEndingDate, at(2024, 3, 31, 14, 20, 5));
  s.w.answerAfter(60, "2024-03-30 14:21:05");
  EXPECT_EQ(s.w.g.world().first<GoldDraw>()->ShieldTimerTxt, "23h 59m ");
  EXPECT_EQ(s.row(1)->sprite_index, spr_shieldBuyButton_Cooldown);

  // A row on cooldown takes no taps.
  s.tapRow(1);
  EXPECT_EQ(c.Diamonds, 400);

  // The device clock alone ends nothing.
  s.w.g.advanceClockInPlay(3 * 86400);
  s.w.g.step(30);
  EXPECT_EQ(c.ActiveShield, 1);

  // One second past the end is enough to drop the shield, while the cooldown of the same purchase
  // goes on. The two must not share an end date.
  s.w.answer("2024-03-31 14:20:06");
  EXPECT_EQ(c.ActiveShield, 0);
  EXPECT_EQ(c.ShieldBuyIsOnCooldown[1], 1);
  s.w.answerAfter(2 * 86400, "2024-04-02 14:20:06");
  EXPECT_EQ(c.ShieldBuyIsOnCooldown[1], 0);
  EXPECT_EQ(s.row(1)->sprite_index, spr_shieldBuyButton);
  s.tapRow(1);
  EXPECT_EQ(c.Diamonds, 300);
  // The new day is pending again, as after the first purchase, and waits for the next answer to
  // start.
  EXPECT_EQ(c.ShieldDaysAddition, 1);
}

// 250 gems don't cover kind 2. The refused tap must leave gems, pending days and cooldown
// untouched, because the player may close the gem shop without buying.
TEST(ShieldShop, TooFewGemsOpenTheGemShopAndTheShopGetsItsFocusBack) {
  ShieldShopGame s("2024-03-30 14:20:00");
  Controller& c = Co();
  c.Diamonds = 250;
  s.openShop();
  s.tapRow(2);
  auto* gems = s.w.g.world().first<InstantShopTem>();
  ASSERT_NE(gems, nullptr);
  EXPECT_EQ(gems->placeID, InstantShopPlace::shieldBuy);
  EXPECT_EQ(s.shop()->State, Focus::Busy);
  EXPECT_EQ(c.Diamonds, 250);
  EXPECT_EQ(c.ShieldDaysAddition, 0);
  EXPECT_EQ(c.ShieldBuyIsOnCooldown[2], 0);

  s.w.g.step(5);
  gems->closePanel();
  // The focus comes back only after the hand-back frames, so the check waits one frame beyond
  // them. The main screen still isn't free, as the shield shop remains open.
  s.w.g.step(InstantShopTem::handBackFrames + 1);
  EXPECT_EQ(s.shop()->State, Focus::Wait);
  EXPECT_FALSE(mainScreenWaits());
}

TEST(ShieldShop, OfflineATapShowsTheConnectionToastAndBuysNothing) {
  ShieldShopGame s("2024-03-30 14:20:00");
  s.openShop();
  // The connection is cut only after the shop is open, so the tap itself has to notice it.
  // CanChangeShieldEndDate staying 0 shows that no purchase is left waiting for an answer.
  s.w.g.device().online = false;
  s.tapRow(3);
  s.w.g.step();
  EXPECT_EQ(s.w.g.world().count<ConnectionErrorUI>(), 1);
  EXPECT_EQ(Co().Diamonds, 500);
  EXPECT_EQ(Co().CanChangeShieldEndDate, 0);
}

// Damaged shield dates in the file: the game runs on, nothing lasts forever, and the rest
// of the file is kept.
TEST(ShieldShop, DamagedShieldDatesLoadSafely) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> entries;
    std::function<void(const Controller&)> check;
  };
  // The bad values fail in different ways: "soon" has no digits, 1e999 is larger than a double can
  // hold, and 1e300 is a valid double but absurd as a count of days. Month 13 parses well and is
  // still no month.
  const std::vector<Case> cases = {
      {"an end that is no number ends the shield",
       {{"ActiveShield", "1"}, {"ShieldEndingDate", "soon"}},
       [](const Controller& c) { EXPECT_EQ(c.ActiveShield, 0); }},
      {"a cooldown end that is no number ends the cooldown",
       {{"ShieldBuyIsOnCooldown2", "1"}, {"ShieldBuyCooldownEndDate2", "1e999"}},
       [](const Controller& c) { EXPECT_EQ(c.ShieldBuyIsOnCooldown[2], 0); }},
      {"endless pending days on an impossible end start a bounded shield from the web time",
       {{"ActiveShield", "1"},
        {"CanChangeShieldEndDate", "1"},
        {"ShieldDaysAddition", "1e300"},
        {"Shield_month", "13"}},
       [](const Controller& c) {
         EXPECT_EQ(c.ActiveShield, 1);
         // A huge day count could push the end date to infinity or centuries ahead, so both are
         // ruled out. The pending days must also be used up, or a later answer would add them
         // again.
         EXPECT_TRUE(std::isfinite(c.ShieldEndingDate));
         EXPECT_LE(c.Shield_year, 2035);
         EXPECT_EQ(c.ShieldDaysAddition, 0);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The first run writes a complete save file, and the flush puts it on disk before it is read.
    // Each case then damages only its own fields, so the rest stays as the game wrote it.
    GameHarness first;
    first.bootToPlay();
    first.step(5);
    first.platform().ini->flush();
    std::string text = first.saveFileText();
    for (const auto& [field, value] : k.entries) {
      // The leading newline ties the match to the start of a line, so a longer key ending in the
      // same word isn't hit. With "\nActiveShield=0\n" found at 100, the next newline is at 115,
      // and 115 - 100 - 1 = 14 characters are replaced from 101 on, keeping both newlines.
      const size_t line = text.find("\n" + field + "=");
      ASSERT_NE(line, std::string::npos) << field;
      text.replace(line + 1, text.find('\n', line + 1) - line - 1, field + "=" + value);
    }
    writeRawFile(first.saveFilePath(), text);

    GameHarness again(GameHarness::Options{rt::osAndroid, true, first.dataDir()});
    // Address and key are set before the boot, since the answer is given right after it.
    again.platform().settings.timeServiceAddress = address;
    again.platform().settings.timeServiceKey = key;
    again.bootToPlay();
    again.answerWeb(0, reply("2024-03-30 14:20:00"));
    again.step(30);
    k.check(Co());
    // Gems are compared in memory and in the file: a damaged shield entry must not make the load
    // fall back or overwrite other values.
    EXPECT_EQ(Co().Diamonds, 500);
    EXPECT_EQ(saved(again, "Diamonds"), 500);
  }
}

}  // namespace
