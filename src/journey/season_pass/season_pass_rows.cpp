/*
 * Lays out, draws and pays out the boxes of the season panel, with the tier points and column
 * titles that scroll beside them. A box works out its place, claim flags and item pictures once,
 * when it shows, and onDraw then reads only those cached fields and the gold card state. A tap
 * leads through claim, which marks the reward, grants it, refreshes the box and the season button,
 * and saves last. Code that changes the unlocked tiers or the claim marks must call
 * refreshSeasonBox for the box to follow.
 */
#include "journey/season_pass/season_pass_rows.h"

#include <string>

#include "inventory/boosting_booth_icon.h"
#include "journey/season_pass/season_items.h"
#include "journey/season_pass/season_pass_tem.h"
#include "journey/season_pass/season_rewards_button.h"
#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/controller.h"
#include "tower/hud/gold_draw.h"

namespace {
constexpr double slotDx = 88, slotDy = -50, slotShrink = 0.7, amountDy = 40;
constexpr double badgeDx = 30, badgeDy = -80;
constexpr double freePictureScale = 0.9, freePictureDy = -37;
constexpr double tickScale = 1.15, tickDx = 84, tickDxCard = 144, tickDy = -85;
// Premium boxes carry booster time tags along their top: their tick goes to the lower corner.
constexpr double tickDyPremium = 55;
constexpr double lockedCover = 0.55;

bool goldCardOn() { return Co().GoldCreditCardOn == 1; }
double signSize() {
  const GoldDraw* hud = rt::world().first<GoldDraw>();
  return hud ? hud->SignSize : 1;
}
}  // namespace

void SeasonPassBlueBox::onCreate() {
  seasonPassMove::onCreate();
  depth = rowDepth;
  image_xscale = image_yscale = boxScale;
}

// The creator sets idd and Gold only after create returns, so everything that depends on them
// waits until here. Tier 3 is laid out at 720 + 250 * 2 = 1220 before the scroll shift.
void SeasonPassBlueBox::onShow() {
  x = Gold == 1 ? premiumX : freeX;
  sprite_index = Gold == 1 ? spr_seasonPassGoldBox : spr_seasonPassSilverBox;
  seasonScrollInit(firstY + rowStep * (idd - 1));
  refreshSeasonBox();
  showSeasonBoxItems();
}

bool SeasonPassBlueBox::claimed() const {
  const Controller& c = Co();
  return (Gold == 1 ? c.GoldSeasonPassRewardGot[idd] : c.SeasonPassRewardGot[idd]) == 1;
}

// Leaves both flags 0 for a locked tier and sets exactly one of them otherwise. The gold card
// plays no part in RewardReady; onTap checks it before a premium claim.
void SeasonPassBlueBox::refreshSeasonBox() {
  RewardReady = RewardReceived = 0;
  if (Co().RewardTiersUnlocked < idd) return;
  if (claimed())
    RewardReceived = 1;
  else
    RewardReady = 1;
}

void SeasonPassBlueBox::showSeasonBoxItems() {
  slotFilled = {};
  if (Gold != 1) return;
  const Controller& c = Co();
  for (int s = 0; s < seasonItemSlots; ++s) {
    // Saved slots count from 1 and the arrays here from 0. A text without a row leaves its slot
    // unfilled, and onDraw skips it.
    const SeasonItemRow* r = seasonItemRow(c.SeasonItemSpr[idd][s + 1]);
    if (!r) continue;
    slotFilled[s] = true;
    slotPicture[s] = r->picture;
    slotScale[s] = r->scale;
    slotBooster[s] = r->grant == SeasonGrant::booster;
    slotAmount[s] = r->grant == SeasonGrant::gems ? c.SeasonItemAmount[idd][s + 1] : 0;
  }
}

void SeasonPassBlueBox::onTap() {
  if (!visible || y < reactBelowY) return;
  if (!windowWaits<seasonPassTem>()) return;
  // Without the card a tap on any premium box, locked or claimed ones too, leads to the card offer
  // and never to a claim.
  if (Gold == 1 && !goldCardOn()) return openSeasonGoldCardOffer();
  // A box still moving from a flick is not claimed, so stopping the list does not open a reward by
  // accident.
  if (flickVelY == 0 && RewardReady == 1) claim();
}

