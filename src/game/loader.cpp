#include "game/loader.h"

#include "presentation/art_suk.h"
#include "presentation/fonts.h"
#include "presentation/sprite_table.h"
#include "presentation/text_styles.h"
#include "runtime/core/world.h"

void objLoad::onCreate() {
  fitDisplay();
  arm(toShowcase, 5);
}

void objLoad::fitDisplay() {
  min_width = rt::designWidth;
  min_height = rt::designHeight;
  scr_Resize(*this);
}

void objLoad::onTimer(int slot) {
  if (slot == toShowcase) rt::world().changeScene("GameShowcase");
}

void EarlyGameShowcase::onCreate() {
  arm(emitBackdrop, 1);
  arm(stepShine, 1);
  arm(stepBar, 5);
}

void EarlyGameShowcase::onTimer(int slot) {
  switch (slot) {
    case emitBackdrop:
      rt::world().particles().emit(Art().SnameM30, 0, 0, Art().EarlyGameShowcaseP, 1);
      arm(emitBackdrop, 1);
      break;
    case stepShine:
      FXImg = FXImg >= 3 ? 0 : FXImg + 1;
      arm(stepShine, 5);
      break;
    case stepBar:
      LoadingBar += (0.4 + LoadingAcc) * DeviceAcc;
      LoadingAcc += 0.01;
      if (LoadingBar >= 100) {
        Loaded = 1;
        arm(toPlay, 25);
      } else {
        arm(stepBar, 1);
      }
      break;
    case toPlay: rt::world().changeScene("Play"); break;
  }
}

void EarlyGameShowcase::onDraw(rt::Draw& d) {
  d.setFont(Font::font27);
  d.spriteStretched(spr_gameShowcaseBar, 0, {50, 1200, 6.21 * LoadingBar, 40});
  // Two sample upgrade buttons, one 255 points below the other.
  for (double dy : {0.0, 255.0}) {
    d.sprite(spr_epicUpgradesFX4, int(FXImg), {524, 750 + dy}, {.scale = {1.1, 1.05}});
    d.sprite(spr_mainUpgradeButton5, 0, {524, 745 + dy}, {.scale = {1.1, 1.05}});
    draw_outlineSoft(d, 525, 723 + dy, "Level 1,500");
  }
}
