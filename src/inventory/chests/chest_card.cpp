#include "inventory/chests/chest_card.h"

#include "inventory/chests/card_coin_fx.h"
#include "inventory/chests/chest_opening.h"
#include "inventory/chests/pending_chest.h"
#include "presentation/art_suk.h"
#include "presentation/screen_shake.h"
#include "presentation/sound.h"
#include "runtime/core/world.h"
#include "runtime/draw/view.h"
#include "shop/offers/credit_card_popup.h"
#include "state/controller.h"
#include "tower/common/chance.h"

namespace {
constexpr int revealFrames = 2;
constexpr double popStep = 0.1;
constexpr double openFlashAbove = 30, openShake = 2.75;
constexpr int openFlashes = 10;
constexpr rt::Point cardBackAt{rt::screenMidX, 600};
// The bubbles pop on the panel below the card, where their way up to the counter keeps
// clear of the floor badges at the left edge and of the count of cards left below.
constexpr double bubbleLeft = 150, bubbleRight = 570, bubbleTop = 590, bubbleBottom = 760;
constexpr double offerX = rt::screenMidX, offerY = 640, offerDepth = -57;
}  // namespace

void chestCard::onCreate() {
  visible = false;
  CardSize = 2;
  CardOpenPhase = shrink;
  CanOpenNextCard = 0;
  Looks = rarityLooks(Rarity);
  arm(allowNextCard, allowFrames);
  arm(revealChestCard, revealFrames);
}

void chestCard::onTimer(int slot) {
  switch (slot) {
    case revealChestCard: reveal(); break;
    case allowNextCard: CanOpenNextCard = 1; break;
    case stampCardBack:
      emitParticles(Art().SnameM45, cardBackAt.x, cardBackAt.y, Art().CardBackInfoP);
      arm(stampCardBack, 1);
      break;
    case popChestCard: stepPop(); break;
    case spawnCardBubble: spawnBubble(); break;
    default: break;
  }
}

// The reward is granted and saved, with the card counted as granted, before the card is
// drawn open: whatever happens to the card, the reward is kept, and kept once.
void chestCard::reveal() {
  x = ChestOpening::cardX;
  y = ChestOpening::cardY;
  emitParticles(Art().SnameM45, cardBackAt.x, cardBackAt.y, Art().CardBackInfoP);
  arm(stampCardBack, 1);
  setCardTexts();
  rollCardAmounts();
  grantCardReward();
  scr_getCardRarity();
  recordGrantedCard(idd);
  Co().Saving();
  arm(popChestCard, 1);
  visible = true;
}

// Plain comparisons of the drifting sums: the card opens on the 16th frame of its pop.
void chestCard::stepPop() {
  if (CardOpenPhase == shrink) {
    CardSize -= popStep;
    if (CardSize < 0.9) CardOpenPhase = grow;
  }
  if (CardOpenPhase == grow) {
    CardSize += popStep;
    if (CardSize > 1.1) CardOpenPhase = shrinkAgain;
  }
  if (CardOpenPhase == shrinkAgain) {
    CardSize -= popStep;
    if (CardSize < 0.95) CardOpenPhase = growAgain;
  }
  if (CardOpenPhase == growAgain) {
    CardSize += popStep;
    if (CardSize > 1.05) CardOpenPhase = settle;
  }
  if (CardOpenPhase == settle) {
    CardSize -= popStep;
    if (CardSize <= 1) {
      openCard();
      return;
    }
  }
  arm(popChestCard, 1);
}

void chestCard::openCard() {
  CardSize = 1;
  CardOpenPhase = open;
  CardFullyOpened = 1;
  CanOpenNextCard = 1;
  playEffectSound("snd_cardOpen");
  ArtSUK& art = Art();
  const double fy = y - openFlashAbove;
  emitParticles(art.SnameM48, x, fy, art.CardGrowFXP);
  emitParticles(art.SnameM48, x, fy, art.CardGlowFXP);
  emitParticles(art.SnameM48, x, fy, art.CircularFlashP, openFlashes);
  if (Kind == ChestCardKind::GoldCard) {  // startCardBubbles
    TotalBubbles = int(rt::roundNearest(tower::uniform(9, 12)));
    arm(spawnCardBubble, 1);
  }
  addScreenShake(openShake);
}

void chestCard::spawnBubble() {
  TotalBubbles -= 1;
  rt::world().create<CardCoinFX>(tower::uniform(bubbleLeft, bubbleRight),
                                 tower::uniform(bubbleTop, bubbleBottom), CardCoinFX::bubbleDepth);
  if (TotalBubbles > 0) arm(spawnCardBubble, tower::framesBetween(1, 4));
}

void chestCard::onGlobalTap() {
  rt::World& w = rt::world();
  ChestOpening* opening = w.first<ChestOpening>();
  if (!opening || CanOpenNextCard != 1 || opening->State != Focus::Wait) return;
  const double fy = w.fingerY();
  if (fy >= bandTop && fy <= bandBottom && Co().GoldCreditCardOn == 0 &&
      opening->GoldCreditCardBonusCardsAd == 1) {
    opening->State = Focus::Busy;
    w.create<CreditCardPopUp>(offerX, offerY, offerDepth)->placeID = GoldCardPlace::ChestOpen;
    return;
  }
  opening->dealNextChestCardNext();
  destroy();
}
