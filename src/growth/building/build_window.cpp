/*
 * Takes the purchase of the next floor from the price window to a running construction. The window
 * fixes its price text and construction time on creation, and creates the pay button once it has
 * landed; each then holds the other's id. A tap on the button pays, writes the construction into
 * the Controller, creates the countdown and closes the window. The main screen is set busy on
 * creation and handed back when the panel has gone, so both ends must stay paired.
 */
#include "growth/building/build_window.h"

#include <utility>

#include "growth/building/building_draw.h"
#include "growth/building/green_build_tab.h"
#include "presentation/art_suk.h"
#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/toasts.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/sales/super_sale_ad.h"
#include "state/amount_text.h"
#include "state/controller.h"
#include "state/tiered_routines.h"
#include "tower/guests/play_controll.h"
#include "tower/play/tower_geometry.h"
#include "tower/play/vegas.h"

namespace {
constexpr int h = tower::liveHotel;
constexpr double captionX = 110;  // left end of the row captions

template <class T>
void destroyById(rt::InstanceId id) {
  if (T* t = rt::world().find<T>(id)) t->destroy();
}
}  // namespace

void buildWindow::onCreate() {
  temParent::onCreate();
  sprite_index = spr_buildWindow;
  TargetY = windowY;
  depth = windowDepth;
  setMainScreenState(Focus::Busy);
  State = Focus::Wait;
  const Controller& c = Co();
  rewardText = tieredText(c.BuyFloorPrice[h], c.BuyFloorPriceMonada[h]);
  const ConstructionTime t = constructionTimeFor(c.BuildTimerLv[h], c.curHotel);
  // buyFloor copies these same three numbers into the countdown, so the time shown is the time
  // that will run.
  DrawHours = t.hours;
  DrawMins = t.mins;
  DrawSecs = t.secs;
}

void buildWindow::onPanelLanded() {
  rt::World& w = rt::world();
  makeCloseButton(x + closeDx, y + closeDy, closeSize);
  auto* b = w.create<BuildButton>(BuildButton::homeX, BuildButton::homeY, BuildButton::homeDepth);
  // The slot and window ids arrive after the button's onCreate has run, which is why the button
  // checks its slot on a timer.
  b->idd = idd;
  b->window = id;
  myBuildButton = b->id;
  if (Co().SuperSaleUnlocked == 1) w.create<SuperSaleAd>(x, y, depth - 1)->placeID = "Build";
}

void buildWindow::onDraw(rt::Draw& d) {
  const Controller& c = Co();
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::left);
  // curFloors does not count the ground floor, so both numbers get one more: curFloors 2 reads as
  // 3 of 8.
  const std::string floors = realText(c.curFloors[h] + 1) + "/" + realText(tower::trueMaxFloors + 1);
  draw_outline(d, drawCountIcon(d, Counts::floors, 435, y + 31, floors), y + 31, floors);
  d.setHalign(rt::HAlign::center);
  draw_outlineSoft(d, drawCountIcon(d, Counts::cash, 407, y - 29, rewardText), y - 29, rewardText);
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::left);
  const std::string time = constructionTimeText(constructionTime());
  draw_outline2(d, drawCountIcon(d, Counts::time, 387, y - 99, time), y - 99, time, rt::Colour::white);
  // The window's art names none of the three rows.
  d.setFont(Font::font23);
  for (const auto& [caption, rowY] : {std::pair{"Build time", y - 99}, {"Price", y - 29}, {"Floors", y + 31}})
    draw_outline(d, captionX, rowY, caption);
  d.setHalign(rt::HAlign::center);
}

void buildWindow::closePanel() {
  // A second close request during the exit stops here and does not start the exit again.
  if (Phase >= exitRequested) return;
  rt::world().forEach<SuperSaleAd>([](SuperSaleAd& s) {
    // Sale adverts placed by other panels carry another placeID and stay open.
    if (s.placeID == "Build") s.closePanel();
  });
  destroyById<BuildButton>(myBuildButton);
  myBuildButton = rt::noInstance;
  temParent::closePanel();
}

void buildWindow::onPanelGone() {
  resumeMainScreenIn(handBackFrames);
  destroy();
}

void BuildButton::onCreate() {
  sprite_index = spr_buildButtonLocked;
  image_speed = 0;
  visible = false;
  arm(checkSlot, checkFrames);
  arm(affordability, firstAffordability);
}

void BuildButton::onTimer(int slot) {
  if (slot == checkSlot) {
    // With curFloors 2 just slot 3 qualifies. For any other slot the button keeps its locked
    // picture and a tap buys nothing, even with enough money.
    ViableFloor = idd == Co().curFloors[h] + 1 && idd <= tower::trueMaxFloors ? 1 : 0;
    visible = true;
  } else if (slot == affordability) {
    refreshAffordability();
    arm(affordability, affordabilityEvery);
  }
}

void BuildButton::refreshAffordability() {
  const Controller& c = Co();
  canBuy = scr_canBuyLoop(c.Money, c.MoneyMonada, c.BuyFloorPrice[h], c.BuyFloorPriceMonada[h]) ? 1 : 0;
  if (ViableFloor == 1) sprite_index = canBuy == 1 ? spr_insideBuildButton : spr_buildButtonLocked;
}

void BuildButton::onTap() {
  buildWindow* w = rt::world().find<buildWindow>(window);
  // Taps are ignored while the panel is still moving, or once its window is gone.
  if (!w || w->State != Focus::Wait || w->Phase != temParent::atRest) return;
  refreshAffordability();
  if (canBuy != 1) {
    showToast<NotEnoughCashUI>();
    return;
  }
  if (ViableFloor == 1) buyFloor(*w);
}

void BuildButton::buyFloor(buildWindow& w) {
  Controller& c = Co();
  rt::World& world = rt::world();
  const ArtSUK& a = Art();
  emitParticles(a.SnameM33, x, y, a.UpgradeCashDrawP, burstCoins);
  emitParticles(a.SnameM33, x, y, a.UpgradeCoinDrawP, burstCoins);
  playEffectSound("snd_tapSound");
  // Payment comes before the raise because both use the same price fields; the other way round
  // would charge for the floor after this one.
  c.scr_payMoney(c.BuyFloorPrice[h], c.BuyFloorPriceMonada[h]);
  // curFloors does not change here: it rises when the finished floor is opened. The factor
  // therefore rests on the floors open at the time of purchase.
  raiseFloorPrice(c.BuyFloorPrice[h], c.BuyFloorPriceMonada[h], c.curFloors[h]);
  world.forEach<greenBuildTab>([](greenBuildTab& t) { t.refreshFloorPriceText(); });
  const int f = idd;
  // floorBuildState reads this flag, so it is set before the tower's art is refreshed.
  c.isBuilding[h][f] = 1;
  c.GeneralBuild[h] = 1;
  // The Max copies keep the full length, which BuildingDraw needs to work out the bar's share as
  // the other fields run down.
  c.BuildingHours[h] = c.BuildingHoursMax[h] = w.DrawHours;
  c.BuildingMins[h] = c.BuildingMinsMax[h] = w.DrawMins;
  c.BuildingSecs[h] = c.BuildingSecsMax[h] = w.DrawSecs;
  world.create<BuildingDraw>(BuildingDraw::homeX, y, BuildingDraw::homeDepth)->idd = f;
  if (playControll* pc = world.first<playControll>()) pc->refreshEpicMarks();
  if (Vegas* v = world.first<Vegas>()) v->refreshFloorArt();
  c.Saving();
  // Closing destroys this button through myBuildButton, so it stays the last step, after the save.
  w.closePanel();
}
