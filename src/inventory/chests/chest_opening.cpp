/*
 * Deals an opened chest's cards through a chain of timers. onCreate fixes the number of cards,
 * makes the front overlay and arms startCardDealing, which writes the gold as text and arms the
 * first deal. Each deal takes the next place, makes a chestCard for it and counts TotalCards down;
 * further deals come when dealNextChestCard is armed again. A deal that finds no card left goes to
 * chestReturnRouting, which clears the cards, saves and picks what follows. The banners run beside
 * this on timers that re-arm themselves.
 */
#include "inventory/chests/chest_opening.h"

#include "growth/renovation/prestige_tem.h"
#include "inventory/boost_booth_tem.h"
#include "inventory/boosting_booth_icon.h"
#include "inventory/chests/chest_card.h"
#include "inventory/chests/chest_card_kind.h"
#include "inventory/chests/pending_chest.h"
#include "journey/achievements/achievements_tem.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/ad_multiplier/three_times_tem.h"
#include "shop/adverts/ad_combo_bonus.h"
#include "shop/chests/chest_result_manage.h"
#include "shop/mini_boosts/mini_boosts_controll.h"
#include "shop/window/shop_tem.h"
#include "state/amount_text.h"
#include "state/controller.h"

namespace {

constexpr ChestBackdrop::Spots dealingSpots{{ChestOpening::cardX, ChestOpening::cardY},
                                            &ArtSUK::SnameM45,
                                            {ChestOpening::cardX, 325},
                                            &ArtSUK::SnameM45};
constexpr int firstDealFrames = 5, bannerFrames = 2;
constexpr int videosForResult = 2, handBackFrames = 20;
constexpr rt::Point bannerAt{rt::screenMidX, 1000}, cardsLeftCard{260, 880}, cardsLeftText{400, 860};
constexpr double cardsLeftCardScale = 0.2;
constexpr rt::Point miniCardAt{80, 998};
constexpr double miniCardScale = 1.1;

bool goldCardOffered() {
  const Controller& c = Co();
  return c.GoldCreditCardUnlocked == 1 && c.GoldCreditCardOn == 0;
}

// Every one of the panels open turns Wait; false when none is open.
template <class... Panels>
bool freeOpenPanels() {
  bool any = false;
  rt::World& w = rt::world();
  // Taking the base FocusPanel lets one lambda serve every panel type in the pack. The fold below
  // goes through all the types and does not stop at the first open panel.
  auto free = [&](FocusPanel& p) {
    p.State = Focus::Wait;
    any = true;
  };
  (w.forEach<Panels>(free), ...);
  return any;
}

}  // namespace

ChestOpening::ChestOpening(const ChestInHand& chest)
    : ChestBackdrop(dealingSpots),
      ChestType(chest.kind),
      SendFromAd(chest.fromAd),
      myPrice(chest.gold.value),
      myPriceMonada(chest.gold.tier) {}

void ChestOpening::onCreate() {
  ChestBackdrop::onCreate();
  State = Focus::Wait;
  fixTheDeal();
  // The overlay is an instance of its own because it is drawn at another depth than this screen.
  // Only its id is kept, for onDestroy to find it by.
  front_ = rt::world().create<ChestOpeningFront>(x, y, ChestOpeningFront::frontDepth)->id;
  const Controller& c = Co();
  // At most one banner loop starts, and while the card is not unlocked neither does.
  if (goldCardOffered()) {
    GoldCreditCardBonusCardsAd = 1;
    arm(cardOfferBannerLoop, bannerFrames);
  } else if (c.GoldCreditCardUnlocked == 1 && c.GoldCreditCardOn == 1) {
    arm(cardActiveBannerLoop, bannerFrames);
  }
  arm(startCardDealing, 2);
}

// The cards are fixed as the screen is made, so a gold credit card bought during the chest
// adds none to it; a chest resumed after a quit deals on after the cards already granted.
void ChestOpening::fixTheDeal() {
  const std::optional<PendingChestRecord> kept = pendingChest();
  // pendingChest leaves cards at 0 when the saved counts fit no deal of the kind, so such a record
  // falls through to a new deal below.
  if (kept && kept->kind == ChestType && kept->cards > 0) {
    // The saved count itself tells whether the gold credit card was on at the deal, whatever its
    // state is now. A Gold chest kept at 6 cards with 2 given goes on with TotalCards 4,
    // CardsGiven 2 and AdditionalCards 2, so its skin card keeps place 6.
    const bool withCard = kept->cards == chestCardsDealt(ChestType, true);
    TotalCards = kept->cards - kept->cardsGiven;
    CardsGiven = kept->cardsGiven;
    AdditionalCards = chestExtraCards(ChestType, withCard);
    return;
  }
  const bool withCard = Co().GoldCreditCardOn == 1;
  TotalCards = chestCardsDealt(ChestType, withCard);
  CardsGiven = 0;
  AdditionalCards = chestExtraCards(ChestType, withCard);
  // Done for a new deal only: it sets the granted count back to 0, which on a resumed chest would
  // grant the same cards again.
  recordChestCards(TotalCards);
}

