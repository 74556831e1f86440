#pragma once
// Fields of the piggy bank, advert rewards, packs and chests, the free treasure chest, the
// gold credit card and one-time offers, advert offers, the super sale and the fun sales.
#include <string>

#include "state/field_table.h"

constexpr int funSaleSlots = 9;

struct ShopFields {
  // scr_createPiggyBank
  double PiggyBankDiamonds = 0, PiggyBankCapacity = 0, PiggyBankClicks = 0;
  double PiggyBankUnlocked = 0, PiggyBankPopUp = 0, PiggyBankLv = 0;

  // scr_createAds
  double CurrentAdMultiplier = 0;
  double CurrentAdMultiplierHours = 0, CurrentAdMultiplierMins = 0, CurrentAdMultiplierSecs = 0;
  double GoldChestBonusGold = 0, GoldChestLv = 0, GoldChestAdsWatched = 0;
  double BuildTimerAdsLv = 0, BuildTimerAdsBonusHours = 0, BuildTimerAdsBonusMin = 0;

  // scr_createIAPs
  double BoostTickets = 0, SuperBoostTickets = 0, LegendaryBoostTickets = 0;
  double InfernoOfferOn = 0, IdleCashMultiplier = 0, ExtraHoursOffline = 0;
  std::string NextPurchaseTag;
  double StarterPackOn = 0;
  double StartPackDays = 0, StartPackHours = 0, StartPackMins = 0, StartPackSecs = 0;
  double GiftChestsOwned = 0, GoldChestsOwned = 0, SilverChestsOwned = 0;
  double ActualGoldChestOwned = 0, DiamondChestsOwned = 0;
  // The chest being opened, from the moment it is taken until its last card has granted:
  // its kind (0 none), whether an advert gave it, its gold once priced, the cards it deals
  // once the dealing screen has fixed them (0 before) and the cards granted so far.
  double PendingChest = 0, PendingChestFromAd = 0;
  double PendingChestPriced = 0, PendingChestGold = 0, PendingChestGoldMonada = 0;
  double PendingChestCards = 0, PendingChestCardsGiven = 0;
  Upto<4> BonusRewardReceived{};

  // scr_createFreeStuff
  double FreeTreasureChestTimeSet = 0, FreeTreasureChestNextDate = 0;
  double FreeTChestCountdownIsLive = 0, CanReceiveTreasureChest = 0;

  // scr_createNewIaps
  double TotalEURSpend = 0;
  double GoldCreditCardUnlocked = 0, GoldCreditCardOn = 0;
  double GoldCreditCardDays = 0, GoldCreditCardHours = 0, GoldCreditCardMins = 0;
  double CreditCardElectricRegen = 0;
  double FireGemOfferOn1 = 0;
  // The store's transaction ids already granted, newest last: an answer repeated, or handed
  // over again at a start, grants nothing twice.
  std::string GrantedPurchases;

  // scr_newAds
  double GoldChestAdTutorial = 0, GoldChestCompoundMulti = 0, x3AdTutorial = 0;
  double CanShow3xAdOffers = 0, Total3xAdsWatched = 0;
  double EpicAdvancedCard_Progress = 0, LegenadryAdvancedCard_Progress = 0;

  // scr_superSale
  double SuperSaleSet = 0, SuperSaleUnlocked = 0, SuperSaleOn = 0;
  double SuperSaleSecs = 0, SuperSaleMins = 0;
  TextUpto<3> SuperSaleItemID;
  Upto<3> SuperSaleItemPrice{};
  double TotalPackPrice = 0, TotalDiscount = 0;

  // scr_funSales
  double FunSalesUnLocked = 0, TotalFunSales = 0;
  Upto<funSaleSlots> FunSaleSet{};
  TextUpto<funSaleSlots> FunSaleItemID;
  Upto<funSaleSlots> FunSaleFinalPrice{}, FunSaleDiscount{}, ItemBought{};
  double FunSalesHours = 0, FunSalesMins = 0, FunSalesSecs = 0;

  void describe(FieldTable& t);
};
