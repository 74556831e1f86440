#pragma once
// One card dealt by the chest's dealing screen. Two frames after it is dealt it decides its
// reward and grants it at once, saved with the count of cards granted (the chest's gold,
// fragments of a rolled booster kind, or fragments of an event tower skin); then it pops
// open with a sound, flashes and a shake, shows what it gave, and waits for a tap anywhere,
// which deals the next card, unless the tap falls on the gold card's bonus-card banner.
#include <string>

#include "inventory/chests/chest_card_kind.h"
#include "inventory/chests/rarity_grade.h"
#include "runtime/core/instance.h"
#include "runtime/draw/fonts.h"

class chestCard : public rt::Instance {
 public:
  static constexpr int allowFrames = 90;                     // a tap counts from then even while popping
  static constexpr double bandTop = 945, bandBottom = 1065;  // the bonus-card banner

  enum Timer {
    revealChestCard = 0,
    allowNextCard = 1,
    stampCardBack = 2,
    popChestCard = 3,
    spawnCardBubble = 4
  };
  static constexpr rt::TimerSlots timers = rt::Instance::timers.with(
      {revealChestCard, allowNextCard, stampCardBack, popChestCard, spawnCardBubble});
  enum PopPhase { shrink = 1, grow = 2, shrinkAgain = 3, growAgain = 4, settle = 5, open = 6 };

  void onCreate() override;
  void onTimer(int slot) override;
  void onGlobalTap() override;  // tapChestCard
  void onDraw(rt::Draw& d) override;

  int idd = 0;  // place in the deal: 1 is the gold card
  ChestCardKind Kind = ChestCardKind::GoldCard;
  RarityGrade Rarity = RarityGrade::Common;
  double CardSize = 2;
  int CardOpenPhase = shrink;
  int CardFullyOpened = 0;  // the reward is drawn once 1
  int CanOpenNextCard = 0;  // a tap is taken only once 1
  std::string rewardText = "5";
  std::string Text1, Text2;
  int FragmentID = 0;   // the booster kind of a fragment card
  int HotelSkinID = 0;  // the event skin 1..8 of a skin card (tower skin e + 6)
  double CurFragments = 0, MaxFragments = 0;
  int actualBoosterAmount = 0, actualHotelSkinsAmount = 0;
  int TotalBubbles = 10;

  // Its looks, as its reward is decided.
  int TitleImage = 0;  // of spr_chestCardTitles
  rt::Font DescFont;
  int RewardSpr = rt::noSprite, RewardImage = 0;
  double SkinBadgeLift = 0;  // the small tower picture beside the bar
  RarityLooks Looks{};

  void setCardTexts();
  void pickEventSkin();
  void rollCardAmounts();
  void grantCardReward();
  void rollBoosterFragment();
  void scr_getCardRarity();

 private:
  void reveal();
  void stepPop();
  void openCard();
  void spawnBubble();
  void drawGoldCard(rt::Draw& d) const;
  void drawFragmentCard(rt::Draw& d) const;
  void drawSkinCard(rt::Draw& d) const;
  void drawFragmentBar(rt::Draw& d, double have, double set, bool full) const;
};
