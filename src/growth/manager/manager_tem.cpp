#include "growth/manager/manager_tem.h"

#include "growth/manager/manager_hire_button.h"
#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "presentation/x_button2.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "shop/window/shop_buttons.h"
#include "shop/window/shop_tem.h"
#include "state/controller.h"
#include "state/manager_ladder.h"
#include "tower/offline/idle_manager.h"
#include "tower/play/vegas.h"

namespace {
constexpr double closeX = 667, closeY = 168, closeDepth = -42, closeScale = 0.9;
// The top bar and the gem counter stay drawn over the panel while it is open.
constexpr double liftedDepth = -43, restDepth = -40;
constexpr double priceDx = 67, priceDy = -5, badgeAbove = 78, gemDx = -62, captionBeside = 170;

void setTopBarDepth(double d) {
  rt::World& w = rt::world();
  w.forEach<TowerControll>([d](TowerControll& t) { t.depth = d; });
  w.forEach<ShopButton>([d](ShopButton& s) { s.depth = d; });
}

// The offline report and the shop, whichever is open, are held while the panel is.
void setHostsState(Focus state) {
  rt::World& w = rt::world();
  w.forEach<IdleManager>([&](IdleManager& r) { r.State = state; });
  w.forEach<shopTem>([&](shopTem& s) { s.State = state; });
}

std::string hoursText(int h) { return std::to_string(h) + "h"; }
}  // namespace

void ManagerTem::onCreate() {
  x = homeX;
  y = homeY;
  depth = homeDepth;
  State = Focus::Wait;
  Phase = atRest;
  setTopBarDepth(liftedDepth);
  setHostsState(Focus::Busy);
  arm(setUp, 2);
}

void ManagerTem::onTimer(int slot) {
  if (slot != setUp) return temParent::onTimer(slot);
  refreshManagerTexts();
  X_Button2* close = makeCloseButton(closeX, closeY, closeScale);
  close->depth = closeDepth;
  auto* buy = rt::world().create<managerBuyButton>(managerBuyButton::homeX, managerBuyButton::homeY,
                                                   managerBuyButton::homeDepth);
  buy->panel = id;
  myBuyButton = buy->id;
  shown_ = true;
  stampFrom_ = rt::world().frame() + 1;
}

// The backdrop is a stamped picture: it has to be emitted again every frame.
void ManagerTem::onStep() {
  if (stampFrom_ > 0 && rt::world().frame() >= stampFrom_)
    emitParticles(Art().SnameM40, 0, 0, Art().ManagerTemP);
}

void ManagerTem::refreshManagerTexts() {
  const int level = managerLevel();
  CurTime = hoursText(managerLimitHours(level));
  NextTime = hoursText(managerLimitHours(level + 1));
}

void ManagerTem::onDraw(rt::Draw& d) {
  if (!shown_) return;
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font42);
  draw_outline(d, 318, 882, CurTime);
  draw_outline(d, 490, 882, NextTime);
  const int level = managerLevel();
  // The two hours are the offline limit now and after the next purchase.
  d.setFont(Font::font23);
  draw_outline(d, 404, 835, "Offline earnings limit");
  d.setFont(Font::font18);
  draw_outline(d, 318, 940, "Now");
  draw_outline(d, 490, 940, level == 0 ? "After hire" : "After upgrade");
  if (level == 0) {
    d.sprite(spr_managerExplainTxt_Level0, 0, {rt::screenMidX, 1027});
    d.setFont(Font::font18);
    draw_outline(d, 400, 584, "Not Owned");
  } else {
    d.sprite(spr_managerExplainTxt_Level1, 0, {rt::screenMidX, 1042});
    d.setFont(Font::font23);
    draw_outline(d, 398, 579, "Level " + std::to_string(level));
  }
}

void ManagerTem::closePanel() {
  rt::World& w = rt::world();
  if (rt::Instance* b = w.find(myBuyButton)) b->destroy();
  if (rt::Instance* b = w.find(myXButton)) b->destroy();
  myBuyButton = myXButton = rt::noInstance;
  playEffectSound("snd_comeOut");
  setHostsState(Focus::Wait);
  setTopBarDepth(restDepth);
  destroy();
}

void managerBuyButton::onCreate() {
  sprite_index = spr_managerBuyButton;
  image_speed = 0;
  ShownLater::onCreate();
}

void managerBuyButton::refreshPrice() {
  const int level = managerLevel();
  Price = managerPrice(level);
  pricePicture = Co().GoldCreditCardOn == 1 ? spr_managerPriceGold : spr_managerPrice;
  image_index = level == 0 ? 0 : 1;
}

void managerBuyButton::onTap() {
  rt::World& w = rt::world();
  ManagerTem* tem = w.find<ManagerTem>(panel);
  if (!visible || !tem || tem->State != Focus::Wait) return;
  bump.press();
  buyWithGems(Price);
}

// Paid at the price shown, which then moves on to the next level's.
void managerBuyButton::grantGemPurchase() {
  rt::World& w = rt::world();
  Controller& c = Co();
  const int level = managerLevel() + 1;
  c.GeneralManagerLv = level;
  c.GeneralManagerOfflineTime += managerStepHours(level - 1);
  if (ManagerTem* tem = w.find<ManagerTem>(panel)) tem->refreshManagerTexts();
  refreshPrice();
  // The report shows the new limit; the time away it capped and its pay stay as they were.
  w.forEach<IdleManager>([&](IdleManager& r) {
    if (auto* hire = w.find<ManagerHireButton>(r.myHireButton)) hire->refreshHireButton();
    r.computeIdleEarnings();
  });
}

GemShopHost managerBuyButton::gemShopHost() {
  return {.place = InstantShopPlace::manager, .holdNow = rt::world().find<ManagerTem>(panel)};
}

void managerBuyButton::onDraw(rt::Draw& d) {
  if (Co().GoldCreditCardOn == 1) d.sprite(spr_creditCardDiscountBlackUI, 0, {x, y - badgeAbove});
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(bump.size)});
  d.sprite(spr_Diamond, 0, {x + gemDx * bump.size, y + priceDy});
  d.sprite(pricePicture, int(image_index), {x + priceDx * bump.size, y + priceDy});
  // The gem price inside the button needs the purchase named beside it.
  d.setFont(Font::font23);
  d.setHalign(rt::HAlign::right);
  draw_outline(d, x - captionBeside, y - 12, managerLevel() == 0 ? "Hire for" : "Upgrade for");
  d.setHalign(rt::HAlign::center);
}
