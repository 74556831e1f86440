/*
 * Plays the end of a battle as a chain of timers and steps. The panel is created hidden and heads
 * for its resting height; after two frames it reveals the ribbon with its sound and perhaps an
 * offer, while the star pops start on timers of their own. Once the slide has landed it creates
 * the home button, whose tap runs a short fade before the scene changes. Stars, damage, crowns and
 * the opening electricity are read from the live EnemyVegas at each draw and fall back to 0
 * without it.
 */
#include "attack/battle/ending_screen_result.h"

#include <iterator>
#include <string>

#include "attack/battle/enemy_vegas.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "runtime/services/random.h"
#include "shop/offers/offer_banner_host.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/tiered_amount.h"

namespace {

// The bounce of a popping star: grow past 1.45, shrink below 0.85, grow past 1.05, shrink
// below 0.95, then settle at 1.
constexpr double popStep = 0.15;
struct PopLeg {
  double target;
  bool growing;
};
// From size 0 in steps of 0.15, the first leg ends after ten steps at about 1.5 and the second
// after five more at about 0.75.
constexpr PopLeg popLegs[] = {{1.45, true}, {0.85, false}, {1.05, true}, {0.95, false}, {1, true}};
// Phases count from 1, so phase 5 is the last leg and 6 means the bounce is over; popLegs has no
// entry for it.
constexpr int popDone = int(std::size(popLegs)) + 1;

struct StarSpot {
  double drawX, burstX, burstY;
  const char* sound;
};
constexpr StarSpot starSpots[] = {
    {198, 190, 340, "snd_starBash1"}, {360, 360, 330, "snd_starBash2"}, {522, 530, 340, "snd_starBash3"}};
constexpr int starBurstPieces = 12;
constexpr double starsAbove = 203, starScale = 1.2, nearlyFull = 0.975;
constexpr double ribbonAbove = 326, damageAbove = 115, lootBelow = 20, sparkBelow = 273, sparkLabelAbove = 38;
constexpr double cashTextX = 185, crownTextX = 500, lootIconScale = 0.75, sparkX = 219;
// A light blue: pure blue on the black outline is too dark to read.
constexpr rt::Colour sparkBlue = rt::Colour::bgr(90, 170, 255);

EnemyVegas* battle() { return rt::world().first<EnemyVegas>(); }

}  // namespace

void EndingScreenResult::onCreate() {
  temParent::onCreate();
  State = Focus::Wait;
  TargetY = restY;
  Victory = 0;
  depth = panelDepth;
  // Victory is filled in after this returns, so nothing that depends on it may show yet;
  // showOutcome reads it two frames later.
  visible = false;
  RibbonSpr = spr_resultRibbonWon;
  for (int k = 1; k <= 3; ++k) {
    StarSize[k] = 0;
    StarPhase[k] = 1;
    // The slot arithmetic relies on starPop1 to starPop3 being consecutive numbers.
    arm(starPop1 + k - 1, starPopFrames[k - 1]);
  }
  refreshResultLootText();
  arm(showOutcome, 2);
}

// Normalises the controller's own loot amount and keeps its text. The panel draws that stored
// text, so a later change of the loot needs another call.
void EndingScreenResult::refreshResultLootText() {
  Controller& c = Co();
  tieredNormaliseUp(c.ActualLootM, c.ActualLootMonada);
  rewardText = tieredText(c.ActualLootM, c.ActualLootMonada);
}

void EndingScreenResult::onTimer(int slot) {
  switch (slot) {
    case showOutcome: revealOutcome(); break;
    case starPop1:
    case starPop2:
    case starPop3: popping_[slot - starPop1 + 1] = true; break;
    default: temParent::onTimer(slot);
  }
}

// The battle was booked and counted when it ended.
void EndingScreenResult::revealOutcome() {
  if (Victory == 1) {
    RibbonSpr = spr_resultRibbonWon;
    playEffectSound("snd_lvComplete");
  } else {
    RibbonSpr = spr_resultRibbonLost;
    playEffectSound("snd_lvLose");
  }
  showResultOffer();
  visible = true;
}

// From the third battle (this one counted), one of the offers that are on, drawn with equal
// chance.
void EndingScreenResult::showResultOffer() {
  // TargetY stands in for y because the panel may still be sliding when the banner is placed.
  if (Co().TotalBattlesPlayed >= 3) showOfferBanner(offerPlace, x, TargetY, depth - 1);  // over the panel
}

void EndingScreenResult::onStep() {
  stepPanelSlide();
  for (int k = 1; k <= 3; ++k)
    if (popping_[k]) popStar(k);
}

