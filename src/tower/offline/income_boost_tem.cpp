#include "tower/offline/income_boost_tem.h"

#include "journey/tutorial_controll.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"

void IncomeBoostTem::onCreate() {
  temParent::onCreate();
  TargetY = restY;
  depth = panelDepth;
  setMainScreenState(Focus::Busy);
  State = Focus::Wait;
}

void IncomeBoostTem::onPanelLanded() {
  auto* b = rt::world().create<IncomeBoostButton>(360, y + IncomeBoostButton::belowPanel,
                                                  IncomeBoostButton::buttonDepth);
  b->specialID = id;
  myButton = b->id;
}

void IncomeBoostTem::closePanel() {
  if (Phase != atRest) return;
  if (rt::Instance* b = rt::world().find(myButton)) b->destroy();
  myButton = rt::noInstance;
  temParent::closePanel();
}

void IncomeBoostTem::onPanelGone() {
  rt::world().forEach<TutorialControll>([](TutorialControll& t) {
    t.SentByIdleMenu = 1;
    t.checkPendingTutorials();
  });
  destroy();
}

void IncomeBoostTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(spr_incomeBoostTem, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
}

void IncomeBoostButton::onCreate() {
  sprite_index = spr_incomeBoostButton;
  depth = buttonDepth;
  ShownLater::onCreate();
}

void IncomeBoostButton::onTap() {
  if (!visible) return;
  bump.press();
  if (auto* panel = rt::world().find<IncomeBoostTem>(specialID)) panel->closePanel();
}

void IncomeBoostButton::onDraw(rt::Draw& d) {
  d.sprite(sprite_index, 0, {x, y}, {.scale = rt::uniform(bump.size)});
}
