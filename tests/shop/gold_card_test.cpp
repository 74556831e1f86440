// The gold credit card: its offer and celebration, bought through the store, its gold
// pictures while it runs, and its end on time, also across time away.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "growth/renovation/prestige_button.h"
#include "journey/achievements/achievement_icon.h"
#include "journey/left_row/left_side_icons.h"
#include "presentation/sprite_table.h"
#include "presentation/x_button2.h"
#include "runtime/draw/sprite_bank.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/offers/i_just_bought_credit_card.h"
#include "shop/packs/purchase_thanks.h"
#include "shop/window/shop_buttons.h"
#include "state/state_test_support.h"
#include "tower/offline/idle_manager.h"
#include "tower/tower_game.h"

namespace {

constexpr double buyX = CreditCardPopUpButton::buttonX, buyY = CreditCardPopUpButton::buttonY;
constexpr double days = 24 * 3600;

// The main screen of a phone with the card offered, the tutorial done, the shop unlocked.
class GoldCardGame : public ::testing::Test {
 protected:
  GoldCardGame() : t(rt::osAndroid) {}
  void start(double cardOn = 0) {
    t.start([&](Controller& c) {
      c.CompletedFirstTutorial = 1;
      c.ShopUnlocked = 1;
      c.GoldCreditCardUnlocked = 1;
      c.GoldCreditCardOn = cardOn;
    });
    t.g.step(20);
  }
  rt::World& w() { return t.g.world(); }
  CreditCardPopUp* openOffer() {
    w().create<CreditCardPopUp>(360, 640, CreditCardPopUp::popupDepth);
    t.g.step(CreditCardPopUp::buttonsFrames + 3);
    return w().first<CreditCardPopUp>();
  }
  std::optional<double> savedNumber(const std::string& key) { return ::savedNumber(t.g.saveFileText(), key); }
  double minutesLeft() {
    const Controller& c = Co();
    return c.GoldCreditCardDays * 1440 + c.GoldCreditCardHours * 60 + c.GoldCreditCardMins;
  }
  // The player leaves for the given time and comes back: the report opens and hands out.
  void away(double seconds) {
    t.g.advanceClock(seconds);
    ASSERT_TRUE(t.stepUntil([&] { return w().first<IdleManager>() != nullptr; }, 400));
    t.g.step(40);
    w().first<IdleManager>()->closePanel();
    ASSERT_TRUE(t.stepUntil([&] { return w().first<IdleManager>() == nullptr; }, 200));
  }

  TowerGame t;
};

// The bottom-bar buttons as the card dresses them: gold while it runs, plain otherwise.
void expectGoldPictures(rt::World& w, bool gold) {
  EXPECT_EQ(w.count<boostersButton>(), 1);
  EXPECT_EQ(w.first<boostersButton>()->sprite_index, gold ? spr_shopIconGold : spr_shopIcon);
  EXPECT_EQ(w.first<AchievementIcon>()->sprite_index, gold ? spr_achievementsIconGold : spr_achievementsIcon);
  EXPECT_EQ(w.first<PrestigeButton>()->sprite_index, gold ? spr_prestigeIconGold : spr_prestigeIcon);
  w.forEach<GoldCreditCardMiniAd>([&](GoldCreditCardMiniAd& a) { EXPECT_EQ(a.captionFrame, gold ? 1 : 0); });
}

}  // namespace

// The buy button asks the store; a paid answer starts the card once, with its 500 gems and no
// thanks popup, saves it with the transaction, and the offer gives way to one celebration.
// The store answering the same purchase again grants nothing more.
TEST_F(GoldCardGame, BoughtThroughTheStoreOnceForEachPaidAnswer) {
  start();
  ASSERT_NE(openOffer(), nullptr);
  EXPECT_EQ(Co().GoldCreditCardOn, 0);
  const double gems = Co().Diamonds;
  t.g.tap(buyX, buyY);
  ASSERT_EQ(t.g.purchases().requests.size(), 1u);
  const rt::PurchaseReply r = t.g.answerPurchase(rt::PurchaseOutcome::purchased, "gold-1");
  EXPECT_EQ(Co().GoldCreditCardOn, 1);
  EXPECT_EQ(Co().Diamonds, gems + 500);
  EXPECT_EQ(savedNumber("GoldCreditCardOn"), 1);
  EXPECT_EQ(savedNumber("Diamonds"), gems + 500);
  EXPECT_EQ(w().count<CreditCardPopUp>(), 0);
  EXPECT_EQ(w().count<CreditCardPopUpButton>(), 0);
  EXPECT_EQ(w().count<CreditCardCinemaBack>(), 0);
  EXPECT_EQ(w().count<IJustBoughtCreditCard>(), 1);
  EXPECT_EQ(w().count<PurchaseThanks>(), 0);

  t.g.purchases().send(r);
  t.g.step();
  EXPECT_EQ(Co().Diamonds, gems + 500);
  EXPECT_EQ(w().count<IJustBoughtCreditCard>(), 1);
}

