/*
 * Runs the short popup that shows a boost's factor and cash, together with its single button. The
 * popup creates the button once its panel has landed, and each keeps the other's instance id and
 * looks it up before use. A tap asks the popup to close, which removes the button before the panel
 * leaves. When the panel has gone, the popup emits OfflineReportGone and destroys itself.
 */
#include "tower/offline/income_boost_tem.h"

#include "presentation/count_icons.h"
#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "state/amount_text.h"
#include "tower/offline/offline_events.h"

namespace {
constexpr double factorDy = -70, paidDy = 20;
}  // namespace

void IncomeBoostTem::onCreate() {
  temParent::onCreate();
  TargetY = restY;
  depth = panelDepth;
  setMainScreenState(Focus::Busy);
  State = Focus::Wait;
}

void IncomeBoostTem::onPanelLanded() {
  auto* b = rt::world().create<IncomeBoostButton>(rt::screenMidX, y + IncomeBoostButton::belowPanel,
                                                  IncomeBoostButton::buttonDepth);
  b->specialID = id;
  myButton = b->id;
}

void IncomeBoostTem::closePanel() {
  // A close is accepted only at rest; in another phase neither the button nor the parent's closing
  // is touched.
  if (Phase != atRest) return;
  if (rt::Instance* b = rt::world().find(myButton)) b->destroy();
  myButton = rt::noInstance;
  temParent::closePanel();
}

void IncomeBoostTem::onPanelGone() {
  rt::world().emit(OfflineReportGone{});
  destroy();
}

void IncomeBoostTem::onDraw(rt::Draw& d) {
  PopupVeil(d, DarkAlpha, veil::standard);
  d.sprite(spr_incomeBoostTem, 0, {x, y}, {.scale = rt::uniform(Size), .alpha = Alpha});
  if (Phase != atRest) return;
  // What the boost gave: the factor, and the cash it paid.
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font42);
  draw_outline2(d, x, y + factorDy, "x" + realText(Factor), rt::Colour::yellow);
  const std::string paid = "+" + tieredText(Paid.value, Paid.tier);
  d.setFont(Font::font35);
  // The icon call is an argument, so it runs first, and its result is the x at which the amount is
  // drawn.
  draw_outline(d, drawCountIcon(d, Counts::cash, x, y + paidDy, paid), y + paidDy, paid);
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
