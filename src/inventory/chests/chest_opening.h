#pragma once
// The screen on which an opened chest deals its cards, one at a time: each card grants its
// reward, pops open and waits for a tap, which removes it and deals the next. While the
// gold credit card is offered and not owned, a banner below the card advertises its two
// bonus cards. After the last card the focus goes back to the panel the chest was opened
// over or, on the main screen, on to the combo bonus, the compound result or play.
#include <string>

#include "inventory/chests/chest_backdrop.h"
#include "inventory/chests/chest_kind.h"
#include "presentation/focus_panel.h"
#include "presentation/shown_later.h"
#include "runtime/draw/view.h"
#include "state/tiered_amount.h"

// The chest as the loading screen hands it over.
struct ChestInHand {
  ChestKind kind = ChestKind::Treasure;
  int fromAd = 0;
  TieredAmount gold;
};

class ChestOpening : public ChestBackdrop {
 public:
  static constexpr double cardX = rt::screenMidX, cardY = 375, cardDepth = -46;
  static constexpr int offerBackFrames = 25;  // the gold card offer closed: the screen takes taps again

  enum Timer {
    startCardDealing = 0,
    dealNextChestCard = 1,    // re-armed for the next frame by the tapped card
    cardOfferBannerLoop = 3,  // the gold card's grant stops it and starts the next one
    cardActiveBannerLoop = 4,
    resumeChestOpening = 7,  // armed by the gold card offer when it closes
  };
  static constexpr rt::TimerSlots timers = ChestBackdrop::timers.with(
      {startCardDealing, dealNextChestCard, cardOfferBannerLoop, cardActiveBannerLoop, resumeChestOpening});
  void dealNextChestCardNext() { arm(dealNextChestCard, 1); }
  void resumeChestOpeningIn(int frames) { arm(resumeChestOpening, frames); }
  // The gold card bought: the offer banner gives way to the active one.
  void showCardActiveBanner() {
    disarm(cardOfferBannerLoop);
    arm(cardActiveBannerLoop, 2);
  }

  explicit ChestOpening(const ChestInHand& chest = {});
  void onCreate() override;
  void onTimer(int slot) override;
  void onDraw(rt::Draw& d) override;
  void onDestroy() override;  // takes its front with it

  Focus State = Focus::Wait;  // Busy while the gold card offer opened from a card is up
  ChestKind ChestType;
  int SendFromAd;  // 1 counts the chest toward the advert combo
  double myPrice, myPriceMonada;
  std::string rewardText;  // the gold, drawn on the gold card
  int TotalCards = 4;      // still to deal
  int CardsGiven = 0;      // the place of the card dealt last
  int AdditionalCards = 0;
  int GoldCreditCardBonusCardsAd = 0;  // the card's offer is advertised on this chest

  void scr_giveCards();
  void chestReturnRouting();

 private:
  void fixTheDeal();
  void dealNextCard();
  void clearChestCards();
  rt::InstanceId front_ = rt::noInstance;
};

// The overlay over the dealing screen, under its card: the small gold card beside the
// bonus-card banner while the card is offered and not owned.
class ChestOpeningFront : public ShownLater {
 public:
  static constexpr double frontDepth = -44;
  void onDraw(rt::Draw& d) override;
};