// A failed or cancelled answer grants nothing: the offer stays with its buy button.
TEST_F(GoldCardGame, AnAnswerThatIsNotPaidGrantsNothing) {
  for (rt::PurchaseOutcome outcome : {rt::PurchaseOutcome::failed, rt::PurchaseOutcome::cancelled}) {
    SCOPED_TRACE(int(outcome));
    start();
    ASSERT_NE(openOffer(), nullptr);
    const double gems = Co().Diamonds;
    t.g.tap(buyX, buyY);
    t.g.answerPurchase(outcome);
    t.g.step(2);
    EXPECT_EQ(Co().GoldCreditCardOn, 0);
    EXPECT_EQ(Co().Diamonds, gems);
    EXPECT_EQ(w().count<CreditCardPopUp>(), 1);
    EXPECT_EQ(w().count<CreditCardPopUpButton>(), 1);
    EXPECT_EQ(w().count<IJustBoughtCreditCard>(), 0);
    w().first<CreditCardPopUp>()->closePanel();
  }
}

// The offer holds the main screen; its buttons stand once each, none while the card runs
// but the close button; after a close none remain and the main screen waits 30 frames on.
TEST_F(GoldCardGame, TheOfferShowsItsButtonsOnceAndHandsTheMainScreenBack) {
  for (double cardOn : {0.0, 1.0}) {
    SCOPED_TRACE(cardOn);
    start(cardOn);
    ASSERT_NE(openOffer(), nullptr);
    EXPECT_FALSE(mainScreenWaits());
    EXPECT_EQ(w().count<X_Button2>(), 1);
    EXPECT_EQ(w().count<CreditCardPopUpButton>(), cardOn == 1 ? 0 : 1);
    EXPECT_EQ(w().count<CreditCardCinemaBack>(), 1);
    const size_t asked = t.g.purchases().requests.size();
    t.g.tap(buyX, buyY);  // while the card runs there is nothing to buy
    EXPECT_EQ(t.g.purchases().requests.size(), asked + (cardOn == 1 ? 0 : 1));
    t.g.tap(650, 170);
    EXPECT_EQ(w().count<CreditCardPopUp>() + w().count<X_Button2>() + w().count<CreditCardPopUpButton>() +
                  w().count<CreditCardCinemaBack>(),
              0);
    t.g.step(CreditCardPopUp::handBackFrames - 1);
    EXPECT_FALSE(mainScreenWaits());
    t.g.step(2);
    EXPECT_TRUE(mainScreenWaits());
  }
}

// The celebration takes no tap for 45 frames; then a tap anywhere closes it and the main
// screen takes taps again 30 frames later.
TEST_F(GoldCardGame, TheCelebrationClosesOnATapFromItsFortyFifthFrame) {
  start();
  openOffer();
  t.g.tap(buyX, buyY);
  t.g.answerPurchase(rt::PurchaseOutcome::purchased, "gold-2");
  ASSERT_EQ(w().count<IJustBoughtCreditCard>(), 1);
  t.g.step(30);
  bool veiled = false;
  for (const auto& r : t.g.canvas().rects) veiled |= r.x1 <= 0 && r.y1 <= 0 && r.x2 >= 720 && r.y2 >= 1280;
  EXPECT_TRUE(veiled) << "the screen under the celebration is darkened";
  t.g.tap(100, 1000);
  EXPECT_EQ(w().count<IJustBoughtCreditCard>(), 1);
  t.g.step(15);
  t.g.tap(100, 1000);
  EXPECT_EQ(w().count<IJustBoughtCreditCard>(), 0);
  EXPECT_FALSE(mainScreenWaits());
  t.g.step(CreditCardPopUp::handBackFrames + 1);
  EXPECT_TRUE(mainScreenWaits());
}

