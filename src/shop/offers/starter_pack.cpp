/*
 * Runs the starter-pack window from its creation until it hands the screen back. Creation makes
 * the screen underneath busy, landing adds the buttons, closing removes the buy button before the
 * panel leaves, and onPanelGone frees the screen underneath. A shine timer throws sparkles
 * meanwhile, and a granted purchase ends the window from outside through closePanel.
 */
#include "shop/offers/starter_pack.h"

#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/offers/next_purchase_tag.h"
#include "shop/packs/buy_pack.h"
#include "shop/packs/pack_contents.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "tower/common/chance.h"
#include "tower/floor_panel/upgrade_tem.h"

namespace {

constexpr double shineAcross = 220, shineUpDown = 250, tagScale = 0.65;
constexpr double timeDy = 95, tagDx = 235, tagDy = -185;
constexpr double contentsDy = -60, contentsStep = 190, amountBelow = 80, gemSize = 2, badgeSize = 1.8;
constexpr double badgeTextUp = 20, incomeCaptionBelow = 88;

// The pack's gems, its chests and its income factor, side by side, each with its amount.
void drawContents(rt::Draw& d, double x, double y, double alpha) {
  const PackContents* pack = packContents(PackId::StarterPack);
  if (!pack) return;
  // With the panel at rest (y 550) the row lies at 490, the gem and chest amounts at 570 and the
  // income caption at 578.
  const double row = y + contentsDy;
  d.sprite(spr_Diamond, 0, {x - contentsStep, row}, {.scale = rt::uniform(gemSize), .alpha = alpha});
  d.sprite(spr_goldChest, 0, {x, row}, {.alpha = alpha});
  d.sprite(spr_multiSaleBadge, 0, {x + contentsStep, row}, {.scale = rt::uniform(badgeSize), .alpha = alpha});
  d.setFont(Font::font35);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x - contentsStep, row + amountBelow, realText(pack->gems));
  draw_outline(d, x, row + amountBelow, "x" + realText(pack->chests.count));
  draw_outline(d, x + contentsStep, row - badgeTextUp, "x" + realText(pack->multiplier));
  // The tile shows a factor only: the caption says it multiplies the income for good.
  d.setFont(Font::font23);
  draw_outline(d, x + contentsStep, row + incomeCaptionBelow, "Income forever");
}

}  // namespace

std::string starterPackTimeLeft() {
  const Controller& c = Co();
  return timePartText(c.StartPackDays, "d ") + timePartText(c.StartPackHours, "h ") +
         timePartText(c.StartPackMins, "m ");
}

void StarterPack::onCreate() {
  temParent::onCreate();
  // An open floor panel is made busy in place of the main screen. onPanelGone makes the same
  // choice when it gives the taps back, so the two must stay in step.
  if (UpgradeTem* panel = floorPanel())
    panel->State = Focus::Busy;
  else
    setMainScreenState(Focus::Busy);
  State = Focus::Wait;
  TargetY = restY;
  depth = panelDepth;
  refreshStarterPackTag();
  arm(shine, tower::framesBetween(35, 65));
}

void StarterPack::onTimer(int slot) {
  // Slots other than shine belong to temParent and must reach it, or the panel's own timers would
  // be lost.
  if (slot != shine) {
    temParent::onTimer(slot);
    return;
  }
  emitParticles(Art().SnameM25, x + tower::uniform(-shineAcross, shineAcross),
                y + tower::uniform(-shineUpDown, shineUpDown), Art().ChestShinesP);
  // Each firing arms the next with a fresh random wait, which keeps the sparkles coming at uneven
  // intervals.
  arm(shine, tower::framesBetween(35, 65));
}

// The picture is looked up once and kept in TagSpr for onDraw, so a change of NextPurchaseTag
// shows only after another call.
void StarterPack::refreshStarterPackTag() { TagSpr = nextPurchaseTagPicture(Co().NextPurchaseTag); }

void StarterPack::showStarterPackButtons() {
  makeCloseButton(x + closeDx, y + closeDy, closeSize);
  auto* buy = rt::world().create<StarterPackBuyButton>(x, y + StarterPackBuyButton::belowPanel,
                                                       StarterPackBuyButton::buttonDepth);
  // Only the id is kept, so closePanel can look the button up again without holding a pointer to
  // an instance that may be gone.
  myBuyButton = buy->id;
}

void StarterPack::closePanel() {
  // Once an exit is requested further calls stop here, for instance endStarterPack's while the
  // window is already leaving.
  if (Phase >= exitRequested) return;
  if (rt::Instance* buy = rt::world().find(myBuyButton)) buy->destroy();
  myBuyButton = rt::noInstance;
  temParent::closePanel();
}

// Over the floor panel that panel takes taps again at once; else the main screen, a little later.
void StarterPack::onPanelGone() {
  if (UpgradeTem* panel = floorPanel())
    panel->State = Focus::Wait;
  else
    resumeMainScreenIn(handBackFrames);
  destroy();
}

void StarterPack::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  const rt::Look look{.scale = rt::uniform(Size), .alpha = Alpha};
  d.sprite(spr_starterPackTem, 0, {x, y}, look);
  drawContents(d, x, y, Alpha);
  d.setFont(Font::font35);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, x, y + timeDy, starterPackTimeLeft());
  drawTiltedTag(d, TagSpr, {x + tagDx, y + tagDy}, tagScale);
}

// The window stays open after the tap: the store answers later, and a paid answer closes it
// through endStarterPack.
void StarterPackBuyButton::onTap() { buyPack(PackId::StarterPack); }