void ChestOpening::onTimer(int slot) {
  ArtSUK& art = Art();
  switch (slot) {
    case startCardDealing:
      // Has to be ready before the first deal, as the gold card at place 1 draws this text.
      rewardText = tieredText(myPrice, myPriceMonada);  // buildChestRewardText
      arm(dealNextChestCard, firstDealFrames);
      break;
    case dealNextChestCard: dealNextCard(); break;
    case cardOfferBannerLoop:
      emitParticles(art.SnameM43, bannerAt.x, bannerAt.y, art.CreditCardBonusCardsAdP);
      arm(cardOfferBannerLoop, 1);
      break;
    case cardActiveBannerLoop:
      emitParticles(art.SnameM43, bannerAt.x, bannerAt.y, art.CreditCardBonusCardsActiveP);
      arm(cardActiveBannerLoop, 1);
      break;
    case resumeChestOpening: State = Focus::Wait; break;
    default: ChestBackdrop::onTimer(slot); break;
  }
}

void ChestOpening::dealNextCard() {
  // The deal after the last card lands here, so the screen closes through the same timer that
  // deals.
  if (TotalCards <= 0) {
    chestReturnRouting();
    return;
  }
  // Raised before the card is made because places count from 1 and scr_giveCards reads the new
  // value as the card's place.
  CardsGiven += 1;
  scr_giveCards();
  TotalCards -= 1;
}

void ChestOpening::scr_giveCards() {
  auto* card = rt::world().create<chestCard>(cardX, cardY, cardDepth);
  card->idd = CardsGiven;
  // The skin switch is read at each deal and not fixed with the counts; once it is off, the skin
  // place deals a fragment card and the number of cards stays the same.
  card->Kind = chestCardKindAt(CardsGiven, AdditionalCards, Co().CanGetSkinsInChests == 1);
}

void ChestOpening::clearChestCards() {
  rt::World& w = rt::world();
  if (miniBoostsControll* m = w.first<miniBoostsControll>()) m->applyMiniBoostQueueNext();
  w.destroyAll<chestCard>();
  Co().Saving();
}

// The ways on are tried in order, and the first that applies ends the routing: an open panel, the
// combo bonus, the result of two or more videos, and last the main screen after 20 frames.
void ChestOpening::chestReturnRouting() {
  rt::World& w = rt::world();
  Controller& c = Co();
  w.forEach<BoostingBoothIcon>([](BoostingBoothIcon& icon) { icon.refreshInventoryTick(); });
  clearChestCards();
  destroy();
  // Opened over a panel: the panel has its focus back, and nothing follows.
  if (freeOpenPanels<boostBoothTem, threeTimesTem, PrestigeTem, shopTem, AchievementsTem>()) return;
  if (SendFromAd == 1) {
    c.AdCombo += 1;
    // The save in clearChestCards has already run, so the raised combo is written by itself.
    c.writeKeysNow({c.AdCombo});
  }
  if (AdComboBonus()) return;
  if (c.TotalAdsIHaveWatched >= videosForResult)
    w.create<chestResultManage>(0, 0, 0);
  else
    resumeMainScreenIn(handBackFrames);
}

void ChestOpening::onDraw(rt::Draw& d) {
  drawVeil(d);
  drawStarRings(d, {cardX, cardY});
  // TotalCards falls as a card is dealt, so the number leaves out the card on show: the first of 4
  // shows 3, and under the last card nothing is drawn.
  if (TotalCards <= 0) return;
  d.sprite(spr_normalCard, 0, cardsLeftCard, {.scale = rt::uniform(cardsLeftCardScale)});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, cardsLeftText.x, cardsLeftText.y, std::to_string(TotalCards) + " Cards Left");
}

void ChestOpening::onDestroy() {
  // Looked up by id, so a front that is already gone is passed over.
  if (rt::Instance* f = rt::world().find(front_)) f->destroy();
}

void ChestOpeningFront::onDraw(rt::Draw& d) {
  // Asked at every draw, so the picture goes as soon as the gold credit card is on.
  if (!goldCardOffered()) return;
  d.sprite(spr_miniCreditCardAd, 0, miniCardAt, {.scale = rt::uniform(miniCardScale * sharedPulse())});
}
