/*
 * Carries a collected renovation from the panel to the scene restart. On creation the instance
 * marks the panel Busy, clears the guests and starts the text timer; each step then raises Alpha
 * until it passes 1, when the game is saved and the restart timer armed. That timer sets
 * JustPrestiged to 1 and calls advancePrestigeRestart, which needs a second call, after the
 * restart, to bring the fade-in.
 */
#include "growth/renovation/prestiging.h"

#include "growth/renovation/prestige_tem.h"
#include "growth/renovation/prestiging_fade_in.h"
#include "presentation/fonts.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "state/controller.h"
#include "tower/guests/customer.h"
#include "tower/guests/play_controll.h"

namespace {
constexpr const char* texts[] = {"Renovating.", "Renovating..", "Renovating..."};
}

void drawRenovationCover(rt::Draw& d, double alpha) {
  d.sprite(spr_prestigingCover, 0, {0, 0}, {.scale = rt::uniform(2), .alpha = alpha});
}

void advancePrestigeRestart() {
  Controller& c = Co();
  // 2 is tested before 1, so one call advances one step.
  if (c.JustPrestiged == 2) {
    rt::world().create<PrestigingFadeIn>(0, 0, 0);
    c.JustPrestiged = 0;
  }
  if (c.JustPrestiged == 1) {
    c.JustPrestiged = 2;
    c.restartSceneForPrestigeIn(2);
  }
}

void Prestiging::onCreate() {
  rt::World& w = rt::world();
  depth = coverDepth;
  if (PrestigeTem* panel = w.first<PrestigeTem>()) panel->State = Focus::Busy;
  w.forEach<playControll>([](playControll& p) { p.UnderRenovating = 1; });
  // The guests leave at once, without paying.
  w.destroyAll<Customer>();
  playEffectSound("snd_Building");
  arm(stepText, 1);
}

void Prestiging::onStep() {
  // Leaving fadingIn makes the save and the arming of the restart timer happen once; Alpha stays
  // just above 1 while the restart is awaited.
  if (Phase != fadingIn) return;
  Alpha += fadeStep;
  if (Alpha > 1) {
    Phase = waitingForRestart;
    Co().Saving();
    arm(requestRenovationRestart, restartDelay);
  }
}

void Prestiging::onTimer(int slot) {
  if (slot == stepText) {
    textShow = texts[textPhase - 1];
    // Cycles 1, 2, 3, 1, so texts[textPhase - 1] stays in range.
    textPhase = textPhase % 3 + 1;
    arm(stepText, textEvery);
  } else if (slot == requestRenovationRestart) {
    Co().JustPrestiged = 1;
    advancePrestigeRestart();
  }
}

void Prestiging::onDraw(rt::Draw& d) {
  drawRenovationCover(d, Alpha);
  d.sprite(spr_prestigeIcon, 0, {rt::screenMidX, 230}, {.scale = rt::uniform(1.5), .alpha = Alpha});
  d.setFont(Font::font35);
  d.setHalign(rt::HAlign::center);
  draw_outline(d, rt::screenMidX, 400, textShow);
}
