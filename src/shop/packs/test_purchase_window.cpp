/*
 * Shows the product the test store is waiting on and sends the player's choice back to that store.
 * The store's awaiting() text drives it: showTestPurchaseWindow opens a window only while the text
 * is not empty, onDraw looks the pack up by it, and onStep destroys the window once it is empty. A
 * release on a button answers the store and closes at once.
 */
#include "shop/packs/test_purchase_window.h"

#include <cmath>
#include <string>

#include "presentation/fonts.h"
#include "presentation/popup_veil.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "runtime/services/platform.h"
#include "shop/packs/pack_id.h"

namespace {

constexpr double windowX = rt::screenMidX, windowY = 640, titleY = 462, nameY = 560, priceY = 630,
                 textDy = 14;
constexpr double veilAlpha = 0.6;

// Null when the platform's purchases are another kind of store or none at all, so callers test the
// result before use.
rt::TestStore* testStore() { return dynamic_cast<rt::TestStore*>(rt::world().platform().purchases.get()); }

// The edges count as inside. Buy spans x 150 to 350 and Cancel 370 to 570, so no point hits both.
bool onButton(double bx, double fx, double fy) {
  return std::abs(fx - bx) <= TestPurchaseWindow::buttonHalfW &&
         std::abs(fy - TestPurchaseWindow::buttonsY) <= TestPurchaseWindow::buttonHalfH;
}

}  // namespace

void TestPurchaseWindow::onCreate() {
  x = windowX;
  y = windowY;
  depth = windowDepth;
  persistent = true;
  rt::world().captureFinger(id);
}

void TestPurchaseWindow::onStep() {
  const rt::TestStore* store = testStore();
  if (!store || store->awaiting().empty()) destroy();
}

void TestPurchaseWindow::onGlobalRelease() {
  rt::TestStore* store = testStore();
  if (!store) return;
  const rt::World& w = rt::world();
  if (onButton(buyX, w.fingerX(), w.fingerY()))
    store->answer(true);
  else if (onButton(cancelX, w.fingerX(), w.fingerY()))
    store->answer(false);
  else
    return;
  // Reached only after an answer; a release off both buttons leaves the purchase waiting.
  destroy();
}

void TestPurchaseWindow::onDraw(rt::Draw& d) {
  const rt::TestStore* store = testStore();
  if (!store) return;
  const PackRow* pack = packForProduct(store->awaiting());
  draw_Black(d, veilAlpha);
  d.sprite(spr_testPurchaseWindow, 0, {x, y});
  d.sprite(spr_testPurchaseBuy, 0, {buyX, buttonsY});
  d.sprite(spr_testPurchaseCancel, 0, {cancelX, buttonsY});
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font27);
  draw_outline(d, x, titleY - textDy, "Test purchase");
  draw_outline(d, buyX, buttonsY - textDy, "Buy");
  draw_outline(d, cancelX, buttonsY - textDy, "Cancel");
  d.setFont(Font::font35);
  // A product without a pack shows its raw text here and gets no price line.
  draw_outline(d, x, nameY - textDy, pack ? pack->displayName : store->awaiting());
  if (pack) draw_outline(d, x, priceY - textDy, packPriceText(pack->id));
}

void showTestPurchaseWindow() {
  rt::World& w = rt::world();
  const rt::TestStore* store = testStore();
  if (store && !store->awaiting().empty() && !w.first<TestPurchaseWindow>())
    w.create<TestPurchaseWindow>(0, 0, TestPurchaseWindow::windowDepth);
}
