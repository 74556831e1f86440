/*
 * Fades the renovation cover out with the main screen set Busy; when Alpha falls below 0, after
 * about 100 steps, it creates the result message and destroys itself.
 */
#include "growth/renovation/prestiging_fade_in.h"

#include "growth/renovation/prestige_successful_msg.h"
#include "growth/renovation/prestiging.h"
#include "presentation/focus_panel.h"
#include "runtime/core/world.h"

void PrestigingFadeIn::onCreate() {
  depth = coverDepth;
  setMainScreenState(Focus::Busy);
}

void PrestigingFadeIn::onStep() {
  Alpha -= fadeStep;
  if (Alpha >= 0) return;
  rt::world().create<PrestigeSuccessfulMsg>(PrestigeSuccessfulMsg::msgX, PrestigeSuccessfulMsg::msgY, 0);
  destroy();
}

void PrestigingFadeIn::onDraw(rt::Draw& d) { drawRenovationCover(d, Alpha); }
