/*
 * Draws the manager card and drives its particle effects. ShownLater runs underneath, so creation
 * and other timer slots are passed on to it, while the flash and shine timers each rearm
 * themselves at a random interval. The texts are computed from the manager level on each draw, so
 * they change as soon as the level does.
 */
#include "growth/manager/manager_card.h"

#include <string>

#include "growth/manager/manager_tem.h"
#include "presentation/art_suk.h"
#include "presentation/counted_text.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "shop/window/shop_tem.h"
#include "state/amount_text.h"
#include "state/manager_ladder.h"
#include "tower/common/chance.h"

namespace {
constexpr int firstFlash = 60;
constexpr double flashMin = 250, flashMax = 300;
constexpr double firstShineMin = 5, firstShineMax = 30, shineMin = 35, shineMax = 65;
constexpr double shineReachX = 100, shineReachY = 150, priceBelow = 168;
}  // namespace

void managerCard::onCreate() {
  sprite_index = spr_managerCard;
  image_speed = 0;
  ShownLater::onCreate();
  arm(flash, firstFlash);
  arm(shine, tower::framesBetween(firstShineMin, firstShineMax));
}

void managerCard::onTimer(int slot) {
  switch (slot) {
    case flash:
      emitParticles(Art().SnameM33, x, y, Art().ManagerCardFlashP);
      arm(flash, tower::framesBetween(flashMin, flashMax));
      break;
    case shine:
      // A random spot up to 100 to either side and 150 up or down: around 195, 527 that is x 95 to
      // 295 and y 377 to 677.
      emitParticles(Art().SnameM45, x + tower::uniform(-shineReachX, shineReachX),
                    y + tower::uniform(-shineReachY, shineReachY), Art().ChestShinesP);
      arm(shine, tower::framesBetween(shineMin, shineMax));
      break;
    // Slots other than these two belong to the base class and would go unanswered without this
    // call.
    default: ShownLater::onTimer(slot);
  }
}

void managerCard::onTap() {
  rt::World& w = rt::world();
  shopTem* shop = w.first<shopTem>();
  // A hidden card or a shop that is not waiting ignores the tap, so no panel opens over a busy
  // shop.
  if (!visible || !shop || shop->State != Focus::Wait) return;
  w.create<ManagerTem>(ManagerTem::homeX, ManagerTem::homeY, ManagerTem::homeDepth);
}

void managerCard::onDraw(rt::Draw& d) {
  drawSelf(d);
  d.setHalign(rt::HAlign::center);
  d.setFont(Font::font18);
  draw_outline(d, x + 27, y + 94, countedText("+{N} {hour|hours}", managerStepHours(managerLevel())));
  d.setFont(Font::font16);
  draw_outline(d, x + 30, y + 122, "Inactive Income");
  // The card opens the manager panel: what the next step there costs.
  const int level = managerLevel();
  d.setFont(Font::font23);
  draw_outline(d, x, y + priceBelow,
               (level == 0 ? "Hire for " : "Upgrade for ") + groupedWholeText(managerPrice(level)) + " gems");
}