// Moves star k one step along its current leg and goes on to the next leg once the target is met
// or passed. All three stars run through this, earned or not; here the grade decides only the
// closing sound and burst.
void EndingScreenResult::popStar(int k) {
  const PopLeg& leg = popLegs[StarPhase[k] - 1];
  StarSize[k] += leg.growing ? popStep : -popStep;
  const bool reached = leg.growing ? StarSize[k] >= leg.target : StarSize[k] <= leg.target;
  if (!reached) return;
  StarPhase[k] += 1;
  if (StarPhase[k] < popDone) return;
  // Steps of 0.15 need not end on the target, so the final size is set exactly.
  StarSize[k] = 1;
  popping_[k] = false;
  const EnemyVegas* b = battle();
  if (!b || b->BattleStars < k) return;
  const StarSpot& s = starSpots[k - 1];
  playEffectSound(s.sound);
  emitParticles(Art().SnameM45, s.burstX, s.burstY, Art().AttackStarTrashFXP, starBurstPieces);
}

void EndingScreenResult::onPanelLanded() { rt::world().create<ReturnHomeButton>(0, 0, 0); }

void EndingScreenResult::onDraw(rt::Draw& d) {
  const EnemyVegas* b = battle();
  const double stars = b ? b->BattleStars : 0;
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(spr_endingScreenResult, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  if (Victory == 1) {
    for (int k = 1; k <= 3; ++k) {
      // With two stars earned, k = 3 is skipped, and star 2 stays hidden while star 1 is smaller
      // than 0.975.
      if (stars < k || (k > 1 && StarSize[k - 1] < nearlyFull)) continue;
      d.sprite(spr_hotel10Stars, 0, {starSpots[k - 1].drawX, y - starsAbove},
               {.scale = rt::uniform(starScale * StarSize[k])});
    }
  }
  d.sprite(RibbonSpr, 0, {rt::screenMidX, y - ribbonAbove});

  const double damage = b ? b->damage() : 0;
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, rt::screenMidX, y - damageAbove,
               "Overall Damage: " + realText(rt::roundNearest(damage * 100)) + "%");

  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::left);
  const double lootY = y + lootBelow;
  d.sprite(spr_mainCashDraw, 0, {cashTextX - 25, lootY + 15}, {.scale = rt::uniform(lootIconScale)});
  draw_outline(d, cashTextX, lootY, "+" + rewardText);
  const int crowns = b ? (Victory == 1 ? b->CrownsGet : b->CrownsLose) : 0;
  d.sprite(spr_miniCrown, 0, {crownTextX - 22, lootY + 15}, {.scale = rt::uniform(lootIconScale)});
  draw_outline(d, crownTextX, lootY, (Victory == 1 ? "+" : "-") + std::to_string(crowns));

  // The spent electricity out of what the battle began with, under a caption naming it.
  const double had = b ? b->MaxElectricity : 0;
  // With 100 at the start and 70 left this shows 30/100; without a battle both figures are 0.
  const double spent = had - (b ? Co().ElectricPower : 0);
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, sparkX, y + sparkBelow - sparkLabelAbove, "Electricity used");
  d.setFont(Font::font35);
  draw_outline2(d, sparkX, y + sparkBelow,
                realText(rt::roundNearest(spent)) + "/" + realText(rt::roundNearest(had)), sparkBlue);
}

void ReturnHomeButton::onCreate() {
  sprite_index = spr_returnHomeButton;
  depth = buttonDepth;
  image_xscale = image_yscale = 0.9;
  ShownLater::onCreate();
}

// The button is created at 0, 0 and gets its real place only here.
void ReturnHomeButton::onShow() {
  x = buttonX;
  y = buttonY;
}

// No focus test: the panel is the battle's last screen.
void ReturnHomeButton::onTap() {
  // Nothing here resets tapped, so goHome is armed once and the effects cannot repeat during the
  // fade.
  if (!visible || tapped) return;
  tapped = true;
  playEffectSound("snd_tapSound");
  playEffectSound("snd_coinCashInc");
  const ArtSUK& a = Art();
  emitParticles(a.SnameM45, x, y, a.MainButtonFlashesP);
  emitParticles(a.SnameM45, x, y, a.GreenButtonGlowP);
  emitParticles(a.SnameM48, rt::screenMidX, 640, a.AttackFadeExitP);
  arm(goHome, fadeFrames);
}

void ReturnHomeButton::onTimer(int slot) {
  if (slot == goHome)
    rt::world().changeScene("Play");
  else
    ShownLater::onTimer(slot);
}
