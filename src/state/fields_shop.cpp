// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "state/fields_shop.h"

#include <limits>

namespace {
// The piggy bank holds at most 1000 gems, and nothing raises that; its levels are 1 to 5.
constexpr double piggyBankCapacity = 1000, piggyBankLevels = 5;
// Five chest kinds; a chest deals at most six cards (four, and two with the gold credit card).
constexpr double chestKinds = 5, mostChestCards = 6;
// Used where only the lower limit matters: a pending gold amount of any size is kept, while a
// negative one becomes 0.
constexpr double noTop = std::numeric_limits<double>::infinity();
}  // namespace

// Clocks are stored as separate parts, each held to its own range. In the countdowns of several
// days or hours the start value is also the top of the range, so a damaged file cannot give more
// time than a fresh one.
void ShopFields::describe(FieldTable& t) {
  using enum Family;
  using R = Routine;

  t.routine(R::scr_createPiggyBank);
  // The capacity's two limits are equal, so any stored number loads as 1000. The gems are limited
  // by the same constant, which keeps them within the capacity after a load: a stored 1500 becomes
  // 1000. A loaded level 0 becomes 1.
  t.add(piggy, scalars(), {
      num("PiggyBankDiamonds", PiggyBankDiamonds, 0).within(0, piggyBankCapacity),
      num("PiggyBankCapacity", PiggyBankCapacity, piggyBankCapacity).within(piggyBankCapacity, piggyBankCapacity),
      num("PiggyBankUnlocked", PiggyBankUnlocked, 0),
      num("PiggyBankPopUp", PiggyBankPopUp, 0),
      num("PiggyBankClicks", PiggyBankClicks, 100),
      num("PiggyBankLv", PiggyBankLv, 1).within(1, piggyBankLevels),
  });

  t.routine(R::scr_createAds);
  // The multiplier's range starts at 1, so a damaged 0 loads as 1, which leaves a multiplied
  // amount unchanged; anything above 25 becomes 25. Its hours have no close limit, while the
  // minutes and seconds stop at 59.
  t.add(ads, scalars(), {
      num("CurrentAdMultiplier", CurrentAdMultiplier, 1).within(1, 25),
      num("CurrentAdMultiplierHours", CurrentAdMultiplierHours, 0).within(0, farCeiling),
      num("CurrentAdMultiplierMins", CurrentAdMultiplierMins, 0).within(0, 59),
      num("CurrentAdMultiplierSecs", CurrentAdMultiplierSecs, 0).within(0, 59),
      num("GoldChestBonusGold", GoldChestBonusGold, 0),
      num("GoldChestLv", GoldChestLv, 1),
      num("GoldChestAdsWatched", GoldChestAdsWatched, 0),
      num("BuildTimerAdsLv", BuildTimerAdsLv, 1),
      num("BuildTimerAdsBonusHours", BuildTimerAdsBonusHours, 0),
      num("BuildTimerAdsBonusMin", BuildTimerAdsBonusMin, 0),
  });

  t.routine(R::scr_createIAPs);
  // The start pack's clock begins at 1 day, 23:59:59, one second short of two days, or 172799
  // seconds. It is filled in while StarterPackOn is still 0, so time on the clock does not mean
  // the offer is running. The pending-chest fields are saved like the rest, so a chest's kind,
  // gold and card counts can outlast a restart; PendingChest starts at 0, outside the kinds 1 to
  // 5.
  t.add(iaps, scalars(), {
      num("BoostTickets", BoostTickets, 0),
      num("SuperBoostTickets", SuperBoostTickets, 0),
      num("LegendaryBoostTickets", LegendaryBoostTickets, 0),
      num("InfernoOfferOn", InfernoOfferOn, 1),
      num("IdleCashMultiplier", IdleCashMultiplier, 1),
      num("ExtraHoursOffline", ExtraHoursOffline, 0).within(0, 0),  // nothing raises it
      text("NextPurchaseTag", NextPurchaseTag, "x50"),
      num("StarterPackOn", StarterPackOn, 0),
      num("StartPackDays", StartPackDays, 1).within(0, 1),
      num("StartPackHours", StartPackHours, 23).within(0, 23),
      num("StartPackMins", StartPackMins, 59).within(0, 59),
      num("StartPackSecs", StartPackSecs, 59).within(0, 59),
      num("GiftChestsOwned", GiftChestsOwned, 0).within(0, farCeiling),
      num("GoldChestsOwned", GoldChestsOwned, 0).within(0, farCeiling),
      num("SilverChestsOwned", SilverChestsOwned, 0).within(0, farCeiling),
      num("ActualGoldChestOwned", ActualGoldChestOwned, 0).within(0, farCeiling),
      num("DiamondChestsOwned", DiamondChestsOwned, 0).within(0, farCeiling),
      num("PendingChest", PendingChest, 0).within(0, chestKinds),
      num("PendingChestFromAd", PendingChestFromAd, 0).within(0, 1),
      num("PendingChestPriced", PendingChestPriced, 0).within(0, 1),
      num("PendingChestGold", PendingChestGold, 0).within(0, noTop),
      num("PendingChestGoldMonada", PendingChestGoldMonada, 0),
      num("PendingChestCards", PendingChestCards, 0).within(0, mostChestCards),
      num("PendingChestCardsGiven", PendingChestCardsGiven, 0).within(0, mostChestCards),
  });
  t.add(iaps, each(1, 4), {num("BonusRewardReceived", BonusRewardReceived, 0)});

  t.routine(R::scr_createFreeStuff);
  // A new game starts with the countdown off and CanReceiveTreasureChest at 1, so these start
  // values put no wait before the first chest.
  t.add(freeStuff, scalars(), {
      num("FreeTreasureChestTimeSet", FreeTreasureChestTimeSet, 0),
      num("FreeTreasureChestNextDate", FreeTreasureChestNextDate, 0),
      num("FreeTChestCountdownIsLive", FreeTChestCountdownIsLive, 0),
      num("CanReceiveTreasureChest", CanReceiveTreasureChest, 1),
  });

  t.routine(R::scr_createNewIaps);
  // The card's clock starts at 29 days, 23:59:59, one second short of 30 days, or 2591999 seconds.
  // As with the start pack, it is full while GoldCreditCardOn is 0, so the flag and not the time
  // tells whether the card runs.
  t.add(newIaps, scalars(), {
      num("TotalEURSpend", TotalEURSpend, 0),
      num("GoldCreditCardUnlocked", GoldCreditCardUnlocked, 0),
      num("GoldCreditCardOn", GoldCreditCardOn, 0),
      num("GoldCreditCardDays", GoldCreditCardDays, 29).within(0, 29),
      num("GoldCreditCardHours", GoldCreditCardHours, 23).within(0, 23),
      num("GoldCreditCardMins", GoldCreditCardMins, 59).within(0, 59),
      num("FireGemOfferOn1", FireGemOfferOn1, 1),
      text("GrantedPurchases", GrantedPurchases, ""),
  });
  // Kept out of the save, so a value changed during play does not come back from the file.
  t.add(notSaved, scalars(), {num("CreditCardElectricRegen", CreditCardElectricRegen, 1)});

  t.routine(R::scr_newAds);
  // The two tutorial flags start at 1, but CanShow3xAdOffers and the counters start at 0.
  // GoldChestCompoundMulti starts at 1, the neutral value for a factor; 0 would wipe out whatever
  // it multiplies.
  t.add(newAds, scalars(), {
      num("GoldChestAdTutorial", GoldChestAdTutorial, 1),
      num("GoldChestCompoundMulti", GoldChestCompoundMulti, 1),
      num("x3AdTutorial", x3AdTutorial, 1),
      num("CanShow3xAdOffers", CanShow3xAdOffers, 0),
      num("Total3xAdsWatched", Total3xAdsWatched, 0),
      num("EpicAdvancedCard_Progress", EpicAdvancedCard_Progress, 0),
      num("LegenadryAdvancedCard_Progress", LegenadryAdvancedCard_Progress, 0),
  });

  t.routine(R::scr_superSale);
  // The clock starts at exactly 30 minutes, with its seconds at 0, where the fun sales' clock
  // below starts one second short of a full hour.
  t.add(superSale, scalars(), {
      num("SuperSaleSet", SuperSaleSet, 0),
      num("SuperSaleUnlocked", SuperSaleUnlocked, 0),
      num("SuperSaleOn", SuperSaleOn, 0),
      num("SuperSaleSecs", SuperSaleSecs, 0),
      num("SuperSaleMins", SuperSaleMins, 30),
  });
  // Each of the three slots has an item and a price under the same index, so both must be set
  // together.
  t.add(superSale, each(1, 3), {
      text("SuperSaleItemID", SuperSaleItemID, ""),
      num("SuperSaleItemPrice", SuperSaleItemPrice, 0),
  });
  // These totals are saved as numbers of their own and are not worked out from the slot prices by
  // this table, so code that changes a slot has to keep them in step.
  t.add(superSale, scalars(), {
      num("TotalPackPrice", TotalPackPrice, 0),
      num("TotalDiscount", TotalDiscount, 0),
  });

  t.routine(R::scr_funSales);
  t.add(funSales, scalars(), {num("FunSalesUnLocked", FunSalesUnLocked, 0)});
  // The count and the slot range below both come from funSaleSlots, so adding a slot needs a
  // change in one place only.
  t.add(notSaved, scalars(), {num("TotalFunSales", TotalFunSales, funSaleSlots)});
  // Price and discount start at 1 and not at 0, so a nonzero price alone does not show that a slot
  // was filled; FunSaleSet starts at 0.
  t.add(funSales, each(1, funSaleSlots), {
      num("FunSaleSet", FunSaleSet, 0),
      text("FunSaleItemID", FunSaleItemID, ""),
      num("FunSaleFinalPrice", FunSaleFinalPrice, 1),
      num("FunSaleDiscount", FunSaleDiscount, 1),
      num("ItemBought", ItemBought, 0),
  });
  // One clock serves all the slots. It starts at 1:59:59, which is 7199 seconds, and a loaded time
  // cannot be longer.
  t.add(funSales, scalars(), {
      num("FunSalesHours", FunSalesHours, 1).within(0, 1),
      num("FunSalesMins", FunSalesMins, 59).within(0, 59),
      num("FunSalesSecs", FunSalesSecs, 59).within(0, 59),
  });
}