// The claim is marked and saved with its grant, so a restart cannot open it again.
void SeasonPassBlueBox::claim() {
  Controller& c = Co();
  playEffectSound("snd_Buying");
  playEffectSound("snd_tapSound");
  (Gold == 1 ? c.GoldSeasonPassRewardGot[idd] : c.SeasonPassRewardGot[idd]) = 1;
  grantSeasonReward();
  refreshSeasonBox();
  // A claim uses up one tier's worth of stars when there are that many: 27 become 7, while 12 stay
  // 12.
  if (c.SeasonStars >= seasonTierStars) c.SeasonStars -= seasonTierStars;
  // Runs after the mark and the star count have changed, because the button works out the unlocked
  // tiers and its green picture from them.
  rt::world().forEach<SeasonRewardsButton>([](SeasonRewardsButton& b) { b.refreshSeasonTiers(); });
  showToast<AllItemsAdded>();
  c.Saving();
}

void SeasonPassBlueBox::grantSeasonReward() {
  if (Gold == 1)
    grantSeasonPremiumReward(idd);
  else
    grantSeasonFreeReward();
  rt::world().forEach<BoostingBoothIcon>([](BoostingBoothIcon& i) { i.refreshInventoryTick(); });
}

void SeasonPassBlueBox::onDraw(rt::Draw& d) {
  const rt::Look look{.scale = rt::uniform(boxScale)};
  d.sprite(sprite_index, 0, {x, y}, look);
  const bool premium = Gold == 1;
  // The dark copy goes over the box before the items are drawn, so the items keep their full
  // brightness on a box without the card.
  if (premium && !goldCardOn())
    d.sprite(sprite_index, 0, {x, y},
             {.scale = look.scale, .blend = rt::Colour::black, .alpha = lockedCover});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  if (premium) {
    for (int s = 0; s < seasonItemSlots; ++s) {
      if (!slotFilled[s]) continue;
      // Slots 0, 1 and 2 stand 88 px left of the centre, on it and 88 px right of it.
      const double sx = x + slotDx * (s - 1);
      d.sprite(slotPicture[s], 0, {sx, y + slotDy}, {.scale = rt::uniform(slotScale[s] * slotShrink)});
      const std::string amount = slotAmount[s] > 0 ? "+" + std::to_string(int(slotAmount[s])) : "x1";
      draw_outline(d, sx, y + slotDy + amountDy, amount);
      if (slotBooster[s]) d.sprite(spr_boosterTimerShow5Min2, 0, {sx + badgeDx, y + badgeDy});
    }
  } else {
    d.sprite(spr_giftChest, 0, {x, y + freePictureDy}, {.scale = rt::uniform(freePictureScale)});
  }
  if (RewardReady == 1)
    d.sprite(spr_seasonPassClaimButton, 0, {x, y + claimDy}, {.scale = rt::uniform(signSize())});
  if (RewardReceived == 1) {
    const double dx = premium && goldCardOn() ? tickDxCard : tickDx;
    d.sprite(spr_seasonBoxTick, 0, {x + dx, y + (premium ? tickDyPremium : tickDy)},
             {.scale = rt::uniform(tickScale)});
  }
}

void SmallSeasonPoint::onShow() {
  depth = SeasonPassBlueBox::rowDepth;
  x = pointX;
  sprite_index = spr_seasonTierPoint;
  seasonScrollInit(firstY + rowStep * (idd - 1));
}

void SmallSeasonPoint::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, y + numberDy, std::to_string(idd));
}

void SeasonTitles::onShow() {
  depth = SeasonPassBlueBox::rowDepth;
  x = idd == 1 ? SeasonPassBlueBox::freeX : SeasonPassBlueBox::premiumX;
  sprite_index = idd == 1 ? spr_seasonFreeTitle : spr_seasonPremiumTitle;
  // Titles take the same shift and range as the boxes, so they scroll away with the rows instead
  // of staying under the header.
  seasonScrollInit(titleY);
}