// The celebration's title stands clear above the card, however far the card's pulse swells.
TEST_F(GoldCardGame, TheCelebrationsTitleStandsClearOfTheCard) {
  start();
  openOffer();
  t.g.tap(buyX, buyY);
  t.g.answerPurchase(rt::PurchaseOutcome::purchased, "gold-2");
  ASSERT_EQ(w().count<IJustBoughtCreditCard>(), 1);
  const rt::SpriteInfo& title = rt::sprites().info(spr_justBoughtCardTitle);
  const rt::SpriteInfo& card = rt::sprites().info(spr_goldCreditCard);
  int shown = 0;
  for (int i = 0; i < 120; ++i) {
    t.g.step();
    double titleBottom = 0, cardTop = 0;
    for (const auto& s : t.g.canvas().sprites) {
      if (s.spr == spr_justBoughtCardTitle) titleBottom = s.y + (title.height - title.yorig) * s.ys;
      if (s.spr == spr_goldCreditCard) cardTop = s.y - card.yorig * s.ys;
    }
    if (cardTop == 0) continue;  // not shown yet
    ++shown;
    EXPECT_LE(titleBottom, cardTop - 10) << "frame " << i;
  }
  EXPECT_GT(shown, 0);
}

// The purchase dresses the bottom bar's buttons and the left-side advert in gold; a card that
// runs out while the player is away takes them back to their plain pictures.
TEST_F(GoldCardGame, GoldPicturesWhileItRunsAndPlainOnesOnceItEndedAway) {
  start();
  expectGoldPictures(w(), false);
  openOffer();
  t.g.tap(buyX, buyY);
  t.g.answerPurchase(rt::PurchaseOutcome::purchased, "gold-3");
  expectGoldPictures(w(), true);

  away(31 * days);
  EXPECT_EQ(Co().GoldCreditCardOn, 0);
  expectGoldPictures(w(), false);
}

// Time away ends the card when its thirty days are up, never sooner; the time is taken in
// whole minutes.
TEST_F(GoldCardGame, RunsOutOnTimeAlsoAcrossTimeAway) {
  start(1);
  ASSERT_EQ(minutesLeft(), 29 * 1440 + 23 * 60 + 59);
  away(10 * days + 90);
  EXPECT_EQ(Co().GoldCreditCardOn, 1);
  EXPECT_EQ(minutesLeft(), 19 * 1440 + 23 * 60 + 58);
  EXPECT_EQ(savedNumber("GoldCreditCardDays"), 19);

  away(19 * days + 23 * 3600 + 58 * 60);  // exactly the time left
  EXPECT_EQ(Co().GoldCreditCardOn, 0);
  EXPECT_EQ(minutesLeft(), 29 * 1440 + 23 * 60 + 59);  // ready for the next card
  EXPECT_EQ(savedNumber("GoldCreditCardOn"), 0);
}

// A device clock moved back while the game is closed gives the card no time back.
TEST_F(GoldCardGame, AClockMovedBackLeavesTheTimeLeftAsItWas) {
  start(1);
  t.g.step(60 * 60 * 3);  // three minutes of play
  const double left = minutesLeft();
  ASSERT_EQ(left, 29 * 1440 + 23 * 60 + 56);
  t.g.advanceClock(-2 * days);
  t.g.step(400);
  EXPECT_EQ(Co().GoldCreditCardOn, 1);
  EXPECT_EQ(minutesLeft(), left);
}

// The celebration stacks the card, its name under it and the bonus plate under that, none
// over another while the card pulses.
TEST_F(GoldCardGame, TheBoughtCardsNameLiesBetweenTheCardAndItsBonus) {
  start();
  openOffer();
  t.g.tap(buyX, buyY);
  t.g.answerPurchase(rt::PurchaseOutcome::purchased, "gold-2");
  ASSERT_EQ(w().count<IJustBoughtCreditCard>(), 1);
  const rt::SpriteInfo& card = rt::sprites().info(spr_goldCreditCard);
  const rt::SpriteInfo& name = rt::sprites().info(spr_boughtCardTitle);
  const rt::SpriteInfo& bonus = rt::sprites().info(spr_creditCardBonus);
  t.g.step(30);  // it shows
  for (int frame = 0; frame < 90; ++frame) {
    t.g.step();
    double cardBottom = -1, nameTop = -1, nameBottom = -1, bonusTop = -1;
    for (const auto& s : t.g.canvas().sprites) {
      if (s.spr == spr_goldCreditCard) cardBottom = s.y + (card.height - card.yorig) * s.ys;
      if (s.spr == spr_boughtCardTitle) {
        nameTop = s.y - name.yorig * s.ys;
        nameBottom = s.y + (name.height - name.yorig) * s.ys;
      }
      if (s.spr == spr_creditCardBonus) bonusTop = s.y - bonus.yorig * s.ys;
    }
    ASSERT_GE(nameTop, 0) << "frame " << frame;
    EXPECT_GE(nameTop, cardBottom) << "the name runs over the card, frame " << frame;
    EXPECT_LE(nameBottom, bonusTop) << "frame " << frame;
  }
}
