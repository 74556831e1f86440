// The gem-upgrade buttons of the gems tab.
#include <string>

#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/tutorial_dark.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/floor_panel/gem_upgrades.h"
#include "tower/floor_panel/upgrade_tem.h"
#include "tower/play/tower_geometry.h"

namespace {

constexpr int h = tower::liveHotel;

// Both buttons draw on the same gem balance, so a purchase on one can change whether the other is
// affordable.
void refreshEpicButtons() {
  rt::world().forEach<trueUpgradesButton>([](trueUpgradesButton& b) { b.refreshEpicButton(); });
}

}  // namespace

void trueUpgradesButton::onCreate() {
  sprite_index = spr_epicUpgradeButton;
  ShownLater::onCreate();
}

void trueUpgradesButton::onStep() {
  bump_.step();
  image_xscale = image_yscale = bump_.size;
}

// The creator sets idd, ButtonId and EpicUpTutorial after create returns, so placing that depends
// on them waits for this call rather than running in onCreate.
void trueUpgradesButton::onShow() {
  x = buttonX;
  y = kind() == EpicButtonKind::money ? moneyY : serveY;
  depth = EpicUpTutorial == 1 ? walkDepth : restDepth;
  refreshEpicButton();
}

void trueUpgradesButton::refreshEpicButton() {
  const EpicButtonKind k = kind();
  Maxed = epicStepOpen(k, idd) ? 0 : 1;
  // The price is looked up only while a step is open; a maxed button skips it and gets canBuy 0.
  canBuy = Maxed == 0 && Co().Diamonds >= epicPrice(k, idd) ? 1 : 0;
  sprite_index = Maxed == 1 ? spr_epicUpgradeButtonMaxed : spr_epicUpgradeButton;
}

void trueUpgradesButton::onTap() {
  if (!visible) return;
  // The walk's tap is handled ahead of the panel check, because the panel stays Busy during the
  // walk and would turn it away.
  if (EpicUpTutorial == 1) {
    bump_.press();
    takeFreeWalkStep();
    return;
  }
  const UpgradeTem* panel = floorPanel();
  if (!panel || panel->State != Focus::Wait || Maxed == 1) return;
  bump_.press();
  // Maxed is worked out afresh before the price is asked for, since the stored flag may date from
  // an earlier refresh.
  refreshEpicButton();
  if (Maxed == 1) return;
  // The report is passed as a callable, so its level is read when it is called, not when the
  // button is tapped.
  if (buyWithGems(epicPrice(kind(), idd), [this] { return spendReport(); })) refreshEpicButtons();
}

void trueUpgradesButton::grantGemPurchase() {
  playEffectSound("snd_tapSound");
  playEffectSound("snd_coinCashInc");
  if (kind() == EpicButtonKind::money)
    epicMoneyStep(idd);
  else
    epicServeStep(idd);
}

std::string trueUpgradesButton::spendReport() const {
  const Controller& c = Co();
  const std::string floor = "(Floor " + std::to_string(idd) + ") (After Epic LV Upgrade:";
  if (kind() == EpicButtonKind::money)
    return "Upgraded Epicly " + floor + realText(c.epicUpgradesLevel[h][idd]);
  return "Upgraded EpicServe " + floor + realText(c.EpicServeLevel[h][idd]);
}

// Applies one money step without charging gems and ends the walk. The walk's state is set to 2
// before Saving, so the save is made with the walk already finished, and the panel returns to Wait
// so that ordinary taps work again.
void trueUpgradesButton::takeFreeWalkStep() {
  playEffectSound("snd_tapSound");
  epicMoneyStep(idd);
  EpicUpTutorial = 0;
  clearTutorialDarkness();
  Co().TheEpicUpgradeTutorial = 2;
  if (UpgradeTem* panel = floorPanel()) panel->State = Focus::Wait;
  Co().Saving();
  refreshEpicButtons();
  depth = restDepth;
}

void trueUpgradesButton::onDraw(rt::Draw& d) {
  if (Co().GoldCreditCardOn == 1) d.sprite(spr_creditCardDiscountBlackUI, 0, {x, y - 55});
  drawSelf(d);
  // A maxed button shows its picture alone, with no gem, price or caption.
  if (Maxed == 1) return;
  // the gem on the button
  d.sprite(spr_Diamond, 0, {x - 50, y - 4}, {.scale = {0.7 * image_xscale, 0.7 * image_yscale}});
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x + 32, y - 6, EpicUpTutorial == 1 ? "FREE" : realText(epicPrice(kind(), idd)));
  // Under the button, clear of the card's discount badge above it.
  d.setFont(Font::font18);
  draw_outline(d, x, y + 48, "Upgrade");
}
